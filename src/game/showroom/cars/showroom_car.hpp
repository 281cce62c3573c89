#pragma once

#include "engine/scene/scene_object.hpp"
#include "game/prelude.hpp"

namespace Game {

/// A display car beside the podiums, which appears once either of two models has been revealed at a finish.
class ShowroomCar : public Component {
public:
    int primaryCarIndex = 0;
    int secondaryCarIndex = 0;
    Ref<SceneObject> model;
    Ref<SceneObject> dustSheet;  ///< Stands in its place until then.

    /// Looks again at each visit.
    void OnEnable() override;
};

}  // namespace Game
