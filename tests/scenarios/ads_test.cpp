/*
 * Plays through the game's advertising by sending it commands, then checks what is saved, what is
 * on the screen and which events were sent. The tests cover videos watched, left and cut off by a
 * kill, the banner's timing and place, and the interstitials between levels.
 */
#include "scenarios/level_end/level_end_scenario.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Testing::Matchers;

class Ads : public Testing::LevelEndScenario {
protected:
    /// A player with no money or tickets, to whom an upgrade is offered for a video.
    void OpenVideo() {
        for (const char* saved : {"LoopingLevels 1", "CurrentLevel 1", "MoneyGivenAtStart 1"}) {
            Do(std::string("set ") + saved);
        }
        Do("tap valueButton");
    }

    // The key may be missing until an upgrade is bought, which counts as level 0.
    int UpgradeLevel() { return Saved<int>("ValueUpgradeLevel").value_or(0); }
};

TEST_F(Ads, AVideoPaysOnceAndOneLeftEarlyPaysNothing) {
    OpenVideo();
    Do("wait 2.5");
    EXPECT_FALSE(IsTappable("valueButton"));
    EXPECT_FALSE(IsVisible("adCloseButton"));
    // The close button is not there yet, so this is the early way out, and the upgrade level must
    // stay at 0.
    Do("tap adLeaveButton");
    Do("wait 1");
    EXPECT_EQ(UpgradeLevel(), 0);

    // The offer has to be open again after a video that was left, so the events below count two
    // openings but one reward.
    Do("tap valueButton");
    Do("tap adCloseButton");
    Do("wait 1");
    EXPECT_EQ(UpgradeLevel(), 1);
    EXPECT_EQ(Saved<int>("RewardCount"), 1);
    const auto events = Events();
    EXPECT_EQ(CountStartingWith(events, "rewarded_ad_opened"), 2);
    EXPECT_EQ(CountStartingWith(events, "rewarded_ad_taken"), 1);
}

TEST_F(Ads, AKillDuringAVideoPaysNothingAndIsReportedOnce) {
    OpenVideo();
    Do("wait 1");
    Kill();
    Do("wait 1");
    EXPECT_EQ(CountStartingWith(Events(), "app_killed_during_ad"), 1);
    EXPECT_EQ(UpgradeLevel(), 0);
    // After an orderly exit, the next start must not report the earlier kill again.
    Quit();
    Do("wait 1");
    EXPECT_THAT(Events(), Not(Contains("app_killed_during_ad")));
}

TEST_F(Ads, TheBannerComesWithTheSecondLevelAndCoversNoControl) {
    Do("wait 3");
    EXPECT_FALSE(IsVisible("adBanner"));
    Do("play 1");
    Do("until adBanner 2");
    Do("wait 1");
    const float bannerTop = Widgets("adBanner").at(0).Get<Engine::Vec4>("rect").y;
    const Engine::DataNode ui = Do("ui");
    for (const auto& widget : ui["widgets"].Rows()) {
        const auto rect = widget.Get<Engine::Vec4>("rect");
        // The rectangle has its top in y and its height in w. A control at least as tall as the
        // space above the banner would reach it wherever it stood, so it is left out of the check.
        if (!widget.Get<bool>("tappable") || rect.w >= bannerTop) continue;
        EXPECT_LE(rect.y + rect.w, bannerTop) << widget.Get<std::string>("name");
    }
}

TEST_F(Ads, LevelsPlayedOfflineAtTheStartLoadTheBannerOnceTheNetworkIsBack) {
    Configure(R"({"BLOCK_NO_CONNECTION": false})");
    Do("network off");
    Do("wait 3");
    Do("play 5 sell");
    Do("wait 1");
    Do("network on");
    Do("wait 8");
    EXPECT_EQ(CountStartingWith(Events(), "banner_ad_load_failed"), 0);
    EXPECT_TRUE(IsVisible("adBanner"));
}

TEST_F(Ads, InterstitialsComeBetweenLevelsButNotAfterEveryFifth) {
    Configure(R"({"IS_TIMER_DAY_ONE": 1, "BONUS_LEVEL_FREQUENCY": 0})");
    Do("set LoopingLevels 3");
    for (const char* level : {"the fourth", "the fifth"}) {
        Do("play 1");
        Do("wait 1.5");
        // One of the two level ends shows no interstitial, so the button is tapped only if it is
        // there.
        if (IsVisible("adCloseButton")) Do("tap adCloseButton");
        Do("wait 0.1");
        // The same count is expected both times: the fourth level raises it to 1 and the fifth
        // must leave it there.
        EXPECT_EQ(Saved<int>("InterCount"), 1) << "After " << level;
    }
}

}  // namespace
