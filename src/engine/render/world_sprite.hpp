#pragma once

#include "engine/render/drawable.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// A flat, unlit picture centred on its object, in the xy plane and read from -z.
class WorldSprite : public Component, public Drawable {
public:
    Sprite sprite;    ///< An empty one is plain `color`.
    Vec2 size{1.0f};  ///< Units.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool facesCamera = false;
    bool additive = false;
    bool fog = true;
    int drawOrder = 0;  ///< See `DrawPlacement::order`.

    DrawPlacement Placement() const override;
    void Draw(DrawList& list, const DrawView& view) override;
};

}  // namespace Engine
