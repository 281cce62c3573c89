/*
 * Turns the remote JSON into a list of rewards. Reading and checks share one try block, so a
 * single bad row discards the whole list.
 */
#include "game/ui/free_rewards/daily_reward_data.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/data_node.hpp"
#include "engine/text/strings.hpp"
#include "game/prelude.hpp"

namespace Game {
namespace {

DailyRewardData ReadReward(const DataNode& row) {
    const DailyRewardData reward{row["rewardType"].AsEnum<RewardType>({"Money", "SkipIt"}), row.Get<int>("amount")};
    if (reward.amount < 0) row["amount"].Fail("is negative");
    return reward;
}

}  // namespace

std::vector<DailyRewardData> ParseDailyRewards(std::string_view json, std::size_t tileCount) {
    try {
        // Quotes that arrive behind two backslashes become plain ones, or they could not delimit
        // JSON strings.
        const DataNode list = DataNode::Parse(ReplaceAll(json, R"(\\")", R"(")"), "SHOP_FREE_REWARDS");
        auto rewards = list.ReadRows(ReadReward);
        // The controller looks rewards up by tile index, so each tile needs one; extra rewards do
        // no harm.
        if (rewards.size() < tileCount) list.Fail(fmt::format("has fewer than {} rewards", tileCount));
        return rewards;
    } catch (const DataError& error) {
        Log::Error("{}; the default rewards are used.", error.what());
        using enum RewardType;
        return {{Money, 5000}, {Money, 10000}, {Money, 30000}, {SkipIt, 1}};
    }
}

}  // namespace Game
