// The scenery of the level loop, its milestones, and the counters of the purse.

#include <set>

#include "engine/core/time.hpp"
#include "engine/render/environment.hpp"
#include "engine/ui/label.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/meta/time_race/time_race_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "scenes/screen_fixture.hpp"
#include "support/matchers.hpp"

namespace Game {
namespace {

using namespace Testing::Matchers;

class LevelLoop : public Testing::ScreenTest {
protected:
    static LevelManager& Levels() { return *Hub().levelManager; }

    /// The level's backdrop is chosen in its first frame.
    void LoadNext() {
        // Calls the manager directly, and the frame after it is required before Sky or Backdrops
        // can be read.
        Levels().LoadNextLevel();
        driver->RunFrame();
    }

    /// What the sky of the live level is: "default", "bonus", or the index of the drawn one.
    static std::string Sky() {
        const Environment& environment = Environment::Current();
        EXPECT_TRUE(environment.fog);
        // The default and bonus skies are recognised first, so a number is returned only for a sky
        // that is neither. Each branch also checks that the fog belongs to the sky.
        if (environment.sky == Hub().defaultSky) {
            EXPECT_EQ(environment.fogColor, Hub().defaultFogColor);
            return "default";
        }
        if (environment.sky == Hub().bonusSky) {
            EXPECT_EQ(environment.fogColor, Hub().bonusFogColor);
            return "bonus";
        }
        const auto drawn = std::ranges::find(Hub().skyboxList, environment.sky);
        EXPECT_NE(drawn, Hub().skyboxList.end());
        const auto index = drawn - Hub().skyboxList.begin();
        // The two lists run in parallel: sky i goes with fog i. A sky missing from the list would
        // give an index equal to its size, and at() checks the bound instead of reading past the
        // end.
        EXPECT_EQ(environment.fogColor, Hub().fogList.at(index));
        return std::to_string(index);
    }

    /// Which backdrops stand: "clouds", or the indices into the list.
    static std::vector<std::string> Backdrops() {
        std::vector<std::string> shown;
        // Clouds and numbered backdrops are gathered together, so a test comparing the whole
        // result also notices two standing at once.
        if (Hub().clouds->IsActiveSelf()) shown.emplace_back("clouds");
        for (int i = 0; i < std::ssize(Hub().backgroundList); ++i) {
            if (Hub().backgroundList[i]->IsActiveSelf()) shown.push_back(std::to_string(i));
        }
        return shown;
    }
};

TEST_F(LevelLoop, FiveLevelsUnderTheDefaultSkyThenOneOfTheOthersAndBonusLevelsUnderTheirOwn) {
    Start(R"({"BONUS_LEVEL_FREQUENCY": 0})");
    Hub().adManager->interDisabled = true;
    EXPECT_EQ(Sky(), "default");
    std::set<std::string> later;
    // The first five loads stay under the default sky, which leaves eleven draws. The set drops
    // repeats, so more than one entry means that the sky really varies.
    for (int played = 0; played < 16; ++played) {
        LoadNext();
        if (played < 5) {
            EXPECT_EQ(Sky(), "default") << played;
        } else {
            later.insert(Sky());
        }
    }
    EXPECT_GT(later.size(), 1u);
    EXPECT_FALSE(later.contains("default"));

    Levels().LoadBonusLevel();
    EXPECT_EQ(Sky(), "bonus");
    // Starting over must also leave the bonus sky behind and bring back the default one, although
    // many levels have been played.
    Levels().LoadFromStart();
    EXPECT_EQ(Sky(), "default");
}

TEST_F(LevelLoop, EachBackdropIsChosenByItsNumberAndAnyOtherNumberShowsTheClouds) {
    // A number n picks entry n-1 of the list, so 1 shows backdrop 0 and 2 shows backdrop 1. The
    // numbers 0, 3 and -1 have no entry and fall back to the clouds.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"0", {"clouds"}}, {"1", {"0"}}, {"2", {"1"}}, {"3", {"clouds"}}, {"-1", {"clouds"}}};
    for (const auto& [choice, shown] : cases) {
        SCOPED_TRACE(choice);
        // The doubled braces are literal braces to fmt; only the inner pair is filled in. The game
        // is started anew for each choice.
        Start(fmt::format(R"({{"ENABLE_NEW_BACKGROUNDS": {}}})", choice));
        EXPECT_EQ(Backdrops(), shown);
        Hub().DisableAllBG();
        EXPECT_THAT(Backdrops(), ElementsAre("clouds"));
    }
    // Two errors are expected from the five starts: 0 is a regular way to ask for clouds, while 3
    // and -1 are not.
    expectedErrors = 2;
}

TEST_F(LevelLoop, OnlyTheMilestonesAreReported) {
    Start(R"({"BONUS_LEVEL_FREQUENCY": 0})");
    Hub().adManager->interDisabled = true;
    // From 108, the 25 loads pass 110, 120 and 130, and only the last of them may be reported.
    Store().SetInt("LoopingLevels", 108);
    driver->TakeEventNames();
    for (int level = 0; level < 25; ++level) LoadNext();
    std::vector<std::string> milestones;
    for (const std::string& name : driver->TakeEventNames()) {
        if (name.starts_with("Level_achieved_")) milestones.push_back(name);
    }
    EXPECT_THAT(milestones, ElementsAre("Level_achieved_130"));
}

TEST_F(LevelLoop, ALossShowsAtOnceAndAGainCountsUpAfterAPause) {
    Start();
    Label& money = *Hub().uiManager->moneyText;
    // The pause is as long in slow motion, and the count-up of 0.8 seconds as slow as the game.
    for (const float scale : {1.0f, 0.2f}) {
        SCOPED_TRACE(scale);
        Time::SetScale(scale);
        Economy().SetGlobalMoney(10'000);
        // Lets an earlier count-up finish: 2.3 seconds at normal speed, 5.5 at a scale of 0.2.
        driver->Wait(1.5 + 0.8 / scale);
        Economy().SetGlobalMoney(4'000);
        EXPECT_EQ(money.Text(), "$4K");

        Economy().SetGlobalMoney(10'000);
        // The pause lasts one second of real time and the count-up 0.8 seconds of game time. At
        // scale 1 the looks fall at 0.9, 1.4 and 1.9 seconds, and the count ends at 1.8. At 0.2
        // they fall at 0.9, 3.0 and 5.5, and it ends at 5.
        driver->Wait(0.9);
        EXPECT_EQ(money.Text(), "$4K");
        driver->Wait(0.1 + 0.4 / scale);
        EXPECT_NE(money.Text(), "$4K");
        EXPECT_NE(money.Text(), "$10K");
        driver->Wait(0.5 / scale);
        EXPECT_EQ(money.Text(), "$10K");
    }
    // The scale is global to the game, so it is put back once the loop is done.
    Time::SetScale(1);
}

TEST_F(LevelLoop, ATimeRaceRewardShowsTheMoneyForThreeSecondsUnlessItWasShownAlready) {
    Start();
    SceneObject& counter = Hub().uiManager->moneyCanvas->Object();
    // The counter must return to the state it had before the reward: hidden again after three
    // seconds, or still visible if it was so already.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        counter.SetActive(shown);
        const float money = Economy().GlobalMoney();
        // Calls the reward handler directly, so no time race has to be played.
        Hub().timeRaceManager->onRewarded(500);
        EXPECT_EQ(Economy().GlobalMoney(), money + 500);
        EXPECT_TRUE(counter.IsActiveSelf());
        // The two waits enclose the three seconds: the first look comes at 2.9, the second at 3.1.
        driver->Wait(2.9);
        EXPECT_TRUE(counter.IsActiveSelf());
        driver->Wait(0.2);
        EXPECT_EQ(counter.IsActiveSelf(), shown);
    }
}

TEST_F(LevelLoop, AShowroomSalePaysItsPriceAndLeavesTheNetWorthToTheCars) {
    Start();
    Economy().SetNetWorth(2'000);
    for (const bool doubled : {false, true}) {
        const float money = Economy().GlobalMoney();
        // The doubled sale takes a price that is already doubled: 6,000 passed in pays 6,000, not
        // 12,000.
        doubled ? Economy().SellCarDoublePrice(6'000) : Economy().SellCar(3'000);
        EXPECT_EQ(Economy().GlobalMoney() - money, doubled ? 6'000 : 3'000);
        EXPECT_EQ(Economy().NetWorth(), 2'000) << "it falls when the car leaves the list";
    }
}

}  // namespace
}  // namespace Game
