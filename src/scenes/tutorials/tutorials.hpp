#pragma once

#include "scenes/main_menu/main_menu.hpp"

namespace Scenes {

/// The gift of the first ad ticket, and the arrows at the upgrade buttons.
void BuildTicketTutorial(GameManager& hub, const MainMenu& menu);
/// The arrows that lead through the customization panel, which must have been built.
void BuildShowroomTutorial(GameManager& hub);

}  // namespace Scenes
