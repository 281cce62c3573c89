#include "game/core/levels/level_economy.hpp"

#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"

namespace Game {

LevelEconomyItem LevelEconomy::GetNextEconomyItem() const {
    return ItemOf(DVR::LEVEL_SET_VARIANT(), Hub().levelManager->currentLevelIndex);
}

LevelEconomyItem LevelEconomy::ItemOf(int variant, int levelIndex) const {
    if (variant != 0 && variant != 1) return {};
    const std::vector<LevelEconomyItem>& rows = variant == 1 ? levelEconomyList_variant_1 : levelEconomyList;
    const int count = static_cast<int>(rows.size());
    return rows.at(levelIndex == count ? 0 : std::min(levelIndex, count - 1));
}

int LevelEconomy::AverageValueOf(const LevelEconomyItem& item) {
    return std::max(RoundToInt((item.levelMaxValue + item.levelMinValue) * 0.5f) / 100, 10);
}

}  // namespace Game
