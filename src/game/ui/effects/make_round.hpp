#pragma once

#include "engine/ui/picture.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Cuts a square picture, which must be a whole texture of pixels, to its inscribed circle before its first frame.
class MakeRound : public Component {
public:
    Ref<Picture> PImage;
    TexturePtr texture;  ///< The picture as it was.

    /// A copy, `w` by `h`, that is clear outside the circle. `cy` counts rows from the bottom.
    static TexturePtr CalculateTexture(int h, int w, float r, float cx, float cy, const Texture& sourceTex);

    void OnStart() override;
};

}  // namespace Game
