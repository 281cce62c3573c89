#pragma once

#include "art/kit/screens.hpp"
#include "scenes/main_menu/main_menu.hpp"

namespace Game {
class UI_TimeRacePanel;
class UI_TimeRacePlayer;
}  // namespace Game

namespace Scenes {

/// The race's manager, with its menu button, its two pages and its toast.
void BuildTimeRace(GameManager& hub, const MainMenu& menu);

/// Its pieces.
namespace TimeRace {

inline constexpr float kLaneHeight = 74;

void BuildProposalPage(TimeRaceManager& manager);
void BuildMainPage(TimeRaceManager& manager);
void BuildToast(TimeRaceManager& manager);
UI_TimeRacePlayer& BuildLane(Widget& road);

/// Asphalt with a finish line `finishInset` from its right end.
Picture& AddRoad(Widget& parent, Vec2 size, float finishInset);

}  // namespace TimeRace
}  // namespace Scenes
