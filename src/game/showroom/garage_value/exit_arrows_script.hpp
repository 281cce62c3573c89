#pragma once

#include <array>

#include "engine/render/mesh_view.hpp"
#include "game/prelude.hpp"

namespace Game {

/// The three arrows at the door, which stretch and fade in one after the other, then shrink and fade out.
class ExitArrowsScript : public Component {
public:
    std::array<Ref<SceneObject>, 3> Arrows;  ///< Each carries a `MeshView`, and points along its z.
    float WaitTime = 0.7f;                   ///< Seconds from one pulse to the next.

    void OnStart() override;
    void OnFrame() override;

private:
    Routine Pulse(int index);
    Routine Approach(int index, Vec3 scale, Color color);

    std::array<Ref<MeshView>, 3> arrowRenderers_;
    Color defaultColor_;
    Vec3 defaultScale_{1};
    float waitTimeCounter_ = 0;
};

}  // namespace Game
