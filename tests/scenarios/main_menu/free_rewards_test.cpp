/*
 * Checks the timed free rewards: a tile opens after six hours, can be claimed early for a ticket
 * or a video, and pays once. Time passes mostly by restarting with a later clock, so the tests
 * also cover what is saved between runs.
 */
#include "scenarios/main_menu/menu_scenario.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Testing::Matchers;

class FreeRewards : public Testing::MenuScenario {
protected:
    void Open() { Run("tap freeRewardButton; wait 0.1"); }
};

TEST_F(FreeRewards, ATileOpensAfterSixHoursAwayAndPaysOnce) {
    Begin();
    Open();
    EXPECT_THAT(Text("countdownText"), StartsWith("0"));
    EXPECT_FALSE(IsVisible("getButton"));

    // The first start was at 12:00, so six hours end at 18:00: ten minutes are left here, and none
    // at the next restart.
    RestartAt("01T17:50:00");
    Open();
    EXPECT_THAT(Text("countdownText"), StartsWith("00:"));

    RestartAt("01T18:01:00");
    Open();
    EXPECT_FALSE(IsVisible("countdownText") || IsVisible("claimWithRewardButton"));
    Do("tap getButton");
    EXPECT_EQ(Money(), 10'000);
    EXPECT_EQ(Text("countdownText"), "06:00:00");

    // A kill gives no chance to save on the way out, so the claim has to be stored already.
    Kill();
    Open();
    EXPECT_FALSE(IsVisible("getButton"));
    EXPECT_EQ(Widgets("alreadyClaimedObject").size(), 1u);
}

TEST_F(FreeRewards, ATileThatOpensInPlayLightsTheDotAndStaysOpen) {
    Begin();
    Do("wait 1");
    Quit();
    // Six hours are 21600 seconds, so three are left, within the five that the command waits.
    Run("set ElapsedRewardTime 21597; until freeRewardNotificationDot 5");
    Quit();
    Open();
    EXPECT_TRUE(IsTappable("getButton"));
}

TEST_F(FreeRewards, AnEarlyClaimTakesATicketOrAVideoAndStartsFromZero) {
    Begin();
    Run("set CurrentRewardIndex 2; set AdTicket 1; wait 1");
    // Only five of the six hours have passed, so the tile must still ask for a ticket or a video.
    RestartAt("01T17:00:00");
    Open();
    Do("tap claimWithRewardButton");
    EXPECT_FALSE(IsTappable("claimWithRewardButton")) << "A double tap must not buy two";
    EXPECT_EQ(Tickets(), 0);
    // The 5,000 of a fresh install plus 30,000 from the tile at index 2.
    EXPECT_EQ(Money(), 35'000);

    Do("tap claimWithRewardButton");
    WatchVideo();
    EXPECT_EQ(Tickets(), 1);
    EXPECT_FALSE(IsVisible("alreadyClaimedObject")) << "The track starts over";

    RestartAt("01T19:30:00");
    Open();
    // The early claim at about 17:00 began a full six hours, of which two and a half are gone.
    EXPECT_THAT(Text("countdownText"), StartsWith("03:3"));
}

TEST_F(FreeRewards, BadValuesAreLoggedAndReplaced) {
    expectErrors = true;
    Begin(R"({"SHOP_FREE_REWARDS": "[]", "SHOP_FREE_REWARDS_TIMER": 0})");
    Run(R"(set CurrentRewardIndex 4; set LastExitTime "x"; set CurrentNotClaimed 1)");
    Open();
    Do("tap getButton");
    EXPECT_EQ(Money(), 10'000);
    // Below the range, and the nearer end of it is an hour.
    EXPECT_EQ(Text("countdownText"), "01:00:00");
    for (const char* key : {"SHOP_FREE_REWARDS:", "SHOP_FREE_REWARDS_TIMER", "CurrentRewardIndex", "LastExitTime"}) {
        EXPECT_THAT(LogText(), HasSubstr(key));
    }
}

}  // namespace
