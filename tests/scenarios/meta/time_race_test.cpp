/*
 * Takes a time race against bots through its life: offered, running, won or lost, settled, and
 * announced again for a later level. The fixture takes short cuts by writing level and race
 * progress into the save, and moves the clock by restarting the game with another time. The saved
 * state is the main witness: it goes from Ready to Ongoing, then to Won or Lost, and to Waiting
 * once the player has claimed or left. The last tests start from bad settings or damaged saves and
 * expect logged errors along with a race that still works.
 */
#include <gmock/gmock.h>

#include "scenarios/level_end/level_end_scenario.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Testing::Matchers;

constexpr int kLevelsInTheList = 75;

/// A race over two levels that is offered at level 2, against bots that take 30 minutes or more for one.
class TimeRace : public Testing::LevelEndScenario {
protected:
    void SetUp() override { Tune(); }

    // The extra settings are spliced in before the closing brace, so they must begin with a comma
    // or be empty.
    void Tune(const std::string& more = "") {
        Configure(R"({"TIMERACE_ENABLED": true, "TIMERACE_TOTALLEVELS": 2)" + more + "}");
    }

    /// As the player counts levels: after the last level of the list, its first comes again as the next number.
    void GoToLevel(int level) {
        // The place in the list wraps while the other number runs on: level 75 gives 74 and 74,
        // level 76 gives 0 and 75, and level 77 gives 1 and 76.
        Do(fmt::format("set CurrentLevel {}", (level - 1) % kLevelsInTheList));
        Do(fmt::format("set LoopingLevels {}", level - 1));
    }

    void StartRace(int level = 2) {
        GoToLevel(level);
        Do("tap startRaceButton");
        Do("wait 0.5");
    }

    void RestartAt(const std::string& time) {
        // The time is a start option, so the running game has to quit first. The next command
        // starts it again at the new time, on the same fixed day.
        Quit();
        options = {"--now", "2026-01-01T" + time + "Z"};
    }

    /// Leaves the game closed, with a first place waiting to be claimed.
    void WinBehindTheScenes(int level = 2) {
        StartRace(level);
        // Index 4 is the player, behind the four bots at 0 to 3, and 2 is the full length of the
        // race. The count is written after the start, so the race is under way when it is
        // completed.
        Do("set TimeRace_PlayerLevelsCompleted_4 2");
        RestartAt("12:01:00");
    }

    std::vector<std::string> RaceEvents() {
        std::vector<std::string> names = Events();
        // Drops the events of the rest of the game and keeps the order of the others, so a test
        // can compare the exact sequence.
        std::erase_if(names, [](const std::string& name) { return name.find("TimeRace") == std::string::npos; });
        return names;
    }

    // A state that was not saved reads as empty text, which differs from every state the tests
    // expect.
    std::string State() { return Saved<std::string>("TimeRace_State").value_or(""); }
};

TEST_F(TimeRace, IsWonByTouchShowsItsRewardAfterARestartAndPaysOnce) {
    StartRace();
    Do("play 1 sell");
    Do("tap timeRaceButton");
    Do("wait 0.5");
    EXPECT_EQ(Text("nameText"), "You");
    EXPECT_EQ(Text("levelsText"), "1");
    Do("tap keepRacingButton");
    DriveTo("toastNotification");
    // The full sequence is compared: one progress event for each of the two levels, and a single
    // end.
    EXPECT_THAT(RaceEvents(), ElementsAre("InternalPackage:TimeRace:3:Installed", "InternalPackage:TimeRace:3:Enabled",
                                          "TimeRace:Available_Occurrence1", "TimeRace:Started_Occurrence1",
                                          "TimeRace:Progression_Occurrence1", "TimeRace:Progression_Occurrence1",
                                          "TimeRace:Ended_Occurrence1", "TimeRace:Position_Occurrence1"));

    // Six in the evening is long after the hour of the race has run out, yet the win still waits
    // to be claimed.
    RestartAt("18:00:00");
    Do("until claimRaceRewardButton");
    Do("wait 0.5");
    EXPECT_EQ(Text("rewardText"), "x100");
    EXPECT_THAT(Text("wonRacePositionText"), HasSubstr("first"));
    const float before = Money();
    Hammer("claimRaceRewardButton");
    // The exact sum would not hold if the reward were paid more than once.
    EXPECT_EQ(Money(), before + 100);
    EXPECT_EQ(Saved<int>("TimeRace_RaceCompletedCount"), 1);

    Do("tap timeRaceButton");
    Do("wait 0.5");
    // The next race comes four levels after the one on which this was claimed: 3 + 4 = 7.
    EXPECT_EQ(Text("foreshadowText"), "Level 7");
    EXPECT_THAT(Text("foreshadowingTooltipText"), HasSubstr("7"));
}

TEST_F(TimeRace, RunsOnInTheBackgroundAndIsLostWhileTheGameIsClosed) {
    StartRace();
    Do("pause");
    Do("wait 600");
    Do("resume");
    // Ten minutes of a one-hour race passed while the game was paused. Either text will do, as a
    // part of a second may have gone too.
    EXPECT_THAT(Text("timerText"), ::testing::MatchesRegex("(50m 0s|49m 59s)"));

    RestartAt("13:35:10");
    Do("until leaveRaceButton");
    Do("wait 0.5");
    std::vector<std::string> levels;
    for (const auto& label : Widgets("levelsText")) levels.push_back(label.Get<std::string>("text"));
    EXPECT_THAT(levels, ElementsAre("3", "2", "1", "1", "0"));

    const float before = Money();
    Hammer("leaveRaceButton");
    EXPECT_EQ(State(), "Waiting");
    // A lost race counts as completed like a won one, but leaves the money as it was.
    EXPECT_EQ(Saved<int>("TimeRace_RaceCompletedCount"), 1);
    EXPECT_EQ(Money(), before);
}

TEST_F(TimeRace, IsLostEarlyOnceThreeBotsHaveFinishedEvenIfTheyBearThePlayersName) {
    // At 1, 2 and 3 minutes a level, three bots finish two levels after 2, 4 and 6 minutes. At
    // 12:05:30 two are through and the race goes on; at 12:06:30 the third has finished. The bot
    // with 0 can't count as finished at once, or the race would be lost at the first check. The
    // shared name shows that the player isn't found by name.
    Tune(R"(, "TIMERACE_BOT_TIMES": "1,2,3,0", "TIMERACE_OPPONENTNAMES": "You,You,You,You")");
    StartRace();
    RestartAt("12:05:30");
    Do("until timeRaceButton");
    EXPECT_EQ(State(), "Ongoing");
    RestartAt("12:06:30");
    Do("until leaveRaceButton");
    EXPECT_EQ(State(), "Lost");
}

TEST_F(TimeRace, VideosMultiplyTheClaimAndPayForTheNextEntry) {
    WinBehindTheScenes(73);
    Do("until rvClaimReward");
    const float before = Money();
    Do("tap rvClaimReward");
    Do("tap adCloseButton");
    Do("wait 0.5");
    // The video doubles the reward of 100.
    EXPECT_EQ(Money(), before + 200);
    EXPECT_THAT(RaceEvents(), Contains("InternalPackage:TimeRace:3:Triggered"));
    EXPECT_EQ(Saved<int>("TimeRace_NextRaceAtLevel"), 77);

    // Level 77 is the second level of the list's second pass.
    GoToLevel(77);
    // The level is set before the restart, so the game finds it in the save when it starts.
    RestartAt("12:10:00");
    Do("tap timeRaceButton");
    Do("until rvStartRace");
    // This entry has no free start button. The state stays Ready while the ad is open and changes
    // only once it is closed.
    EXPECT_FALSE(IsVisible("startRaceButton"));
    Do("tap rvStartRace");
    EXPECT_EQ(State(), "Ready");
    Do("tap adCloseButton");
    Do("wait 0.5");
    EXPECT_EQ(State(), "Ongoing");
}

TEST_F(TimeRace, RunsOnPastTheLastLevelWithItsButtonClockAndResult) {
    Tune(R"(, "TIMERACE_START_FORESHADOW": 4)");
    StartRace(75);
    Do("play 1 sell");
    // Everything after this depends on the wrap from level 75 to the first place in the list, so
    // the test stops here if it did not happen.
    ASSERT_EQ(Saved<int>("CurrentLevel"), 0) << "the list starts again";
    EXPECT_EQ(Text("levelText"), "LEVEL 76");
    EXPECT_TRUE(IsVisible("timerText"));
    Do("tap timeRaceButton");
    Do("until keepRacingButton");
    EXPECT_EQ(Text("levelsText"), "1");
    Do("tap keepRacingButton");

    DriveTo("greatJobText");
    EXPECT_EQ(State(), "Won");
    // The result opens on level 77, and the player claims it.
    Do("play 1 sell");
    EXPECT_EQ(Saved<int>("TimeRace_RaceCompletedCount"), 1);
    // The claim falls on level 77, so the next race is at 77 + 4 = 81, a number that runs on past
    // the end of the list.
    EXPECT_EQ(Saved<int>("TimeRace_NextRaceAtLevel"), 81);
    EXPECT_EQ(Text("foreshadowText"), "Level 81");
}

TEST_F(TimeRace, ComesBackItsIntervalAfterARaceSettledOnTheLastLevels) {
    WinBehindTheScenes(74);
    Do("until claimRaceRewardButton");
    Hammer("claimRaceRewardButton");
    EXPECT_EQ(Saved<int>("TimeRace_NextRaceAtLevel"), 78);
    // Claimed on level 74, the race returns at 78. Each of the four levels before it must show the
    // same announcement, also across the wrap after 75. The fourth play leads to level 78, whose
    // place in the list is 77 % 75 = 2.
    for (const int level : {74, 75, 76, 77}) {
        EXPECT_EQ(State(), "Waiting") << "level " << level;
        EXPECT_EQ(Text("foreshadowText"), "Level 78") << "level " << level;
        Do("play 1 sell");
    }
    EXPECT_EQ(Saved<int>("CurrentLevel"), 2);
    EXPECT_EQ(State(), "Ready");
    Do("tap timeRaceButton");
    Do("until rvStartRace");
}

TEST_F(TimeRace, ARaceLevelSavedAsAPlaceInTheListIsNoLongerWaitedFor) {
    // An older save holds the level as a place in the list, which is never later than the level played it stands for.
    Do("set TimeRace_RaceCompletedCount 1");
    // Level 80 is already past 75, so the race is offered at once.
    Do("set TimeRace_NextRaceAtLevel 75");
    GoToLevel(80);
    Do("until timeRaceButton");
    EXPECT_EQ(State(), "Ready");
}

TEST_F(TimeRace, AnAnnouncementLevelBelowTheFirstIsLoggedAndTheFirstTaken) {
    expectErrors = true;
    Tune(R"(, "TIMERACE_START_FORESHADOW": 0)");
    StartRace(3);
    Do("play 1 sell");
    Do("tap timeRaceButton");
    Do("until keepRacingButton");
    EXPECT_THAT(LogText(), HasSubstr("error: TIMERACE_START_FORESHADOW is 0,"));
}

TEST_F(TimeRace, BadSettingsAndADamagedSaveAreLoggedAndTheRaceStillRuns) {
    expectErrors = true;
    // Configures directly and not through Tune(), which would put a second number of levels into
    // the same settings.
    Configure(R"({"TIMERACE_ENABLED": true, "TIMERACE_TOTALLEVELS": 0, "TIMERACE_BOT_TIMES": "fast"})");
    GoToLevel(2);
    // The save claims a running race but has a time that can't be read, a picture index far out of
    // the usual range and a number as a name.
    Do(R"(set TimeRace_State "Ongoing")");
    Do(R"(set TimeRace_LastSavedTime "yesterday")");
    Do(R"(set TimeRace_PlayerName_0 "Mila")");
    Do("set TimeRace_PlayerSpriteIndex_0 99");
    Do("set TimeRace_PlayerName_1 7");
    Do("tap timeRaceButton");
    Do("wait 0.5");
    EXPECT_EQ(Text("raceTexts", 1), "x20");
    // Five rows, the player and four bots, must be there although the save named just two of them.
    EXPECT_EQ(Widgets("nameText").size(), 5u);
    // The exact count fails if one of the problems goes unlogged or is logged twice.
    EXPECT_EQ(Do("stats").Get<int>("errors"), 6);
}

TEST_F(TimeRace, AStateSavedAsTheWrongTypeIsLoggedAndTheRaceComesAtItsLevel) {
    expectErrors = true;
    GoToLevel(2);
    // A number stands where text belongs. It must cost one logged error and no more, and the race
    // is offered as if no state had been saved.
    Do("set TimeRace_State 7");
    Do("until startRaceButton");
    EXPECT_EQ(State(), "Ready");
    EXPECT_EQ(Do("stats").Get<int>("errors"), 1);
}

}  // namespace
