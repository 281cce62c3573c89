/*
 * Writes the unlock level on the blocker's sign and, once loopingLevelIndex has reached it,
 * switches off the obstacle, the visuals and the sign.
 */
#include "game/showroom/podiums/area_blocker.hpp"

#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/localization/localization_manager.hpp"

namespace Game {

// Turns the index into the player's count: 4 is shown as 5.
std::string UnlockLevelText(int levelIndex) { return fmt::format("{} {}", Localized("UNLOCK_LVL"), levelIndex + 1); }

void AreaBlocker::CheckLevelForLBlockage() {
    levelText->SetText(UnlockLevelText(blockageLiftLevel));
    if (Hub().levelManager->loopingLevelIndex < blockageLiftLevel) return;
    blockageObstacle->SetEnabled(false);
    blockageVisuals->SetActive(false);
    levelText->SetActive(false);
}

}  // namespace Game
