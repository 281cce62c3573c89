/*
 * Checks what surrounds a run: daily missions, the hold on interstitial ads, glove skins and the
 * names of analytics events. Each test starts the game, reaches the state it needs by loading
 * levels, tapping buttons or setting manager fields directly, and then reads the managers or the
 * recorded events. Event names are taken out as they are read, so each check sees only what
 * happened since the last one.
 */
#include <set>

#include "game/core/ads/ad_manager.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "scenes/run_fixture.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Game;
using MainMenu = Testing::RunTest;
using namespace Testing::Matchers;

TEST_F(MainMenu, EveryMissionHasItsOwnKeysATextAndASlotThatHearsOfIt) {
    using enum DailyMissionType;
    Start();
    const DailyMissionManager& missions = *Hub().dailyMissionManager;
    // Pairs each live mission list with the types its slot can hear of. A mission of another type
    // in that list could not make progress.
    const std::pair<const std::vector<DailyMissionItem>&, std::set<DailyMissionType>> slots[] = {
        {missions.runnerMissionList,
         {SellCar, CollectCash, CompleteLevel, PlayBonusLevel, KeepCar, WinDragRace, PassPaintGate,
          PassWheelCoatingGate, UpgradeAny, UpgradeStartValue, UpgradeSellingMultiplier}},
        {missions.metaMissionList,
         {SellCar, BuyRim, BuySpoiler, BuyWindow, BuyAnyCustomization, GoToShowroom, UseSegway, ShowroomValue}},
        {missions.hardMissionList,
         {KeepCar, PlayForMinutes, GetMaxPace, GetMaxAcceleration, GetCarWithWorth, UnlockShowroomSlot}}};
    // Shared by all three lists: SellCar may stand in two of them, but not with the same ID.
    std::set<std::pair<DailyMissionType, int>> seen;
    for (const auto& [list, reported] : slots) {
        for (const DailyMissionItem& mission : list) {
            SCOPED_TRACE(mission.localizationKey);
            EXPECT_TRUE(reported.contains(mission.missionType));
            EXPECT_TRUE(seen.emplace(mission.missionType, mission.missionID).second);
            // A text that still contains the key's prefix has not been translated.
            EXPECT_THAT(Localized(mission.localizationKey), ::testing::Not(::testing::HasSubstr("MISSION_")));
        }
    }
}

TEST_F(MainMenu, InterstitialsAreHeldFromTheLevelBeforeTheRateUsPanelUntilItIsAnswered) {
    Start();
    // The hold begins with the third load and lasts through the fourth, when the panel is
    // answered.
    for (const bool held : {false, false, true, true}) {
        Hub().levelManager->LoadNextLevel();
        EXPECT_EQ(Hub().adManager->ratingPanelReady, held);
        driver->Wait(0.1);
    }
    driver->Tap("laterButton");
    EXPECT_FALSE(Hub().adManager->ratingPanelReady);
}

TEST_F(MainMenu, TheChosenGloveIsWornAtOnceAndByTheNextRunner) {
    Start();
    Hub().levelManager->LoadNextLevel();
    Hub().uiManager->EnableUpgradeButtons();
    Hub().adManager->instantReward = true;
    // Accepts either pair of hands and reads the current player on each call, so the same check
    // works for the runner after a reload.
    const auto isWorn = [](int glove) {
        const AvatarController& avatar = *Player().avatarReference;
        return avatar.maleHands.left.gloveSkins[glove]->IsActive() ||
               avatar.femaleHands.left.gloveSkins[glove]->IsActive();
    };
    driver->Tap("gloveSkinButton");
    driver->Wait(0.5);
    // Without this look beforehand, a glove worn from the start would pass as the chosen one.
    EXPECT_FALSE(isWorn(4));
    driver->Tap("gloveButton", 4);
    EXPECT_TRUE(isWorn(4));
    Hub().levelManager->LoadFromStart();
    driver->Wait(0.1);
    EXPECT_TRUE(isWorn(4));
}

TEST_F(MainMenu, DesignEventsEndWithTheTagOfTheLevelBeingPlayed) {
    Start();
    LevelManager& levels = *Hub().levelManager;
    Hub().uiManager->EnableUpgradeButtons();
    const std::tuple<int, bool, int, const char*> cases[] = {
        {7, true, 1, "SettingsButtonClicked:bonus_level_8_2"},
        {2, false, 1, "SettingsButtonClicked:level_3"},
    };
    for (const auto& [played, bonus, bonusIndex, name] : cases) {
        // Sets the fields without loading a level, since the tag is built from them. The numbers
        // in it count from one: 7 and 1 give bonus_level_8_2, while 2 gives level_3 and ignores
        // the bonus index.
        levels.loopingLevelIndex = played;
        levels.isBonusLevel = bonus;
        levels.selectedBonusLevelIndex = bonusIndex;
        driver->TakeEventNames();
        driver->Tap("settingsButton");
        EXPECT_THAT(driver->TakeEventNames(), ElementsAre(name));
        driver->Tap("closeSettingsButton");
    }

    const auto& podiums = Hub().showroomController->showroomItems;
    const auto empty = std::ranges::find_if(podiums, [](const auto& podium) { return podium->IsEmpty(); });
    // Stops the test here if no podium is empty, because the end iterator must not be dereferenced
    // below.
    ASSERT_NE(empty, podiums.end());
    Hub().uiManager->interactedShowroomItem = *empty;
    UIManager::ShowroomCarRelatedAnalytics("ViewCarButtonClicked");
    // The level tag is still that of the last case above. With no car on the podium, the part
    // before the underscore stays blank and the number is 0.
    EXPECT_THAT(driver->TakeEventNames(), ElementsAre("ViewCarButtonClicked:level_3:_0"));
}

}  // namespace
