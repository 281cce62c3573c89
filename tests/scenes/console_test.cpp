/*
 * Sends text commands to the console of a running game and checks their effect on the live
 * objects. Commands go through the fixture's helpers, which prefix the text and report whether it
 * was accepted, and the checks then read the player, the level manager, the scenery or the UI
 * directly. Two tests load levels by command, to see what a new level keeps and what it must clear
 * away. The last one walks a table in which later rows build on the state left by earlier ones.
 */
#include "engine/core/screen.hpp"
#include "engine/render/environment.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "playtest/bots/drive_bot.hpp"
#include "playtest/command.hpp"
#include "scenes/run_fixture.hpp"
#include "support/vector_matchers.hpp"

namespace {

using namespace Engine;
using namespace Game;
using Testing::IsNear;

class Console : public Testing::RunTest {
protected:
    void SetUp() override { Start(); }

    // Reports refusal as false instead of failing the test, so the same helper serves commands
    // that must work and commands that must be rejected.
    bool Try(const std::string& words) { return Playtest::Execute(*driver, "console " + words)->ok; }
    void Do(std::initializer_list<const char*> lines) {
        for (const char* words : lines) EXPECT_TRUE(Try(words)) << words;
    }
    // Looked up on each call, so after a load it yields the camera of the current player's avatar,
    // not of the one before.
    static SceneObject& Camera() { return *Player().avatarReference->cameraTransform; }
};

TEST_F(Console, TheRunnersTuningOutlivesItsLevel) {
    const Vec3 defaultPosition = Camera().LocalPosition();
    // The tuning comes before the load on purpose: the checks below read it from the level that
    // was loaded afterwards.
    Do({"MovementSpeed 12.5", "HorizontalSpeed 150", "WheelRotationSensitivity 2", "xPosition 3", "yPosition 4",
        "zPosition -5", "SelectLevel 3", "LoadSelectedLevel"});
    driver->Wait(1);
    EXPECT_EQ(Hub().levelManager->currentLevelIndex, 3);
    // Packing the three speeds into one vector lets a single comparison cover them and print them
    // together on failure.
    EXPECT_EQ(Vec3(Player().movementSpeed, Player().sideMovementSpeed, Player().rotateSpeed), Vec3(12.5f, 150, 2));
    EXPECT_THAT(Camera().LocalPosition(), IsNear(Vec3(3, 4, -5)));
    // Moving the camera must not turn it off its subject: its forward axis has to match the unit
    // vector from the camera to the wheel within 0.01.
    const Vec3 toWheel = Player().avatarReference->wheelParent->Position() - Camera().Position();
    EXPECT_THAT(Camera().Forward(), IsNear(glm::normalize(toWheel), 0.01f));

    Do({"ResetCamera", "SelectBonusLevel 6", "LoadSelectedBonusLevel"});
    driver->Wait(1);
    EXPECT_TRUE(Hub().levelManager->isBonusLevel);
    // The two selectors count differently: bonus level 6 becomes index 5, whereas level 3 above
    // became index 3.
    EXPECT_EQ(Hub().levelManager->selectedBonusLevelIndex, 5);
    EXPECT_THAT(Camera().LocalPosition(), IsNear(defaultPosition));
}

TEST_F(Console, ALevelLoadedAsTheFinishBlacksOutIsPlayedAsAnyOther) {
    UIManager& ui = *Hub().uiManager;
    const WidgetGroup& cover = *ui.blackOutCanvas;
    // The load, the moment it comes, and the button at the end of the road that it loads.
    const std::tuple<const char*, std::function<bool()>, const char*> cases[] = {
        {"LoadSelectedLevel", [&] { return ui.IsInvoking(&UIManager::LateActivateBlackOut); }, "sellButton"},
        {"LoadSelectedBonusLevel", [&] { return cover.alpha > 0 && cover.alpha < 1; }, "raceButton"},
    };
    // The captured moments differ: the first is a blackout still waiting to be invoked, the second
    // a cover caught halfway through its fade.
    for (const auto& [load, moment, endOfRoad] : cases) {
        LoadRoad(R"("20: pair", "20: pair")");
        Playtest::Drive(*driver, Playtest::Line::Straight);
        ASSERT_TRUE(driver->RunUntil(moment, 30)) << load;
        EXPECT_TRUE(Try(load)) << load;
        // Two seconds give anything left pending by the old level time to show up on the new one.
        driver->Wait(2);
        EXPECT_EQ(cover.alpha, 0) << load;
        EXPECT_FALSE(cover.blocksTouches) << load;
        EXPECT_FALSE(driver->Find("sellButton")) << load;

        Playtest::Drive(*driver, Playtest::Line::Straight);
        EXPECT_TRUE(driver->RunUntil([&] { return driver->Find(endOfRoad).has_value(); }, 30)) << load;
        // A regular level ends with a sale, which has to be completed before the next case loads
        // its road. The bonus level ends at the race button and skips this.
        if (driver->Find("sellButton")) {
            driver->Tap("sellButton");
            driver->Tap("spinNoThanksButton");
        }
    }
}

TEST_F(Console, TheOtherBindingsActOnTheLiveGame) {
    const Environment& scenery = Environment::Current();
    const Color top = scenery.sky->topColor, fog = scenery.fogColor;
    const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    // Rows run in order on one game. Portrait is tried from landscape, the colour reset follows
    // the colour changes, and the worth adds up: 5,000, then 15,000, 65,000 and 165,000.
    // ClearGameData comes last because it empties the store and asks for a restart.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"GoLandScape", [] { return Service<Screen>().width == 960; }},
        {"GoPortrait", [] { return Service<Screen>().width == 540; }},
        {"UIAlpha 0", [&] { return !driver->Find("levelText"); }},
        {"TimeScale 0.5", [] { return Time::Scale() == 0.5f; }},
        {"SkyboxTopColor \"#ff0000\"", [&] { return scenery.sky->topColor == red; }},
        {"SkyboxMidColor [0, 1, 0]", [&] { return scenery.sky->middleColor == green; }},
        {"SkyboxBottomColor [0, 0, 1, 1]", [&] { return scenery.sky->bottomColor == blue; }},
        {"FogColor [1, 0, 0]", [&] { return scenery.fogColor == red; }},
        {"ResetToDefaultColor", [&] { return scenery.sky->topColor == top && scenery.fogColor == fog; }},
        {"CloudsEnabled false", [] { return !Hub().clouds->IsActive(); }},
        {"InstantReward true", [] { return Hub().adManager->instantReward; }},
        {"DisableInter true", [] { return Hub().adManager->interDisabled; }},
        {"DisableBanner true", [] { return Hub().adManager->bannerDisabled; }},
        {"Add100M", [] { return Hub().economyManager->GlobalMoney() > 100e6f; }},
        {"DisablePriceTag false", [] { return !Player().priceTagObject->IsActive(); }},
        {"ValueAdd_5K", [] { return Player().totalWorth == 5'000; }},
        {"ValueAdd_10K", [] { return Player().totalWorth == 15'000; }},
        {"ValueAdd_50K", [] { return Player().totalWorth == 65'000; }},
        {"ValueAdd_100K", [] { return Player().totalWorth == 165'000; }},
        {"ClearGameData", [] { return Store().All().empty() && Runtime::Current().RestartRequested(); }},
    };
    for (const auto& [words, holds] : cases) {
        // A condition that already held would prove nothing about the command, so it must be false
        // beforehand.
        EXPECT_FALSE(holds()) << "before " << words;
        EXPECT_TRUE(Try(words) && holds()) << words;
    }
    // One refusal of each sort: an unknown name, a number that is not accepted, a wrong type, a
    // colour given as a word, and an argument too many.
    for (const char* words : {"Nothing", "TimeScale 3", "TimeScale true", "FogColor \"red\"", "Add100M 2"}) {
        EXPECT_FALSE(Try(words)) << words;
    }
}

}  // namespace
