#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Game {

/// What one level's gates are filled from. Amounts are before `CarValueMultiplier`.
struct LevelEconomyItem {
    float levelMinValue = 0;  ///< The gates add up to about the middle of these two.
    float levelMaxValue = 0;
    bool multiplyGatesEnabled = false;
    bool wildCardEnabled = false;  ///< The last gate hides its values.
    bool isTeaser = false;         ///< The last two gates give `teasedCarValue` and take it away again.
    float teasedCarValue = 0;
};

/// Two tables with a row for each regular level, of which "LEVEL_SET_VARIANT" picks one.
class LevelEconomy : public Component {
public:
    std::vector<LevelEconomyItem> levelEconomyList;
    std::vector<LevelEconomyItem> levelEconomyList_variant_1;

    /// The row of the live regular level, which a bonus level borrows.
    LevelEconomyItem GetNextEconomyItem() const;
    /// All zero for a variant that has no table.
    LevelEconomyItem ItemOf(int variant, int levelIndex) const;
    LevelEconomyItem GetEconomyItemByIndex(int index) const { return levelEconomyList.at(index); }

    /// The base of the chest room's prizes: a hundredth of the level's middle value, and at least 10.
    int GetNextLevelEconomyAverageValue() const { return AverageValueOf(GetNextEconomyItem()); }
    static int AverageValueOf(const LevelEconomyItem& item);
};

}  // namespace Game
