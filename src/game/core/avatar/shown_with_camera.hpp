#pragma once

#include "engine/scene/scene_object.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Goes on the runner's camera, and shows the arms only while that is on: they belong to no body.
class ShownWithCamera : public Component {
public:
    Ref<SceneObject> shown;

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    void Show(bool active) const {
        if (shown) shown->SetActive(active);
    }
};

}  // namespace Game
