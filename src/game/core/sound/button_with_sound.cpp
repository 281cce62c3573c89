/*
 * Plays the chosen kind of click through the hub's sound manager.
 */
#include "game/core/sound/button_with_sound.hpp"

#include "game/core/hub/game_manager.hpp"

namespace Game {

void ButtonWithSound::PlaySound() const { Hub().soundManager->Play_ButtonClick(clickType); }

}  // namespace Game
