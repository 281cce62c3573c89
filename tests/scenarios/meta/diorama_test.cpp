/*
 * Checks the dioramas that are built with points from sales, either from a button on the main menu
 * or on a screen that follows the sale. UseSmallDioramas replaces the configuration with three
 * short dioramas, so that nine sales build everything. BuildFirstLevel stops where the first
 * reward is waiting, which is the starting point for the tests of claims, quits and crashes.
 * Progress is read from events, stars and money.
 */
#include "scenarios/level_end/level_end_scenario.hpp"
#include "support/matchers.hpp"

namespace Testing {
namespace {

using namespace Testing::Matchers;

class DioramaScenario : public LevelEndScenario {
protected:
    /// One sale builds one level.
    void UseSmallDioramas(bool onMainMenu, int startLevel = 2) {
        // Three levels of one step each, so "StepCompleted_2" also means that the second level is
        // done. The doubled braces are how fmt writes single ones.
        const auto entry = [](const char* name) {
            return fmt::format(
                R"({{"dioramaName": "{}", "levelCosts": [10, 20, 30], "levelSteps": [1, 1, 1], "levelRewards": [250, 0, 750]}})",
                name);
        };
        // fmt prints a bool as true or false, which is valid JSON as it stands.
        Configure(fmt::format(
            R"({{"DIORAMA_ON_MAIN_MENU": {}, "DIORAMA_START_LEVEL": {}, "DIORAMA_SIZE_AND_ORDER": {{"dioramas": [{}, {}, {}]}}}})",
            onMainMenu, startLevel, entry("Forest"), entry("Desert"), entry("Island")));
        options = {"--fps", "30"};
    }

    /// Opens the screen from the menu of level 2, and holds the button until the first level's reward is up.
    void BuildFirstLevel() {
        UseSmallDioramas(true);
        for (const char* key : {"CurrentLevel", "LoopingLevels"}) Do(fmt::format("set {} 1", key));
        // Exactly the cost of the first level, so the hold below finishes that level and leaves no
        // points over.
        Do("set Diorama_BuildPoints 10");
        Do("until hasBuildPointsIndicator");
        Do("tap openDioramaButton");
        for (const char* hidden : {"moneyText", "settingsButton", "levelText", "closeButton"}) {
            EXPECT_FALSE(IsVisible(hidden)) << hidden;
        }
        EXPECT_EQ(Text("buildButtonBuildPointsAmountText"), "x10");
        // The finger stays down across the following command, because building goes on only while
        // the button is held. It is lifted once the reward is up.
        Do("down 0.5 0.86");
        Do("until chestRewardButton");
        Do("up");
        Do("wait 0.5");
    }

    /// Level 75, the list's last.
    void GoToLastLevel() {
        // Levels are stored from 0, so index 74 is level 75.
        for (const char* key : {"CurrentLevel", "LoopingLevels"}) Do(fmt::format("set {} 74", key));
    }

    /// Sells nine cars, with restarts in the middle of each diorama.
    void BuildEverything() {
        std::vector<std::string> events;
        // With three levels to a diorama, the restarts come after sales 2, 5 and 7, each with one
        // diorama partly built.
        for (const int levels : {2, 3, 2, 2}) {
            Do(fmt::format("play {} sell", levels));
            std::ranges::copy(Events(), std::back_inserter(events));
            Quit();
        }
        for (const std::string name : {"Forest", "Desert", "Island"}) {
            for (const std::string& event : {"Diorama:Available_" + name, "Diorama_" + name + ":StepCompleted_1",
                                             "Diorama_" + name + ":StepCompleted_3", "Diorama:Completed_" + name}) {
                // Exactly one of each, so a restart may neither lose a step nor report it again.
                EXPECT_EQ(std::ranges::count(events, event), 1) << event;
            }
        }
    }
};

TEST_F(DioramaScenario, AllThreeAreBuiltFromTheMenu) {
    UseSmallDioramas(true);
    BuildEverything();

    Do("play 0");
    Do("tap openDioramaButton");
    // The screen opens on the last diorama and the loop goes back to the first, where there is no
    // previous button to tap.
    for (const char* title : {"ISLAND", "DESERT", "FOREST"}) {
        Do("wait 0.5");
        EXPECT_EQ(Text("dioramaTitle"), title);
        EXPECT_EQ(Widgets("levelStar").size(), 3u);
        if (IsVisible("previousButton")) Do("tap previousButton");
    }
}

TEST_F(DioramaScenario, AllThreeAreBuiltAfterSales) {
    UseSmallDioramas(false, 1);
    BuildEverything();

    // A tenth sale finds nothing left to build, so the screen must stay away.
    Do("play 1 sell");
    EXPECT_THAT(Events(), Not(Contains(HasSubstr("Diorama"))));
    EXPECT_FALSE(IsVisible("openDioramaButton"));
    EXPECT_TRUE(IsVisible("moneyText"));
}

TEST_F(DioramaScenario, TheButtonComesAtTheStartLevelWithWhatWasEarnedBefore) {
    UseSmallDioramas(true, 3);
    Do("play 1 sell");
    EXPECT_FALSE(IsVisible("openDioramaButton"));
    EXPECT_THAT(Events(), Not(Contains("Diorama_Forest:StepCompleted_1")));
    Do("play 1 sell");
    EXPECT_TRUE(IsVisible("openDioramaButton"));
    // The points of the first sale were kept while the button was absent, so at level 3 two steps
    // are built at once.
    EXPECT_THAT(Events(), IsSupersetOf({"Diorama_Forest:StepCompleted_1", "Diorama_Forest:StepCompleted_2"}));
}

TEST_F(DioramaScenario, AStartLevelBelowTheFirstIsLoggedAndTheFirstTaken) {
    expectErrors = true;
    UseSmallDioramas(true, 0);
    for (const char* key : {"CurrentLevel", "LoopingLevels"}) Do(fmt::format("set {} 1", key));
    Do("until settingsButton");
    EXPECT_TRUE(IsVisible("openDioramaButton"));
    EXPECT_THAT(LogText(), HasSubstr("error: DIORAMA_START_LEVEL is 0,"));
}

TEST_F(DioramaScenario, AStartLevelPastTheEndOfTheListComesInItsNextPass) {
    UseSmallDioramas(true, 77);
    GoToLastLevel();
    // Level 75 comes from the saved index and 76 from a sale. The sale after the loop reaches 77,
    // the second level of the next pass.
    for (const int level : {75, 76}) {
        Do(level == 75 ? "until settingsButton" : "play 1 sell");
        EXPECT_FALSE(IsVisible("openDioramaButton")) << "level " << level;
    }
    Do("play 1 sell");
    EXPECT_TRUE(IsVisible("openDioramaButton"));
}

TEST_F(DioramaScenario, TheMenuButtonSpendsEachSalesStepOnTheFirstLevelsOfTheListsNextPass) {
    UseSmallDioramas(true, 5);
    GoToLastLevel();
    // Each sale hands out a step, which `play` builds from the menu's button on the next level.
    for (const int level : {76, 77, 78, 79}) {
        Do("play 1 sell");
        // Levels 76, 77 and 78 complete Forest's steps 1, 2 and 3, and 79 begins Desert.
        const std::string step =
            level < 79 ? fmt::format("Forest:StepCompleted_{}", level - 75) : "Desert:StepCompleted_1";
        EXPECT_THAT(Events(), Contains("Diorama_" + step)) << "level " << level;
        EXPECT_TRUE(IsVisible("openDioramaButton")) << "level " << level;
    }
    // Four sales from index 74 lead to 0, 1, 2 and 3. The start level of 5 must therefore be
    // compared with the levels played in all, not with this index.
    EXPECT_EQ(Saved<int>("CurrentLevel"), 3) << "the list has started again";
}

TEST_F(DioramaScenario, ASaleOnTheFirstLevelOfTheListsNextPassBuildsAStep) {
    UseSmallDioramas(false, 5);
    GoToLastLevel();
    Do("play 1 sell");
    ASSERT_EQ(Saved<int>("CurrentLevel"), 0) << "the list starts again";
    // Discards the events of the first sale, so that step 2 below can only come from the second.
    Events();
    Do("play 1 sell");
    EXPECT_THAT(Events(), Contains("Diorama_Forest:StepCompleted_2"));
}

TEST_F(DioramaScenario, AClaimPaysOnceAndTheMenuKeepsItsCounter) {
    BuildFirstLevel();
    EXPECT_EQ(Text("chestRewardText"), "$250");
    const float before = Money();
    // Repeated taps on the reward may add the 250 only once.
    Hammer("chestRewardButton");
    EXPECT_TRUE(IsVisible("moneyText"));
    Do("tap closeButton");
    Do("wait 4");
    EXPECT_EQ(Money(), before + 250);
    for (const char* shown : {"moneyText", "settingsButton", "levelText"}) EXPECT_TRUE(IsVisible(shown)) << shown;
    // The ten points are spent and the reward is claimed, so nothing is left to point at.
    EXPECT_FALSE(IsVisible("hasBuildPointsIndicator"));
}

TEST_F(DioramaScenario, AnUnclaimedRewardOutlastsACrashAndAQuit) {
    BuildFirstLevel();
    const float before = Money();
    // Pausing writes the finished level to the file.
    Do("pause");
    Kill();
    Do("tap openDioramaButton");
    Do("until chestRewardButton");
    Quit();
    // No points are left by now, so it is the waiting reward that brings the indicator up.
    Do("until hasBuildPointsIndicator");
    Do("tap openDioramaButton");
    Do("tap chestRewardButton");
    Do("tap closeButton");
    EXPECT_EQ(Money(), before + 250);
}

TEST_F(DioramaScenario, TheVeryLastRewardIsOfferedAgainAfterTheNextSale) {
    UseSmallDioramas(false, 1);
    // The last level of the last diorama with its full cost of 30 paid, so that only the reward is
    // outstanding.
    Do(R"(set DioramaSave "{\"currentDiorama\": 2, \"currentLevel\": 2, \"currentLevelBuildPoints\": 30}")");
    Do("set Diorama_UnclaimedReward 750.0");
    DriveToCar();
    Do("tap sellButton");
    Do("tap spinNoThanksButton");
    Do("until chestRewardButton");
    // Read after the sale, so that only the reward can make the difference.
    const float before = Money();
    Do("tap chestRewardButton");
    Do("until settingsButton");
    EXPECT_EQ(Money(), before + 750);
}

TEST_F(DioramaScenario, AFingerStillDownWhenTheScreenClosesItselfDoesNotStartTheRun) {
    Configure(R"({"DIORAMA_ON_MAIN_MENU": false, "DIORAMA_START_LEVEL": 1})");
    DriveToCar();
    Do("tap sellButton");
    Do("tap spinNoThanksButton");
    Do("until buildButton");
    Do("down 0.5 0.86");
    // Long enough for the screen to finish and close with the finger still down. The settings
    // button shows that the menu didn't take that finger as the start of a run.
    Do("wait 9");
    EXPECT_FALSE(IsVisible("buildButton"));
    EXPECT_TRUE(IsVisible("settingsButton"));
}

TEST_F(DioramaScenario, ALevelThatHasPaidStaysBuiltAfterACrash) {
    BuildFirstLevel();
    Do("tap chestRewardButton");
    // The kill comes right after the claim, without a pause that would save. If the money were
    // stored without the finished level, the same reward could be earned again.
    Do("wait 0.1");
    Kill();
    Do("tap openDioramaButton");
    Do("wait 0.5");
    EXPECT_EQ(Widgets("levelStar").size(), 1u);
    EXPECT_FALSE(IsVisible("buildButton"));
    EXPECT_TRUE(IsTappable("closeButton")) << "no reward is offered over it";
}

}  // namespace
}  // namespace Testing
