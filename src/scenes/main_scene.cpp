/*
 * Assembles the main scene by running the features' builders one after another on a single hub.
 * Results that later steps need, the menu's places and the showroom, are passed on as values, and
 * the rest is shared through the hub. The order of the calls therefore matters.
 */
#include "engine/scene/scene.hpp"
#include "game/core/levels/level_manager.hpp"
#include "scenes/diorama/diorama.hpp"
#include "scenes/drag_race/drag_race.hpp"
#include "scenes/effects/bursts.hpp"
#include "scenes/free_rewards/free_rewards.hpp"
#include "scenes/gloves/gloves.hpp"
#include "scenes/hub/click_sounds.hpp"
#include "scenes/hub/hub.hpp"
#include "scenes/leaderboard/leaderboard.hpp"
#include "scenes/level/levels.hpp"
#include "scenes/level_end/level_end.hpp"
#include "scenes/main_menu/main_menu.hpp"
#include "scenes/missions/missions.hpp"
#include "scenes/rating/rating.hpp"
#include "scenes/scenes.hpp"
#include "scenes/showroom/showroom.hpp"
#include "scenes/showroom_panels/showroom_panels.hpp"
#include "scenes/time_race/time_race.hpp"
#include "scenes/tutorials/tutorials.hpp"
#include "scenes/upgrades/upgrades.hpp"

namespace Scenes {

void BuildMainScene() {
    GameManager& hub = BuildHub();
    BuildCounters(hub);
    // Needs the counters, whose canvas the level label follows. The missions then reach their
    // notification dot through `menu`.
    const MainMenu menu = BuildMainMenu(hub);
    BuildSettings(hub);
    BuildBonusOffer(hub);

    BuildLevels(hub);

    BuildLevelEnd(hub);

    BuildUpgrades(hub, menu);
    BuildBursts(hub);
    BuildDragRace(hub);

    const Showroom showroom = BuildShowroom(hub);
    BuildShowroomPanels(hub, showroom);

    BuildMissions(hub, menu);
    BuildFreeRewards(hub, menu);
    BuildGloves(hub, menu);
    BuildTicketTutorial(hub, menu);
    BuildShowroomTutorial(hub);
    BuildRating(hub);

    BuildTimeRace(hub, menu);
    BuildLeaderboard(hub);

    BuildDioramas(hub, menu);

    // The queue looks its panels up by name under the hub, so a builder that adds one of them has
    // to be called above this line.
    BuildPopupQueue(hub);
    AssignClickSounds(hub.Object());
}

}  // namespace Scenes
