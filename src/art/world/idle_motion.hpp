#pragma once

#include "art/prelude.hpp"
#include "engine/scene/component.hpp"

namespace Art {

/// Turns and floats its object for ever, on game time. It only decorates, and is no tween, so it goes on when the game
/// pauses or kills those.
class IdleMotion : public Component {
public:
    Vec3 spin{0};             ///< Degrees a second about the object's own axes.
    float bobHeight = 0;      ///< Units each way from where the object starts.
    float bobSeconds = 1.8f;  ///< For one rise and fall.

    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 rest_{0};
    float age_ = 0;
};

/// Slides the texture of its object's `MeshView`.
class TextureDrift : public Component {
public:
    Vec2 speed{0};  ///< Repeats a second.

    void OnFrame() override;
};

}  // namespace Art
