/*
 * Checks the timing and clean-up of the decorative effects of the UI. The first tests run bursts
 * and the bonus offer in the whole game and look at them after chosen waits, also across a level
 * load or an overlapping burst. The idle effects run on a bare canvas with widgets made by the
 * test, and the round picture is computed without any game at all.
 */
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ui/effects/candy_burst.hpp"
#include "game/ui/effects/idle_effects.hpp"
#include "game/ui/effects/make_round.hpp"
#include "game/ui/effects/random_video_selector.hpp"
#include "game/ui/ui_manager.hpp"
#include "scenes/screen_fixture.hpp"

namespace Game {
namespace {

class Bursts : public Testing::ScreenTest {
protected:
    static int Shown(const CandyBurst& burst) {
        // Counts the pieces active now; a burst keeps its pieces in the list and switches them on
        // and off.
        return static_cast<int>(
            std::ranges::count_if(burst.candies, [](const auto& candy) { return candy->IsActive(); }));
    }
};

TEST_F(Bursts, PiecesScatterThenFlyToTheirCounterEvenOverALevelLoad) {
    Start();
    CandyBurst& burst = *Hub().uiManager->candyBurstObject;
    EXPECT_FALSE(burst.Object().IsActive());
    Hub().uiManager->BurstMoney();
    driver->Wait(0.75);
    EXPECT_EQ(Shown(burst), 15);

    // The load falls in the middle of the flight. At 1.2 seconds the first piece must have ended
    // near the money counter, and at 1.7 the whole burst must be off.
    Hub().LoadNextLevel();
    driver->Wait(0.45);
    EXPECT_FALSE(burst.candies.front()->IsActive());
    EXPECT_LT(glm::distance(burst.candies.front()->Position(), Hub().uiManager->moneyText->Object().Position()), 100);
    driver->Wait(0.5);
    EXPECT_FALSE(burst.Object().IsActive());
}

TEST_F(Bursts, AtMostThirtyComeAndAnEarlierBurstDoesNotCutALaterOneShort) {
    Start();
    CandyBurst& burst = *Hub().uiManager->candyBurstObjectTicket;
    Hub().uiManager->BurstTicket(50);
    EXPECT_TRUE(driver->RunUntil([&] { return Shown(burst) == 30; }, 2));
    EXPECT_TRUE(driver->RunUntil([&] { return !burst.Object().IsActive(); }, 2));

    // The new burst begins right after the old one hides. Any delayed step left over from the old
    // one would raise this count above one.
    Hub().uiManager->BurstTicket(1);
    EXPECT_EQ(Shown(burst), 1) << "the late pieces of the burst before are gone";
    driver->Wait(0.7);
    // Starts while the single piece is under way. At the check, 1.4 seconds after that piece set
    // off, its ending must not have hidden the newer burst.
    Hub().uiManager->BurstTicket();
    driver->Wait(0.7);
    EXPECT_GT(Shown(burst), 10);
}

using BonusPreview = Testing::ScreenTest;

TEST_F(BonusPreview, TheFlightsTakeTurnsAndAreFilmedOnlyWhileTheOfferIsUp) {
    Start(R"({"BONUS_LEVEL_GIF": true, "FIRST_TIME_FREE_BONUS_LEVEL": false})");
    const auto filming = [] {
        // A camera with a target draws into a picture instead of the screen, so this counts the
        // flights being filmed.
        return std::ranges::count_if(Camera::All(), [](auto camera) { return !!camera->target; });
    };
    LevelManager& levels = *Hub().levelManager;
    // The choice advances before it is shown: the first offer gives 1, then 2, then it wraps round
    // to 0.
    for (const int next : {1, 2, 0}) {
        EXPECT_EQ(filming(), 0);
        levels.ShowBonusLevelPanel();
        driver->Wait(0.5);
        EXPECT_EQ(filming(), 1);
        EXPECT_EQ(levels.videoSelector->selectedVideoIndex, next);
        EXPECT_FALSE(IsVisible("staticImageObject"));
        driver->Tap("noThanksButton");
    }
    // One more frame lets the removal of the last flight take effect before the scene is searched.
    driver->RunFrame();
    EXPECT_EQ(Service<Scene>().Root().FindDescendant("FlightSet"), nullptr);
}

using IdleEffects = Testing::EngineTest;

TEST_F(IdleEffects, KeepTheirTimingsAndStartAfreshWhenShownAgain) {
    // The card starts hidden so that the effects get their settings before they are first shown.
    Widget& card = AddCanvas("canvas").AddWidget("card").Hidden();
    Widget& streak = card.AddWidget("streak").At(0, 7);
    auto& shine = card.Object().Add<ShineEffect>();
    shine.shineEffectTarget = streak;
    shine.shineStartX = -50;
    shine.shineEndX = 50;
    card.Object().Add<ButtonPulse>().initialScale = Vec3(2);
    card.Object().Add<SunRotate>();
    RunFrames();

    card.SetActive(true);
    RunSeconds(0.7);
    EXPECT_NEAR(streak.AnchoredPosition().x, 50, 1);
    RunSeconds(0.3);
    // The pulse scales relative to the initial scale: after one second 2 has grown by a tenth to
    // 2.2.
    EXPECT_NEAR(card.Object().LocalScale().x, 2.2f, 0.01f);
    EXPECT_NEAR(card.Object().LocalEuler().z, 10, 0.5f);
    RunSeconds(0.8);
    EXPECT_NEAR(streak.AnchoredPosition().x, -50, 0.01f);

    // Stops partway through a cycle, so that the start values found after showing the card again
    // can only come from a reset.
    RunSeconds(0.5);
    card.SetActive(false);
    card.SetActive(true);
    EXPECT_EQ(streak.AnchoredPosition(), Vec2(-50, 7));
    EXPECT_EQ(card.Object().LocalScale().x, 2);
}

TEST(RoundPictures, KeepTheInscribedCircleWithItsBoundary) {
    const TexturePtr square = Texture::FromImage(Image(4, 4, {9, 9, 9, 255}));
    // A pixel stays when (x-2)² + (y-2)² is at most 4, with the drawing's first line at y = 3. At
    // y = 0 only x = 2 fits, giving "..#."; at y = 2 even x = 0 lies on the boundary and is kept.
    const TexturePtr round = MakeRound::CalculateTexture(4, 4, 2, 2, 2, *square);
    std::string drawing;
    for (const Pixel& pixel : round->GetImage().Pixels()) drawing += pixel == Pixel{} ? '.' : '#';
    EXPECT_EQ(drawing,
              ".###"
              "####"
              ".###"
              "..#.");
}

}  // namespace
}  // namespace Game
