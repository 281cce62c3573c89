#pragma once

#include "game/core/sound/sound_manager.hpp"

namespace Game {

/// Gives the button on its object a click of a chosen kind. Every button clicks as it goes down: one without this
/// plays the default click.
class ButtonWithSound : public Component {
public:
    SoundManager::ClickTypes clickType = SoundManager::ClickTypes::Default;

    void PlaySound() const;
};

}  // namespace Game
