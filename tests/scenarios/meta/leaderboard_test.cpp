#include <gmock/gmock.h>

#include "scenarios/level_end/level_end_scenario.hpp"

namespace {

using ::testing::HasSubstr;

class LeaderboardStep : public Testing::LevelEndScenario {
protected:
    void SetUp() override { Configure(R"({"ENABLE_LEADERBOARD": true})"); }

    /// Wins a car and keeps it; answers its price.
    int Keep() {
        const float worth = DriveTo("keepButton");
        Do("tap keepButton");
        Do("until boostScoreButton 1");
        return static_cast<int>(worth);
    }

    int Score() { return Saved<int>("GarageValueLeaderboard").value_or(0); }

    /// The position that the player's row shows.
    int Position() {
        const auto names = Widgets("rankingName");
        const auto isPlayer = [](const Engine::DataNode& name) { return name.Get<std::string>("text") == "You"; };
        return std::stoi(Text("rankingText", static_cast<int>(std::ranges::find_if(names, isPlayer) - names.begin())));
    }
};

TEST_F(LeaderboardStep, AKeptCarMovesThePlayerWithinABoardAndTheKeepGoesOn) {
    const int price = Keep();
    Do("wait 1");
    EXPECT_EQ(Text("divisionName"), "ROOKIE");
    EXPECT_EQ(Position(), 20);
    Do("wait 4");
    EXPECT_EQ(Score(), price);
    EXPECT_LT(Position(), 19);

    Do("tap nextLeaderboardButton");
    Do("wait 1");
    EXPECT_EQ(Text("divisionName"), "BRONZE");
    EXPECT_EQ(Text("rankingText"), "1st");
    Hammer("noThanksButton");
    Do("play 1");
    EXPECT_EQ(Saved<int>("LoopingLevels"), 1);
}

TEST_F(LeaderboardStep, AKeptCarLiftsThePlayerUpADivisionAmongRivalsMadeAfreshFromADamagedSave) {
    expectErrors = true;
    Do("set GarageValueLeaderboard 45000");
    Do(R"(set Leaderboard_Save "{\"rankings\": [{\"name\": 5")");
    const int price = Keep();
    Do("tap validate");
    Do("wait 3");
    EXPECT_EQ(Text("divisionName"), "BRONZE");
    EXPECT_GE(Position(), 18);
    EXPECT_EQ(Score(), 45000 + price);
    EXPECT_EQ(Do("stats").Get<int>("errors"), 1);

    const auto rivals = Saved<std::string>("Leaderboard_Save");
    EXPECT_THAT(rivals.value(), HasSubstr(R"("initialOrder": 99)"));
    Quit();
    options = {"--seed", "2"};
    Do("set CarList null");
    Keep();
    Do("wait 1");
    EXPECT_EQ(Text("divisionName"), "BRONZE");
    EXPECT_EQ(Saved<std::string>("Leaderboard_Save"), rivals);
}

TEST_F(LeaderboardStep, ABoostCountsTheCarThreeTimesAndClosesTheScreenByItself) {
    const int price = Keep();
    Do("tap boostScoreButton");
    Do("tap adCloseButton");
    Do("wait 1");
    EXPECT_FALSE(IsVisible("noThanksButton"));
    Do("wait 4.5");
    EXPECT_FALSE(IsVisible("leaderboards"));
    EXPECT_EQ(Score(), 3 * price);
    Do("play 1");
}

TEST_F(LeaderboardStep, ABoostedScreenWaitsForTheNewDivisionToBeSeen) {
    Do("set GarageValueLeaderboard 45000");
    const int price = Keep();
    Do("tap boostScoreButton");
    Do("tap adCloseButton");
    Do("wait 8");
    Do("tap validate");
    Do("wait 1");
    EXPECT_EQ(Text("divisionName"), "BRONZE");
    Do("wait 6");
    EXPECT_FALSE(IsVisible("leaderboards"));
    EXPECT_EQ(Score(), 45000 + 3 * price);
}

TEST_F(LeaderboardStep, ACarCountsEvenIfTheScreenIsLeftAtOnce) {
    const int price = Keep();
    Do("tap noThanksButton");
    Do("wait 2.5");
    EXPECT_EQ(Score(), price);
    EXPECT_FALSE(IsVisible("leaderboards"));
}

}  // namespace
