#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Bobs the widget on its object, upwards from where it was placed.
class TutorialArrowMovement : public Component {
public:
    /// Starts the bob again if something has stopped it, as a level load does.
    void LateStartIfNotPlaying();

    void OnCreate() override;
    void OnEnable() override;

private:
    float defaultYPos_ = 0;
    Tween arrowSequence_;
};

}  // namespace Game
