/*
 * Plays the drag race that follows a bonus level, from the count-down to the prize and back to the
 * sale. The fixture swaps in a tiny bonus level, drives it and fixes the player's worth, so that
 * each race starts from the same known state and its prize can be computed. Bots then shift at
 * chosen needle angles, or the tests tap the gear button themselves and read the controller, the
 * rig and the screen. Further tests interrupt the race, repeat it or run it at a low frame rate.
 */
#include "engine/audio/sound_source.hpp"
#include "engine/render/environment.hpp"
#include "game/core/drag_race/drag_car.hpp"
#include "game/core/drag_race/drag_race_controller.hpp"
#include "game/core/drag_race/enemy_drag_car.hpp"
#include "game/core/drag_race/shift_verdict.hpp"
#include "game/core/reveal/car.hpp"
#include "playtest/bots/drive_bot.hpp"
#include "playtest/bots/race_bot.hpp"
#include "scenes/screen_fixture.hpp"

namespace Game {
namespace {

/// Needle angles to shift at.
constexpr float kAtOnce = -90, kEarly = 5, kLate = 70;

class DragRace : public Testing::ScreenTest {
protected:
    static DragRaceController& Race() { return *Hub().dragRaceController; }
    static DragCar& Rig() { return *Race().playerCarReference; }

    // The count-down is already about to start when this returns, so a test that needs other
    // preparation must call Start and SetUpRace itself.
    void Begin(App::Options options = {}) {
        Start(R"({"IS_TIMER_DAY_ONE": 0})", options);
        SetUpRace();
    }

    /// Plays a very short bonus level, up to the start of the count-down.
    void SetUpRace() {
        LevelManager& levels = *Hub().levelManager;
        // The list is replaced by a single builder that holds its own copy of the plan, so each
        // SetUpRace in a test can build the level afresh.
        levels.bonusLevelList = {
            [plan = Plan(R"("20: pair", "20: pair")")]() -> SceneObject& { return Scenes::BuildLevel(plan); }};
        levels.LoadBonusLevel();
        driver->Wait(0.5);
        Playtest::Drive(*driver, Playtest::Line::Best);
        // Set after the drive, so the gates passed on the way have no say in it. Half of it,
        // 15,000, is the plain prize the tests below expect.
        Player().totalWorth = 30'000;
        Until("raceButton");
        driver->Tap("raceButton");
        Until("gearUpButton");
    }

    static int LightsCovered() {
        // Each active block counts as one: 3 means that all lights are covered, 0 that none is.
        return Race().redLightBlock->IsActiveSelf() + Race().yellowLightBlock->IsActiveSelf() +
               Race().greenLightBlock->IsActiveSelf();
    }

    void TapAgainAndAgain(std::string_view name) {
        Until(name);
        // The spot is found once and then tapped blindly, so the later taps still land there if
        // the first one makes the button vanish. This is how the tests check that a reward is not
        // given twice.
        const Vec2 spot = driver->CentreOf(*driver->Find(name));
        for (int tap = 0; tap < 5; ++tap) driver->Tap(spot);
    }

    void Leave() {
        driver->Tap("nextButton");
        // The race belongs to a bonus run, so leaving it leads to the sale of the car and not
        // straight to the next level.
        Until("sellButton");
    }
};

TEST(ShiftVerdict, OnlyTheGreenWindowIsPerfect) {
    // The rows sit on both sides of each edge. The green window includes 305 and ends just before
    // 335: 334.9 is perfect while 335 and 304.9 are not. Between 0 and 0.1 the drop changes from
    // 60 to 30, although both cost the same 2 in reach time.
    const struct {
        float needle, drop, change;
    } cases[] = {{80, 30, 2},      {0.1f, 30, 2}, {0, 60, 2},      {335, 60, 2},
                 {334.9f, 40, -1}, {305, 40, -1}, {304.9f, 30, 2}, {280, 30, 2}};
    for (const auto& [needle, drop, change] : cases) {
        const ShiftVerdict verdict = JudgeShift(needle);
        // A perfect shift is the one that shortens the reach time, so the sign of the change tells
        // which verdict to expect.
        EXPECT_EQ(verdict.perfect, change < 0) << needle;
        EXPECT_EQ(verdict.needleDrop, drop) << needle;
        EXPECT_EQ(verdict.reachTimeChange, change) << needle;
    }
}

TEST_F(DragRace, WellTimedShiftsWinAndCarelessOnesLose) {
    // Both winning rows lie well inside the range between the early and late angles, and the five
    // races share one running game, which also tests that a race can be set up again after
    // another.
    const struct {
        std::vector<float> shifts;
        bool wins;
    } races[] = {{{26, 26, 26, 26}, true},
                 {{51, 51, 51, 51}, true},
                 {{kAtOnce, kAtOnce, kAtOnce, kAtOnce}, false},
                 {{kEarly, kEarly, kEarly, kEarly}, false},
                 {{kLate, kLate, kLate, kLate}, false}};
    Start(R"({"IS_TIMER_DAY_ONE": 0})");
    for (const auto& [shifts, wins] : races) {
        SetUpRace();
        EXPECT_EQ(Playtest::Race(*driver, shifts), wins) << shifts.front();
    }
}

TEST_F(DragRace, TheFinishIsMetAtALowFrameRate) {
    App::Options options;
    // A frame lasts a tenth of a second here, so the car moves a long way between two checks of
    // the finish.
    options.framesPerSecond = 10;
    Begin(options);
    EXPECT_TRUE(Playtest::Race(*driver, {25, 25, 25, 25}));
}

TEST_F(DragRace, CountsDownThenJudgesShiftsUpToFifthGear) {
    Begin();
    // Drops the events of the bonus level, so that the count below covers the race alone.
    driver->TakeEventNames();
    // The first entry spells out its type because the element type of the list is deduced from it.
    for (const auto& [text, covered] : {std::pair{"3", 3}, {"2", 2}, {"1", 1}, {"GO!", 0}}) {
        // Slightly over a second per step: each text has to follow the previous one at about
        // one-second intervals.
        ASSERT_TRUE(driver->RunUntil([&] { return Race().countDownText->Text() == text; }, 1.1));
        EXPECT_EQ(LightsCovered(), covered);
        EXPECT_FALSE(driver->Find("gearUpButton")->tappable);
    }
    // Tapped as soon as GO! appears, when the needle is not yet in the window. The shift is
    // accepted but adds 2 to the reach time of the new gear.
    driver->Tap("gearUpButton");
    EXPECT_EQ(Count(driver->TakeEventNames(), "DragRaceStarted:bonus_level_1_1:"), 1);
    EXPECT_EQ(Text("flyingText"), "BAD!");
    EXPECT_EQ(Rig().currentReachTime, Rig().gearReachTimeList[1] + 2);

    // Uses the game's own judgement to pick the moment, so the test does not depend on how fast
    // the needle climbs.
    driver->RunUntil([] { return JudgeShift(Rig().rpmCursor->LocalEuler().z).perfect; }, 5);
    driver->Tap("gearUpButton");
    EXPECT_EQ(Text("flyingText"), "PERFECT!");
    EXPECT_EQ(Rig().currentReachTime, Rig().gearReachTimeList[2] - 1);

    // Two shifts are done, so two of these five taps reach fifth gear and the others must have no
    // effect.
    TapAgainAndAgain("gearUpButton");
    // Lets the last flying text disappear, so that its absence after the extra tap shows that no
    // verdict was given.
    driver->Wait(2);
    const float needle = Rig().rpmCursor->LocalEuler().z;
    driver->Tap("gearUpButton");
    EXPECT_EQ(Text("gearText"), "5");
    EXPECT_FALSE(IsVisible("flyingText"));
    EXPECT_NEAR(Rig().rpmCursor->LocalEuler().z, needle, 2);
    // The bad shifts have cost time, so the rival must lead, yet the player must have left the
    // start.
    EXPECT_GT(Race().enemyPin->AnchoredPosition().x, Race().playerPin->AnchoredPosition().x);
    EXPECT_GT(Race().playerPin->AnchoredPosition().x, Race().startPointX);
}

TEST_F(DragRace, AWinPaysHalfTheWorthOnceEvenAfterAVideoIsLeft) {
    Begin();
    const float before = Economy().GlobalMoney();
    ASSERT_TRUE(Playtest::RaceWell(*driver));
    EXPECT_EQ(Text("winMoneyText"), "$15K");
    driver->Tap("doubleRewardButton");
    // Leaving the video early pays nothing and must keep the plain prize on offer.
    driver->Tap("adLeaveButton");
    EXPECT_EQ(Economy().GlobalMoney(), before);

    TapAgainAndAgain("noThanksButton");
    EXPECT_EQ(Economy().GlobalMoney(), before + 15'000);
    Leave();
    EXPECT_TRUE(Environment::Current().fog);
    EXPECT_FALSE(Rig().engineAudioSource->IsPlaying());

    // Taken before the load, since the test needs the old cars' references to see that they are
    // gone a frame later.
    const Ref<Car> won = Race().selectedPlayerCar, rival = Race().selectedEnemyCar;
    Hub().LoadNextLevel();
    driver->RunFrame();
    EXPECT_FALSE(won || rival || Race().raceScene->IsActive());
}

TEST_F(DragRace, ATicketOrAVideoDoublesThePrizeAndWithdrawsThePlainOne) {
    Begin();
    Economy().SetAdTicket(2);
    const float before = Economy().GlobalMoney();
    ASSERT_TRUE(Playtest::RaceWell(*driver));
    // Five taps may spend only one of the two tickets.
    TapAgainAndAgain("doubleRewardButton");
    EXPECT_EQ(Economy().AdTicket(), 1);
    EXPECT_EQ(Text("winMoneyText"), "$30K");
    // The plain offer must stay away even after a pause; otherwise the player could collect both
    // prizes.
    driver->Wait(1.5);
    EXPECT_FALSE(IsVisible("noThanksButton"));
    EXPECT_EQ(Economy().GlobalMoney(), before + 30'000);
    Leave();

    // Without tickets the same button leads to a video. The total then grows by a second doubled
    // prize: 30,000 and 30,000 make 60,000.
    Economy().SetAdTicket(0);
    SetUpRace();
    EXPECT_EQ(LightsCovered(), 3);
    ASSERT_TRUE(Playtest::RaceWell(*driver));
    EXPECT_FALSE(IsVisible("nextButton"));
    driver->Tap("doubleRewardButton");
    WatchVideo();
    EXPECT_EQ(Economy().GlobalMoney(), before + 60'000);
}

TEST_F(DragRace, TheTutorialsSlowMotionEndsWithTheRaceAndNeverComesBack) {
    Begin();
    const float before = Economy().GlobalMoney();
    Until("dragTutorialHolder");
    EXPECT_EQ(Time::Scale(), 0.2f);
    // The tutorial counts as completed once it is on screen, not when the race ends, so an
    // interrupted race does not bring it back.
    EXPECT_EQ(Store().GetInt("DragTutorialCompleted"), 1);

    // The player does not shift at all, which lets the rival arrive first.
    driver->RunUntil([] { return Race().enemyCarReference->finishedRace; }, 70);
    EXPECT_FALSE(IsVisible("winMoneyText")) << "only the player's arrival ends the race";
    // Puts the slow car just short of the finish, so that it still crosses the line by driving.
    Rig().Object().SetPosition(Race().finishTransform->Position() - kForward * 10.0f);
    Until("youLoseText");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Text("winMoneyText"), "$0");
    EXPECT_FALSE(IsVisible("doubleRewardButton"));
    Leave();
    EXPECT_EQ(Economy().GlobalMoney(), before);

    SetUpRace();
    // The run must time out: within seven seconds neither the slow motion nor the tutorial may
    // return.
    EXPECT_FALSE(driver->RunUntil([&] { return Time::Scale() != 1 || IsVisible("dragTutorialHolder"); }, 7));
}

TEST_F(DragRace, ALevelLoadedDuringTheTutorialLeavesNothingBehind) {
    Begin();
    Until("dragTutorialHolder");
    // The load comes while time is slowed, so the race has no finish at which to restore the
    // normal speed.
    Hub().LoadNextLevel();
    driver->Wait(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsVisible("gearUpButton") || IsVisible("playerPin") || Race().dragCameraReference->IsActive());
}

TEST_F(DragRace, TheStripIsNotBuiltBeforeARace) {
    Start();
    EXPECT_EQ(Race().raceScene->FindDescendant("DragStrip"), nullptr);
}

}  // namespace
}  // namespace Game
