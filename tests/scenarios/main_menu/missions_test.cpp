/*
 * Checks the daily missions: how they are drawn, completed, claimed, skipped and refreshed. Most
 * tests write missions and progress into the save with Assign before the game starts, then open
 * the panel and compare its texts with the stored values. The clock is moved by restarts to cross
 * the 24 hours after which missions are refreshed.
 */
#include "scenarios/main_menu/menu_scenario.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Testing::Matchers;

class Missions : public Testing::MenuScenario {
protected:
    // This only prepares the save and the clock, so a test can still change either before its
    // first start.
    void SetUp() override { Begin(R"({"ENABLE_DAILY_MISSION": true})"); }

    void Assign(std::string_view mission, float progress) {
        // The one decimal keeps the progress a floating-point value in the save, as it is read
        // back: 3 is written as 3.0.
        Run(fmt::format("set Mission_{0}_Active 1; set Mission_{0}_Progress {1:.1f}", mission, progress));
    }

    void Open() { Run("tap dailyMissionsButton; wait 0.1"); }

    bool IsDotLit() { return IsVisible("missionButtonNotificationDot"); }

    std::vector<std::string> ActiveMissions() {
        std::vector<std::string> active;
        const Engine::DataNode values = Do("store")["values"];
        // Goes through the raw store, because the names of the missions drawn aren't known
        // beforehand.
        for (const std::string& key : values.Keys()) {
            if (key.ends_with("_Active") && values.Get<int>(key) == 1) active.push_back(key);
        }
        return active;
    }
};

TEST_F(Missions, AreDrawnOnceAndIntroducedOnce) {
    Open();
    EXPECT_THAT(Text("refreshTimer"), StartsWith("23:59:5"));
    const auto drawn = ActiveMissions();
    EXPECT_EQ(drawn.size(), 3u);

    RestartAt("01T13:00:00");
    // A different seed would make a second draw come out differently, so equal lists show that
    // none took place. It has to follow RestartAt, which replaces all the options.
    options.insert(options.end(), {"--seed", "7"});
    LoadLevel(2);
    Run("tap goSeeButton; wait 0.1");
    EXPECT_THAT(Text("refreshTimer"), StartsWith("22:59:5"));
    EXPECT_EQ(ActiveMissions(), drawn);
    Do("tap closeButton");
    LoadLevel(3);
    EXPECT_FALSE(IsVisible("goSeeButton"));
}

TEST_F(Missions, OneIsCompletedClaimedAndReplacedTheNextDay) {
    // One short of its goal of 4, so the single upgrade below completes it.
    Assign("UpgradeAny_1", 3);
    Assign("BuyRim_1", 0);
    Assign("KeepCar_2", 4);
    Run("set GlobalMoney 1000000.0; until valueButton");
    EXPECT_FALSE(IsDotLit());
    Do("tap valueButton");
    EXPECT_TRUE(IsDotLit());

    // Read after the upgrade is bought, so that its price doesn't enter the comparison.
    const float before = Money();
    Open();
    EXPECT_EQ(Text("missionHeader"), "Buy 4 upgrades");
    EXPECT_EQ(Text("missionProgress"), "4/4");
    Do("tap claimRewardButton");
    EXPECT_EQ(Money(), before + 15'000);
    Run("tap closeButton; tap resellerButton");
    EXPECT_FALSE(IsDotLit()) << "There is nothing left to claim";

    // This is 23 hours after the first start, so the claimed mission still shows its check mark.
    // The next restart, at 25 hours, brings the refresh.
    RestartAt("02T11:00:00");
    Open();
    EXPECT_TRUE(IsVisible("checkIcon"));

    RestartAt("02T13:00:00");
    Open();
    EXPECT_THAT(Text("refreshTimer"), StartsWith("23:59:5"));
    EXPECT_FALSE(IsVisible("checkIcon"));
    EXPECT_EQ(Saved<float>("Mission_UpgradeAny_1_Progress"), 0);
    EXPECT_EQ(Text("missionProgress", 2), "4/5") << "An unclaimed mission stays";
}

TEST_F(Missions, ASkipAfterARefreshNeitherRefreshesAgainNorRestartsTheCountdown) {
    Assign("UpgradeAny_1", 4);
    Assign("BuyRim_1", 0);
    Assign("KeepCar_2", 4);
    // One second of play at the first date lets the countdown begin before the clock jumps two
    // days.
    Do("wait 1");
    RestartAt("03T12:00:00");
    Open();
    // More than a minute passes, so a countdown that the skip had restarted would read 23:59
    // instead of 23:58.
    Run("tap claimRewardButton; wait 61; tap skipMissionButton 1");
    EXPECT_EQ(Saved<float>("Mission_KeepCar_2_Progress"), 4) << "Not before the video has paid";
    WatchVideo();
    EXPECT_EQ(Saved<float>("Mission_KeepCar_2_Progress"), 0);
    EXPECT_TRUE(IsVisible("checkIcon"));
    EXPECT_THAT(Text("refreshTimer"), StartsWith("23:58:"));

    Kill();
    Open();
    EXPECT_TRUE(IsVisible("checkIcon"));
}

TEST_F(Missions, PlayTimeCountsAndTheCountdownRefreshesInPlay) {
    // Progress is in seconds: ten are missing from the 600 of ten minutes, which the 12 second
    // limit below covers.
    Assign("PlayForMinutes_1", 590);
    Do("wait 1");
    Quit();
    Do("set TimeLeft 20");
    Open();
    EXPECT_EQ(Text("missionHeader", 2), "Play for 10 minutes");
    // About ten seconds until the claim and twelve after it take the countdown of 20 past its end
    // while the game runs.
    Run("until claimRewardButton 12; tap claimRewardButton; wait 12");
    EXPECT_THAT(Text("refreshTimer"), StartsWith("23:59:"));
    EXPECT_FALSE(IsVisible("checkIcon"));
    Do("tap closeButton");
    EXPECT_FALSE(IsDotLit());
}

TEST_F(Missions, TheFifthClaimOpensTheSpecialReward) {
    Assign("CompleteLevel_1", 3);
    Do("set MissionCompleteAmount 4");
    Open();
    EXPECT_FALSE(IsVisible("claimSpecialRewardButton"));
    Run("tap claimRewardButton; tap claimSpecialRewardButton");
    // The starting money, the mission's own reward and the special reward, in that order.
    EXPECT_EQ(Money(), 5'000 + 10'000 + 500'000);
    EXPECT_EQ(Text("specialMissionProgressText"), "0/5");
    EXPECT_FALSE(IsVisible("claimSpecialRewardButton"));
}

TEST_F(Missions, ABadDateOrAClockSetBackLeavesAtMostADay) {
    expectErrors = true;
    SetClock("20T12:00:00");
    Do(R"(set SavedDate "soon")");
    // The first pass meets a date that can't be read. The second meets one saved on the 20th with
    // the clock back on the 1st, which would otherwise leave weeks.
    for (int start = 0; start < 2; ++start) {
        Open();
        EXPECT_THAT(Text("refreshTimer"), StartsWith("23:59:5"));
        RestartAt("01T12:00:00");
    }
}

}  // namespace
