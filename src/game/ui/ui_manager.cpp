/*
 * Sets up the three parts of the interface, then on each frame dismisses the tutorial item at a
 * press and adds to the visit's timer while one is running. It also builds the level tag that ends
 * analytics names.
 */
#include "game/ui/ui_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {

void UIManager::OnStart() {
    SetUpLevelEnd();

    SetUpMainMenu();

    SetUpShowroomViews();
}

void UIManager::OnFrame() {
    if (Service<Input>().WasPointerPressed()) DisableTutorialItem();
    if (showroomTimeStarted) showroomTimer += Time::Delta();
}

std::string UIManager::LevelTag() {
    const LevelManager& levels = *Hub().levelManager;
    // Indices count from zero and names from one: index 6 gives "level_7", and with bonus index 1
    // "bonus_level_7_2".
    const int number = levels.loopingLevelIndex + 1;
    if (levels.isBonusLevel) return fmt::format("bonus_level_{}_{}", number, levels.selectedBonusLevelIndex + 1);
    return fmt::format("level_{}", number);
}

void UIManager::RecordRegularAnalytics(const std::string& initialString) {
    TavrinCorvel::Analytics::DesignEvent(initialString + ":" + LevelTag());
}

}  // namespace Game
