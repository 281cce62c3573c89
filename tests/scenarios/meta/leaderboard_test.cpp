/*
 * Plays a level to its end with the leaderboard switched on and checks how the price of a kept car
 * reaches the saved score and moves the player's row. The tests share one path: win a car, keep
 * it, let the board's clock run, then compare the screen and the save with the price that was read
 * before the tap. Waits matter, because the points are counted about two seconds after the keep
 * and not at the tap. The parameterised tests end the program on either side of that moment and
 * start it again, to show that the car is counted exactly once.
 */
#include <gmock/gmock.h>

#include "scenarios/level_end/level_end_scenario.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Testing::Matchers;

class LeaderboardStep : public Testing::LevelEndScenario {
protected:
    void SetUp() override { Configure(R"({"ENABLE_LEADERBOARD": true})"); }

    /// Wins a car and keeps it; answers its price.
    int Keep() {
        // The price is read on the way to the button, before the tap, and cut to a whole number
        // because the saved score is one.
        const float worth = DriveTo("keepButton");
        Do("tap keepButton");
        Do("until boostScoreButton 1");
        return static_cast<int>(worth);
    }

    // A save without a score reads as 0, so a check against 0 can't tell the two apart.
    int Score() { return Saved<int>("GarageValueLeaderboard").value_or(0); }

    /// The position that the player's row shows, in words of the player's language.
    std::string PositionText(const std::string& you = "You") {
        // The player's place among the name widgets serves as the index among the position
        // widgets, so both lists must run in the same row order. If no row bears the name, the
        // index is one past the last row.
        const auto names = Widgets("rankingName");
        const auto isPlayer = [&](const Engine::DataNode& name) { return name.Get<std::string>("text") == you; };
        return Text("rankingText", static_cast<int>(std::ranges::find_if(names, isPlayer) - names.begin()));
    }
    // Reads the leading digits and stops at the ending, so "20th" gives 20. It looks for the
    // English "You", so a test in another language has to use PositionText.
    int Position() { return std::stoi(PositionText()); }
};

TEST_F(LeaderboardStep, AKeptCarMovesThePlayerWithinABoardAndTheKeepGoesOn) {
    const int price = Keep();
    Do("wait 1");
    EXPECT_EQ(Text("divisionName"), "ROOKIE");
    // One second in, the row still shows its old place. The next four seconds take it past the
    // count, after which the score is saved and the place is better than 19th.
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

TEST_F(LeaderboardStep, PlacesAreWrittenInThePlayersLanguage) {
    // The options go in before the first command, as they belong to the start of the program.
    options = {"--locale", "de_DE"};
    Do("tap consentAcceptButton");
    Keep();
    Do("wait 1");
    EXPECT_EQ(Text("divisionName"), "NEULING");
    EXPECT_EQ(PositionText("Du"), "20.");
    Do("tap nextLeaderboardButton");
    Do("wait 1");
    EXPECT_EQ(Text("rankingText"), "1.");
}

TEST_F(LeaderboardStep, AKeptCarLiftsThePlayerUpADivisionAmongRivalsMadeAfreshFromADamagedSave) {
    expectErrors = true;
    // With 45000 points already there, the price of one car is enough to reach BRONZE, where a
    // fresh player stays in ROOKIE.
    Do("set GarageValueLeaderboard 45000");
    // The saved text breaks off inside its first entry and holds a number as the name, so no rival
    // can be taken from it.
    Do(R"(set Leaderboard_Save "{\"rankings\": [{\"name\": 5")");
    const int price = Keep();
    Do("tap validate");
    Do("wait 3");
    EXPECT_EQ(Text("divisionName"), "BRONZE");
    EXPECT_GE(Position(), 18);
    EXPECT_EQ(Score(), 45000 + price);
    EXPECT_EQ(Do("stats").Get<int>("errors"), 1);

    // An entry with order 99 shows that a long list was made, and the text is kept for comparison
    // with the next start.
    const auto rivals = Saved<std::string>("Leaderboard_Save");
    EXPECT_THAT(rivals.value(), HasSubstr(R"("initialOrder": 99)"));
    Quit();
    // Another seed would draw other rivals, so the same saved text at the end means they were
    // loaded and not made again. The car list is cleared so that the car can be won once more.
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
    // After a boost there is no button left to leave by, so the screen has to close on its own.
    EXPECT_FALSE(IsVisible("noThanksButton"));
    Do("wait 4.5");
    EXPECT_FALSE(IsVisible("leaderboards"));
    // Three times the price is the whole sum and not an addition to it: a car of 1000 counts 3000,
    // not 4000.
    EXPECT_EQ(Score(), 3 * price);
    Do("play 1");
}

TEST_F(LeaderboardStep, ABoostedScreenWaitsForTheNewDivisionToBeSeen) {
    Do("set GarageValueLeaderboard 45000");
    const int price = Keep();
    Do("tap boostScoreButton");
    Do("tap adCloseButton");
    // Eight seconds is longer than the 5.5 after which the boosted screen above is gone. Here the
    // button for the new division can still be tapped, and the screen closes only afterwards.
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

/// How the program ends while a kept car is on the leaderboard: so many seconds after the keep, or after the boost.
struct Ending {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Counted from the tap on the keep button or, with a boost, from the closing of the ad.
    float seconds;
    bool killed = true;
    bool boosted = false;
};

class EndedLeaderboardStep : public LeaderboardStep, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndedLeaderboardStep, TheCarCountsOnceAcrossRestarts) {
    const Ending& ending = GetParam();
    // Keep() would wait for the boost button first and use up time, so a kill at 0 seconds could
    // not be timed from the tap.
    const int price = static_cast<int>(DriveTo("keepButton"));
    Do("tap keepButton");
    if (ending.boosted) {
        Do("tap boostScoreButton");
        Do("tap adCloseButton");
    }
    const int counted = ending.boosted ? 3 * price : price;
    if (ending.killed) {
        // The kill is set first and strikes during the command that follows. Its 10 seconds
        // outlast the latest kill, at 5.
        Do(fmt::format("kill {}", ending.seconds));
        DoUntilKilled("wait 10");
    } else {
        Do(fmt::format("wait {}", ending.seconds));
        Quit();
    }

    Do("until levelText");
    EXPECT_EQ(Score(), counted);
    // Once the points are in the score, the pending entry must be gone, or the next start would
    // add them again. The second restart below checks just that.
    EXPECT_EQ(Saved<int>("GarageValueLeaderboardPending"), std::nullopt);
    Quit();
    Do("wait 1");
    EXPECT_EQ(Score(), counted);
}

// 1.95 and 2.05 seconds lie close on either side of the count, so one kill leaves the points
// pending and the other finds them counted.
INSTANTIATE_TEST_SUITE_P(, EndedLeaderboardStep,
                         ::testing::Values(Ending{"KilledAtOnce", 0}, Ending{"KilledInThePause", 1.2f},
                                           Ending{"KilledJustBeforeTheCount", 1.95f},
                                           Ending{"KilledJustAfterTheCount", 2.05f}, Ending{"KilledOnceCounted", 5},
                                           Ending{"QuitInThePause", 1, false}, Ending{"QuitOnceCounted", 5, false},
                                           Ending{"KilledInThePauseAfterABoost", 1, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaderboardStep, PointsCountedAtAStartStayWithTheBoard) {
    const int first = static_cast<int>(DriveTo("keepButton"));
    Do("tap keepButton");
    Do("kill 1");
    DoUntilKilled("wait 10");
    // The same level comes again, and its car is owned already.
    Do("set CarList null");
    const int second = Keep();
    Do("wait 4");
    // The first car is counted at the restart and the second on the board. The sum shows that the
    // board builds on the points from the start instead of writing over them.
    EXPECT_EQ(Score(), first + second);
}

}  // namespace
