// What one feature owes another, each brought about by touch: mission reports and interstitials.
#include "game/showroom/cars/showroom_car_data.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/unlock_areas/unlockable_item.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "playtest/bots/drive_bot.hpp"
#include "playtest/bots/race_bot.hpp"
#include "playtest/bots/walk_bot.hpp"
#include "scenes/screen_fixture.hpp"
#include "sdk/ads/mediation/mediation_plugin.hpp"

namespace {

using namespace Game;
using enum DailyMissionType;

// Gives the tests a started game and one helper for each thing a player can do in it. Begin must
// run first, since the helpers use the hub and the driver. The helpers that take no argument and
// return nothing double as entries in the table of mission reports, which names them from outside
// the class and so needs them public. As an Owner, the fixture can connect itself to the ad events
// and disconnect again.
class AcrossFeatures : public Testing::ScreenTest, public Owner {
public:
    void Begin(std::string_view remoteValues) {
        App::Options options;
        options.framesPerSecond = 20;
        Start(remoteValues, options);
        // The starting sum that the money counter is checked against: 100'000 and 20'000 earned
        // make "$120K".
        Economy().SetGlobalMoney(100'000);
        CarList::Save({"3;1;-1;-1;-1"});
        Hub().uiManager->EnableUpgradeButtons();
    }

    void Drive(float worth = 30'000) {
        LoadRoad(R"("20: pair", "20: paint=Red@C", "20: wheel=Pink@C", "20: pair")");
        Player().totalWorth = worth;
        Playtest::Drive(*driver, Playtest::Line::Straight);
    }
    // A pointer to Drive would keep its float parameter and lose the default argument, so the
    // table needs a function without parameters.
    void DriveAFortune() { Drive(2e6f); }
    void Sell() {
        Drive();
        Until("sellButton");
        // Set again after the drive, so that whatever the road did to the worth, the cash
        // collected is exactly 30'000.
        Player().totalWorth = 30'000;
        driver->Tap("sellButton");
        driver->Tap("spinNoThanksButton");
    }
    void Keep() {
        Drive();
        Until("keepButton");
        Player().totalWorth = 30'000;
        driver->Tap("keepButton");
        Until("showroomExitButton");
    }
    void TakeBonusLevel() {
        // With a single builder in the list, the bonus level is this short road whichever entry is
        // picked. The lambda holds its own copy of the plan because the list keeps it after this
        // function has returned.
        Hub().levelManager->bonusLevelList = {
            [plan = Plan(R"("20: pair", "20: pair")")]() -> SceneObject& { return Scenes::BuildLevel(plan); }};
        Hub().levelManager->ShowBonusLevelPanel();
        driver->Tap("freeBonusLevelButton");
    }
    void WinRace() {
        TakeBonusLevel();
        Playtest::Drive(*driver, Playtest::Line::Best);
        Until("raceButton");
        driver->Tap("raceButton");
        Until("gearUpButton");
        Playtest::Race(*driver, {30, 30, 30, 30});
    }
    void BuyBothUpgrades() {
        // Two value upgrades and one reseller upgrade, which is why the table expects 3 for any
        // upgrade, 2 for the start value and 1 for the multiplier.
        for (const char* upgrade : {"valueButton", "valueButton", "resellerButton"}) driver->Tap(upgrade);
    }

    void EnterShowroom() {
        driver->Tap("showroomButton");
        driver->Wait(0.6);
    }
    void ViewCar() {
        // The tutorial would allow only its own buttons.
        Hub().Object().FindDescendant("ShowroomTutorial")->Destroy();
        EnterShowroom();
        Playtest::WalkTo(*driver, "Podium");
        driver->Tap("viewCarButton");
        driver->Wait(0.6);
    }
    void FitOneOfEach() {
        ViewCar();
        for (const auto& [kind, row] : {std::pair{"selectRimButton", "rimButtonList"},
                                        {"selectSpoilerButton", "spoilerButtonList"},
                                        {"selectWindowButton", "windowButtonList"}}) {
            // The last tap goes back to the list of kinds, where the next round finds its button.
            for (const char* button : {kind, row, "backButton"}) driver->Tap(button);
        }
    }
    void SellKeptCar() {
        ViewCar();
        driver->Tap("sellShowroomCarButton");
    }
    void UseTicketOn(const std::string& area) {
        // The ticket must be in hand before the walk, since arriving at the area is what spends
        // it.
        Economy().SetAdTicket(1);
        EnterShowroom();
        Playtest::WalkTo(*driver, area);
        driver->Wait(2);
    }
    void RideSegway() { UseTicketOn("Segway"); }
    void OpenPodium() { UseTicketOn("Slot5"); }

    /// The placements of the interstitials that the action brings when one is due.
    std::string AdAfter(const std::function<void()>& action) {
        using namespace Tavrin::Sdk::MediationMax;
        // Taken by reference, because a handler connected to a copy would hear nothing.
        auto& displayed = Service<IMediationPlugin>().CallbacksOf(AdType::Interstitial).displayed;
        std::string placements;
        // The tests that use this set the cooldown to 1 second, so 1.5 seconds make an
        // interstitial due before the action starts.
        driver->Wait(1.5);
        // Placements are joined without a separator, so comparing with one name also proves that
        // just one ad came.
        displayed.Connect(*this, [&](const MediatedAd& ad) { placements += ad.placement; });
        action();
        driver->Wait(0.2);
        // An ad left open would keep the next step's touches from the game.
        if (Runtime::Current().IsCovered()) WatchVideo();
        // The handler refers to a local string, so it must be gone before this function returns.
        displayed.Disconnect(*this);
        return placements;
    }
    std::string AdAfterTap(std::string_view button) {
        return AdAfter([&] { driver->Tap(button); });
    }
};

TEST_F(AcrossFeatures, EachScreenAsksForItsOwnInterstitial) {
    Begin(R"({"IS_TIMER_DAY_ONE": 1, "IS_META_WALKING_INT": 0, "ENABLE_OFFER_PANEL": true,
              "RATING_LAUNCH_FIRST_LEVEL_DELAY": 0})");
    Hub().Object().FindDescendant("ShowroomTutorial")->Destroy();
    // Index 2 is the third level. With 1, closing the car view would bring no interstitial, as the
    // next test shows.
    Hub().levelManager->loopingLevelIndex = 2;
    EXPECT_EQ(AdAfterTap("showroomButton"), "Showroom_Button_Inter");
    EXPECT_EQ(AdAfterTap("showroomExitButton"), "Leave_Showroom_Inter");

    AdAfterTap("showroomButton");
    Playtest::WalkTo(*driver, "Podium");
    driver->Tap("viewCarButton");
    EXPECT_EQ(AdAfterTap("closeCustomizationButton"), "CustomizationCloseButtonClicked");
    // Walking out must ask for the same placement as the exit button.
    EXPECT_EQ(AdAfter([&] { Playtest::WalkTo(*driver, "ShowroomEscape"); }), "Leave_Showroom_Inter");

    // The result is dropped on purpose: the call takes up the ad that entering brings, so that it
    // cannot be mistaken for the one checked next.
    AdAfterTap("showroomButton");
    EXPECT_EQ(AdAfterTap("declineSellCarButton"), "DeclineSellOffer");
    AdAfterTap("showroomExitButton");

    Store().SetInt("FirstTimeBonusLevelOffered", 1);
    Hub().levelManager->currentLevelIndex = 4;
    EXPECT_EQ(AdAfter([] { Hub().levelManager->LoadNextLevel(); }), "Next_Level_Inter");
    EXPECT_EQ(AdAfterTap("noThanksButton"), "NoThanks_Inter");
}

TEST_F(AcrossFeatures, ClosingACarViewBringsAnInterstitialOnlyFromTheThirdLevelOn) {
    Begin(R"({"IS_TIMER_DAY_ONE": 1, "IS_META_WALKING_INT": 0, "RATING_LAUNCH_FIRST_LEVEL_DELAY": 0})");
    Hub().Object().FindDescendant("ShowroomTutorial")->Destroy();
    // The index counts from 0, so 1 stands for the second level and 2 for the third. Both rounds
    // run in one game, with the exit at the end of each bringing it back to where the showroom
    // button is.
    for (const auto& [levelsPlayed, placement] : {std::pair{1, ""}, {2, "CustomizationCloseButtonClicked"}}) {
        Hub().levelManager->loopingLevelIndex = levelsPlayed;
        AdAfterTap("showroomButton");
        Playtest::WalkTo(*driver, "Podium");
        driver->Tap("viewCarButton");
        EXPECT_EQ(AdAfterTap("closeCustomizationButton"), placement) << levelsPlayed;
        AdAfterTap("showroomExitButton");
    }
}

TEST_F(AcrossFeatures, ALevelLoadStrandsNeitherTheCoverNorACounter) {
    Begin("{}");
    UIManager& ui = *Hub().uiManager;
    ui.BlackIn([&ui] { ui.FadeOutBlackCanvas(); });
    Economy().EarnMoney(20'000);
    Economy().SetAdTicket(3);
    // Long enough for the cover and the counters to start moving, short enough that the load still
    // catches them halfway.
    driver->Wait(0.1);
    Hub().levelManager->LoadNextLevel();
    driver->Wait(2);
    EXPECT_EQ(ui.blackOutCanvas->alpha, 0);
    // A cover that is transparent but still blocks touches would look right and leave the game
    // unplayable, so alpha alone is not enough.
    EXPECT_FALSE(ui.blackOutCanvas->blocksTouches);
    EXPECT_EQ(ui.moneyText->Text(), "$120K");
    EXPECT_EQ(ui.ticketText->Text(), "3");
}

TEST_F(AcrossFeatures, APodiumThatIsStillPoppingInGrowsOnOverALevelLoad) {
    Begin("{}");
    const Ref<UnlockableItem> lock = Hub().showroomController->GetNextUnlockablePoduim();
    lock->UnlockObject();
    // The load has to come while the podium is still growing. If the load stopped the growth, the
    // scale would stay below 1.
    driver->Wait(0.1);
    Hub().levelManager->LoadNextLevel();
    driver->Wait(1);
    EXPECT_EQ(lock->unlockedObject->LocalScale(), Vec3(1));
}

TEST_F(AcrossFeatures, TheLeaderboardsScoreStopsAtItsLimit) {
    Begin("{}");
    // One car of 2e9 still fits an int, whose largest value is 2'147'483'647. The second brings
    // the sum to 4e9, so only then does the limit matter.
    for (int keep = 0; keep < 2; ++keep) {
        Economy().KeepCar(2e9f);
        Economy().KeepCarAndShowLeaderboard();
        driver->Wait(2.5);
    }
    EXPECT_EQ(Economy().garageValueLeaderboard.Value(), std::numeric_limits<int>::max());
}

/// The progress of a mission that is set to the worth of the kept cars, whatever the kept car is worth.
constexpr float kGarageValue = -1;

// One row of the table: play is run while a test mission of this kind sits in the manager's slot,
// and the mission must then stand at progress. The slot is a pointer to member because the manager
// exists only once the game runs, long after the table is built. slotName serves the test's name
// alone.
struct ReportCase {
    const char* slotName;
    DailyMissionItem* DailyMissionManager::*slot;
    DailyMissionType kind;
    void (AcrossFeatures::*play)();
    float progress;
};

ReportCase Runner(DailyMissionType kind, void (AcrossFeatures::*play)(), float progress = 1) {
    return {"Runner", &DailyMissionManager::activeRunnerMission, kind, play, progress};
}
ReportCase Meta(DailyMissionType kind, void (AcrossFeatures::*play)(), float progress = 1) {
    return {"Meta", &DailyMissionManager::activeMetaMission, kind, play, progress};
}
// Takes no progress, since each hard mission in the table is expected to stand at 1.
ReportCase Hard(DailyMissionType kind, void (AcrossFeatures::*play)()) {
    return {"Hard", &DailyMissionManager::activeHardMission, kind, play, 1};
}

// GoogleTest finds this by its name and uses it for the test names too. Those must be unique and
// made of letters, digits and underscores, so the slot has to be in them: SellCar occurs under
// both Runner and Meta.
void PrintTo(const ReportCase& report, std::ostream* out) { *out << report.slotName << NameOf(report.kind); }

class MissionReports : public AcrossFeatures, public ::testing::WithParamInterface<ReportCase> {
protected:
    // Static, because the manager's slot still points here while the base class takes the game
    // down, when a plain member would already be destroyed. All cases share it, so each must set
    // it up anew.
    static inline DailyMissionItem mission;
};

TEST_P(MissionReports, ReachTheirSlot) {
    // A cooldown of 0 never runs out, so no screen's interstitial gets between the steps of a
    // play.
    Begin(R"({"ENABLE_DAILY_MISSION": true, "IS_TIMER_DAY_ONE": 0, "IS_META_WALKING_INT": 0})");
    mission.missionType = GetParam().kind;
    mission.missionID = 99;
    // Far above the progress that the table names, so that completing the mission does not come
    // into it.
    mission.missionCount = 1e9f;
    // The fields are filled in first, and the mission goes into the slot only when it is ready,
    // before the play that reports to it.
    mission.Initialize();
    (*Hub().dailyMissionManager).*GetParam().slot = &mission;
    (this->*GetParam().play)();
    driver->Wait(1.5);
    // The garage's value is read after the play, because keeping a car changes it.
    const float progress =
        GetParam().progress == kGarageValue ? Hub().showroomController->GarageValue() : GetParam().progress;
    // Without this, a garage worth 0 would match a mission that was never reported to.
    EXPECT_GT(progress, 0);
    EXPECT_EQ(mission.GetCurrentProgress(), progress);
}

using Play = AcrossFeatures;
INSTANTIATE_TEST_SUITE_P(
    Kinds, MissionReports,
    ::testing::Values(Runner(CompleteLevel, &Play::DriveAFortune), Runner(PassPaintGate, &Play::DriveAFortune),
                      Runner(PassWheelCoatingGate, &Play::DriveAFortune), Runner(SellCar, &Play::Sell),
                      Runner(CollectCash, &Play::Sell, 30'000), Runner(KeepCar, &Play::Keep),
                      Runner(PlayBonusLevel, &Play::TakeBonusLevel), Runner(WinDragRace, &Play::WinRace),
                      Runner(UpgradeAny, &Play::BuyBothUpgrades, 3),
                      Runner(UpgradeStartValue, &Play::BuyBothUpgrades, 2),
                      Runner(UpgradeSellingMultiplier, &Play::BuyBothUpgrades), Meta(GoToShowroom, &Play::Keep),
                      Meta(ShowroomValue, &Play::Keep, kGarageValue), Meta(SellCar, &Play::SellKeptCar, 2),
                      Meta(UseSegway, &Play::RideSegway), Meta(BuyRim, &Play::FitOneOfEach),
                      Meta(BuySpoiler, &Play::FitOneOfEach), Meta(BuyWindow, &Play::FitOneOfEach),
                      Meta(BuyAnyCustomization, &Play::FitOneOfEach), Hard(KeepCar, &Play::Keep),
                      Hard(GetCarWithWorth, &Play::DriveAFortune), Hard(GetMaxPace, &Play::ViewCar),
                      Hard(GetMaxAcceleration, &Play::ViewCar), Hard(UnlockShowroomSlot, &Play::OpenPodium)),
    ::testing::PrintToStringParamName());

}  // namespace
