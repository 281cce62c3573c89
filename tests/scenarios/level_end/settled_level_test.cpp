// Once the player has kept or sold the won car, the level is behind them, whenever they leave the game.

#include <nlohmann/json.hpp>

#include "engine/storage/files.hpp"
#include "scenarios/level_end/level_end_scenario.hpp"

namespace {

/// A road from the won car's screen to a choice that is stored, and the moment at which the player leaves.
struct Ending {
    const char* name;
    const char* remoteValues;
    // The showroom is filled before the drive, so that the choice at its end is the keep-anyway
    // one.
    bool fullShowroom;
    /// Commands with ";" between them, from the sell-or-keep screen.
    const char* choice;
    bool kept;
    /// Else the game is quit.
    bool killed;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

// These choices stop before the player has moved on to the next level, while a scene still runs or
// another offer is up. The level has to count as done from the choice on, and not from the tap
// that moves on.
const Ending kEndings[] = {
    {"KeepKilledAsTheCarDrivesOff", "{}", false, "tap keepButton; wait 0.5", true, true},
    {"KeepKilledInTheShowroom", "{}", false, "tap keepButton; until showroomExitButton 10; wait 1", true, true},
    {"KeepQuitAtTheWalkAroundOffer", R"({"FORCE_SHOWROOM_AFTER_KEEPING": false})", false,
     "tap keepButton; until walkAroundButton 10", true, false},
    {"KeepKilledAtTheLeaderboard", R"({"ENABLE_LEADERBOARD": true})", false, "tap keepButton; until boostScoreButton 1",
     true, true},
    {"KeepQuitAtThePaintChoice", R"({"RV_CARSKINCHOICE_ENABLED": true})", false,
     "tap keepButton; until chooseButton 10", true, false},
    {"KeepAnywayForATicketKilled", "{}", true, "set AdTicket 1; tap keepAnywayButton; wait 0.5", true, true},
    {"KeepAnywayForAVideoQuit", "{}", true, "tap keepAnywayButton; tap adCloseButton; wait 0.3", true, false},
    {"PlainSaleQuitWithinASecond", "{}", false, "tap sellButton; until spinNoThanksButton 2; tap spinNoThanksButton",
     false, false},
    {"SpinForAVideoKilled", "{}", false, "tap sellButton; wait 0.5; tap spinRewardButton; tap adCloseButton; wait 0.3",
     false, true},
    {"DialSaleKilled", R"({"ENABLE_NEW_REWARD_MULTIPLIER": true})", false,
     "tap sellButton; until EOLWheelnNoThanksButton 2; tap EOLWheelnNoThanksButton", false, true},
};

// Reads the save in forms that can be compared before and after a restart. Level and Stored each
// fold three values into one string, so that a single comparison covers them and a failure prints
// them together.
class SettledLevel : public Testing::LevelEndScenario {
protected:
    int CarsOwned() {
        // Four ";" separate the numbers of one car, so 8 of them mean 2 cars; no saved list means
        // 0.
        return static_cast<int>(std::ranges::count(Saved<std::string>("CarList").value_or(""), ';')) / 4;
    }

    /// The level that the main menu shows, and the two counters.
    std::string Level() {
        // Starts the game again if it was left, and waits for the menu. The text counts from 1 and
        // the counters from 0, so a new player's first sale or keep leads to "LEVEL 2 1 1".
        Do("until levelText");
        return fmt::format("{} {} {}", Text("levelText"), Saved<int>("CurrentLevel").value_or(0),
                           Saved<int>("LoopingLevels").value_or(0));
    }

    /// What the choice stored, which a restart must leave as it is.
    std::string Stored() { return fmt::format("{} {} {}", Money(), Saved<float>("NetWorth").value_or(0), CarsOwned()); }

    void Leave(bool killed) { killed ? Kill() : Quit(); }

    /// An integer of the meta-games' save file, 0 when absent.
    int MetaSaved(const std::string& key) const {
        // The file holds its integers as two parallel arrays: with keys ["a", "b"] and values [3,
        // 10], asking for b finds index 1 and gives 10.
        const auto table =
            nlohmann::json::parse(Engine::Files::Read(dataDirectory.Path() / "game_data.json"))["intData"];
        for (std::size_t i = 0; i < table["keys"].size(); ++i) {
            if (table["keys"][i] == key) return table["values"][i];
        }
        return 0;
    }
};

// Carries the parameter for the TEST_P; the TEST_F tests use SettledLevel itself, as they have
// none.
class SettledEnding : public SettledLevel, public ::testing::WithParamInterface<Ending> {};

TEST_P(SettledEnding, RestartsAtTheNextLevelWithTheChoiceStoredOnce) {
    const Ending& ending = GetParam();
    Configure(ending.remoteValues);
    if (ending.fullShowroom) FillShowroom();
    DriveToCar();
    // Counted after the showroom is filled and before the choice, so that a difference comes from
    // the choice alone.
    const int cars = CarsOwned();
    Run(ending.choice);
    // Taken while the first game still runs, for the restart must neither pay again nor lose
    // anything.
    const std::string stored = Stored();
    EXPECT_EQ(CarsOwned(), cars + (ending.kept ? 1 : 0));
    Leave(ending.killed);

    EXPECT_EQ(Level(), "LEVEL 2 1 1");
    EXPECT_EQ(Stored(), stored);
    // One more sale must raise each counter by exactly one, which shows that the restart left no
    // second step pending.
    Do("play 1 sell");
    EXPECT_EQ(Level(), "LEVEL 3 2 2");
}

INSTANTIATE_TEST_SUITE_P(, SettledEnding, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettledLevel, MovingOnByTouchCountsTheLevelOnce) {
    Do("play 1 keep");
    EXPECT_EQ(Level(), "LEVEL 2 1 1");
    Do("play 1 sell");
    EXPECT_EQ(Level(), "LEVEL 3 2 2");
    // The level was counted on moving on, so quitting from the menu must not count it again.
    Quit();
    EXPECT_EQ(Level(), "LEVEL 3 2 2");
}

TEST_F(SettledLevel, ChestsAndASalePayOnceAcrossAQuit) {
    Do("set ChestKeyCount 3");
    DriveTo("ChestButton");
    Do("wait 1.5");
    for (int chest = 0; chest < 3; ++chest) Run("wait 0.8; tap ChestButton " + std::to_string(chest));
    Run("until NoThanksButton 7; tap NoThanksButton; until sellButton 2");
    Run("tap sellButton; until spinNoThanksButton 2; tap spinNoThanksButton");
    // Taken once the chests and the sale are both paid; the restart may add nothing, and the spent
    // keys stay spent.
    const float money = Money();
    Quit();
    EXPECT_EQ(Level(), "LEVEL 2 1 1");
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Saved<int>("ChestKeyCount"), 0);
}

TEST_F(SettledLevel, ASaleGivesItsFreeDioramaStepThoughTheGameIsQuitAtOnce) {
    std::string dioramas;
    for (const char* name : {"Forest", "Desert", "Island"}) {
        // Adds one entry to the JSON list, with a comma before each but the first. Doubled braces
        // stand for literal ones in a fmt pattern.
        dioramas += fmt::format(R"({}{{"dioramaName": "{}", "levelCosts": [10, 20, 30], "levelSteps": [1, 1, 1],
            "levelRewards": [250, 0, 750]}})",
                                dioramas.empty() ? "" : ",", name);
    }
    Configure(fmt::format(R"({{"DIORAMA_START_LEVEL": 1, "DIORAMA_SIZE_AND_ORDER": {{"dioramas": [{}]}}}})", dioramas));
    DriveToCar();
    Run("tap sellButton; until spinNoThanksButton 2; tap spinNoThanksButton");
    Quit();
    // The first level costs 10 in 1 step, so the one free step brings 10 points.
    EXPECT_EQ(MetaSaved("Diorama_BuildPoints"), 10);
    EXPECT_EQ(Level(), "LEVEL 2 1 1");
}

TEST_F(SettledLevel, TheKeepOfABonusLevelAfterItsRaceIsBehindARestart) {
    Run("set CurrentLevel 4; set LoopingLevels 4; until levelText");
    Run("console SelectLevel 5; console LoadSelectedLevel; tap freeBonusLevelButton");
    Run("drive best; set ChestKeyCount 0; tap raceButton");
    // The race can end either way, and noThanksButton is tapped only after a win.
    if (Do("race").Get<bool>("won")) Do("tap noThanksButton");
    Run("tap nextButton; until keepButton 5");
    Run("tap keepButton; wait 0.5");
    Kill();
    EXPECT_EQ(Level(), "LEVEL 7 6 6");
    EXPECT_EQ(CarsOwned(), 1);
}

TEST_F(SettledLevel, ARestartShowsWhatTheNextButtonWouldHave) {
    Configure(R"({"ENABLE_DAILY_MISSION": true, "DAILY_MISSION_ONBOARDING_LEVEL": 5})");
    Run("set CurrentLevel 4; set LoopingLevels 4");
    DriveToCar();
    Run("tap sellButton; until spinNoThanksButton 2; tap spinNoThanksButton");
    Quit();
    EXPECT_EQ(Level(), "LEVEL 6 5 5");
    // The restart has to bring up the missions' introduction first and the bonus offer behind it,
    // in the order of these taps. Once the bonus level is played, the offer must not come back.
    Do("tap goSeeButton");
    Do("tap closeButton");
    EXPECT_TRUE(IsVisible("freeBonusLevelButton"));
    EXPECT_THAT(Events(), ::testing::Contains("Level_achieved_5"));
    Do("tap freeBonusLevelButton");
    Do("play 1 sell");
    EXPECT_EQ(Level(), "LEVEL 7 6 6");
    EXPECT_FALSE(IsVisible("freeBonusLevelButton"));
}

TEST_F(SettledLevel, TheMissionsAndTheTimeRaceCountAKeepOnceThoughTheGameIsKilledAtOnce) {
    Configure(R"({"ENABLE_DAILY_MISSION": true, "TIMERACE_ENABLED": true, "TIMERACE_TOTALLEVELS": 5})");
    Run("set CurrentLevel 1; set LoopingLevels 1; set Mission_KeepCar_1_Active 1; set Mission_KeepCar_1_Progress 0.0");
    Run("tap startRaceButton; wait 0.5");
    DriveToCar();
    Run("tap keepButton; wait 0.2");
    const auto progressions = [this] { return CountStartingWith(Events(), "TimeRace:Progression_"); };
    // Counted before the kill and added to the count after it, since the keep's progression may be
    // reported on either side of the restart. The keep and the later sale must make 2 in all; a
    // keep counted again would make 3.
    int levelsRaced = progressions();
    Kill();

    EXPECT_EQ(Level(), "LEVEL 3 2 2");
    EXPECT_EQ(Saved<float>("Mission_KeepCar_1_Progress"), 1);
    Do("play 1 sell");
    levelsRaced += progressions();
    EXPECT_EQ(levelsRaced, 2);
    EXPECT_EQ(Level(), "LEVEL 4 3 3");
}

}  // namespace
