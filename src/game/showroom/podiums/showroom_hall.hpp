#pragma once

#include <vector>

#include "engine/scene/scene_object.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Keeps the hall inactive, and so free of cost, while no camera looks at it.
class ShowroomHall : public Component {
public:
    std::vector<Ref<SceneObject>> contents;

    void AddViewer();
    void RemoveViewer() { --viewers_; }

    /// Closing waits until here, so that a cut from one camera to another disturbs nothing.
    void OnLateFrame() override;

private:
    void SetOpen(bool open);

    int viewers_ = 0;
};

/// Goes on each camera of the showroom.
class HallViewer : public Component {
public:
    Ref<ShowroomHall> hall;

    void OnEnable() override { hall->AddViewer(); }
    void OnDisable() override {
        if (hall) hall->RemoveViewer();
    }
};

}  // namespace Game
