/*
 * Finds the economy row of a level from the chosen table and the level's index, and derives the
 * prize base from that row.
 */
#include "game/core/levels/level_economy.hpp"

#include "engine/core/log.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"

namespace Game {

LevelEconomyItem LevelEconomy::GetNextEconomyItem() const {
    const int variant = DVR::LEVEL_SET_VARIANT();
    if (variant != 0 && variant != 1)
        Log::Error("LEVEL_SET_VARIANT is {}, but must be 0 or 1; every gate of the level is 0.", variant);
    return ItemOf(variant, Hub().levelManager->currentLevelIndex);
}

LevelEconomyItem LevelEconomy::ItemOf(int variant, int levelIndex) const {
    if (variant != 0 && variant != 1) return {};
    const std::vector<LevelEconomyItem>& rows = variant == 1 ? levelEconomyList_variant_1 : levelEconomyList;
    const int count = static_cast<int>(rows.size());
    // With 20 rows, index 20 gives row 0, while 25 is held at the last row, 19. An empty table
    // throws.
    return rows.at(levelIndex == count ? 0 : std::min(levelIndex, count - 1));
}

int LevelEconomy::AverageValueOf(const LevelEconomyItem& item) {
    // The division drops the remainder: 2000 and 4000 give 3000 / 100 = 30, while 500 and 700 give
    // 6, which is raised to 10.
    return std::max(RoundToInt((item.levelMaxValue + item.levelMinValue) * 0.5f) / 100, 10);
}

}  // namespace Game
