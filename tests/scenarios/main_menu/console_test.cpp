/*
 * Checks two console commands by their lasting effects. The banner's presence is read from the
 * height of the menu, and a cleared save from the stored values and from what the next start
 * shows.
 */
#include "scenarios/main_menu/menu_scenario.hpp"

namespace {

using ConsoleCommand = Testing::MenuScenario;

TEST_F(ConsoleCommand, ADisabledBannerStaysAwayThroughLevelLoads) {
    Begin(R"({"BN_PRELOAD_LEVEL": 1, "BN_SHOW_LEVEL": 2})");
    // A lambda, because the rectangle has to be read anew after each change of layout.
    const auto menuBottom = [this] { return Widgets("upgradeCanvas").at(0).Get<Engine::Vec4>("rect").y; };
    Run("console DisableBanner true; wait 3");
    const float withoutBanner = menuBottom();
    LoadLevel(2);
    Do("wait 1");
    EXPECT_EQ(menuBottom(), withoutBanner);
    Run("console DisableBanner false; wait 1");
    EXPECT_LT(menuBottom(), withoutBanner);
}

TEST_F(ConsoleCommand, ClearingTheDataLeavesAFreshInstall) {
    Begin();
    Run("console Add100M; console ClearGameData");
    Quit();
    // Read between the quit and the next start, as quitting must not write the exit time back.
    EXPECT_THAT(Do("store")["values"].Keys(), ::testing::Not(::testing::Contains("LastExitTime")));
    Do("until levelText");
    EXPECT_EQ(Text("levelText"), "LEVEL 1");
    EXPECT_EQ(Money(), 5000);
}

}  // namespace
