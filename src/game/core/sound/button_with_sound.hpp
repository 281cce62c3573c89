#pragma once

#include "game/core/sound/sound_manager.hpp"

namespace Game {

/// Gives the button on its object a click of a chosen kind, as it goes down. A button without one, or with one that is
/// switched off, makes no sound.
class ButtonWithSound : public Component {
public:
    SoundManager::ClickTypes clickType = SoundManager::ClickTypes::Default;

    void PlaySound() const;
};

}  // namespace Game
