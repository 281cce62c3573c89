#pragma once

#include "engine/ui/widget.hpp"
#include "game/core/hub/game_manager.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// Where other features put their pieces of the main menu.
struct MainMenu {
    Ref<Widget> page;  ///< Holds all of it.
    /// Columns of menu buttons, which come and go with the menu.
    Ref<Widget> leftColumn;
    Ref<Widget> rightColumn;
    /// Along the bottom; `UIManager::upgradeCanvas` fades it.
    Ref<Widget> upgrades;
    Ref<Widget> missionsDot;
    Ref<Widget> freeRewardDot;
};

/// The money, ticket and net-worth counters.
void BuildCounters(GameManager& hub);
/// The menu's buttons, the level label and the hand that invites the first touch.
MainMenu BuildMainMenu(GameManager& hub);
void BuildSettings(GameManager& hub);
void BuildBonusOffer(GameManager& hub);
/// Makes the panels that open over the menu take turns. They must all have been built.
void BuildPopupQueue(GameManager& hub);

}  // namespace Scenes
