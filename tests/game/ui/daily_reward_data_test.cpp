/*
 * Checks that daily rewards are read from JSON with plain or escaped quotes, and that a faulty
 * list is replaced as a whole by the default one.
 */
#include "game/ui/free_rewards/daily_reward_data.hpp"

#include "game/core/remote_variables/dvr.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace Game;
using DailyRewards = Testing::EngineTest;

TEST_F(DailyRewards, AListWithEscapedQuotesReadsLikeAPlainOne) {
    const std::vector<DailyRewardData> expected{{RewardType::SkipIt, 3}};
    EXPECT_EQ(ParseDailyRewards(R"([{"rewardType": "SkipIt", "amount": 3}])", 1), expected);
    EXPECT_EQ(ParseDailyRewards(R"([{\\"rewardType\\": \\"SkipIt\\", \\"amount\\": 3}])", 1), expected);
}

TEST_F(DailyRewards, ABadListGivesWayToTheDefault) {
    const auto defaults = ParseDailyRewards(DVR::SHOP_FREE_REWARDS(), 4);
    // The last amount is too large for an int. Exactly one error for the first list also means
    // that the default itself was parsed without one.
    for (const char* json : {"", "[", "null", "{}", "[]", "[7]", R"([{"rewardType": "Gems", "amount": 1}])",
                             R"([{"rewardType": "Money"}])", R"([{"rewardType": "Money", "amount": -1}])",
                             R"([{"rewardType": "Money", "amount": 3000000000}])"}) {
        EXPECT_EQ(ParseDailyRewards(json, 1), defaults) << json;
        EXPECT_EQ(TakeErrors().size(), 1u) << json;
    }
}

}  // namespace
