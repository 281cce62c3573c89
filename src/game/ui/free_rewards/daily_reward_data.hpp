#pragma once

#include <string_view>
#include <vector>

namespace Game {

enum class RewardType {
    Money,
    SkipIt,  ///< Ad tickets.
};

struct DailyRewardData {
    RewardType rewardType = RewardType::Money;
    int amount = 0;

    bool operator==(const DailyRewardData&) const = default;
};

/// Reads the value of "SHOP_FREE_REWARDS". One that can't be read, or has fewer than `tileCount` rewards, is logged,
/// and the default list is answered.
std::vector<DailyRewardData> ParseDailyRewards(std::string_view json, std::size_t tileCount);

}  // namespace Game
