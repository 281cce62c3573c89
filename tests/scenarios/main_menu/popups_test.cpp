/*
 * Checks the panels that open by themselves on the main menu. RateUs follows how many loads lie
 * between two requests for a rating, and TicketTutorial follows a gift ticket from its claim to
 * the upgrade it pays for. The last test makes several panels due at once and expects them one
 * after another.
 */
#include "scenarios/main_menu/menu_scenario.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Testing::Matchers;

class RateUs : public Testing::MenuScenario {
protected:
    /// Loads that many levels, answers "later", and lists the loads, from 1, at which the panel opened.
    std::vector<int> LoadsThatAsk(int loads) {
        std::vector<int> asked;
        for (int load = 1; load <= loads; ++load) {
            // The cadence counts loads and not distinct levels, so the same index serves each
            // time.
            LoadLevel(1);
            if (!IsVisible("ratingPanel")) continue;
            asked.push_back(load);
            Do("tap laterButton");
        }
        return asked;
    }
};

TEST_F(RateUs, KeepsItsCadenceUntilTheGameIsRated) {
    Begin();
    // The second request comes seven loads after the first was put off.
    EXPECT_THAT(LoadsThatAsk(10), ElementsAre(3, 10));
    Quit();
    EXPECT_THAT(LoadsThatAsk(1), IsEmpty());
    LoadLevel(1);
    EXPECT_FALSE(IsTappable("rateButton"));
    Do("tap starButton 2");
    // Buttons are counted from 0, so the one at index 2 is the third star and lights three.
    EXPECT_EQ(Widgets("stars").size(), 3u);
    Run("tap rateButton; until thankYouText 2; tap closeButton");
    EXPECT_THAT(LoadsThatAsk(2), IsEmpty());
    Quit();
    EXPECT_THAT(LoadsThatAsk(2), IsEmpty());
}

TEST_F(RateUs, ADelayOfZeroIsNeverAndANegativeOneIsAlways) {
    Begin(R"({"RATING_LAUNCH_FIRST_LEVEL_DELAY": -1, "RATING_NEXT_LEVEL_DELAY": 0})");
    // The -1 asks at the first load, and the 0 then rules out another request.
    EXPECT_THAT(LoadsThatAsk(3), ElementsAre(1));
}

class TicketTutorial : public Testing::MenuScenario {
protected:
    /// Neither upgrade can be paid for.
    void BeginPoor(std::string_view remoteValues = R"({"SKIPIT_INTRODUCTION_ENABLED": true})") {
        Begin(remoteValues);
        // At these levels both upgrades cost more than the starting money, so only a ticket can
        // buy one.
        Run("set ValueUpgradeLevel 20; set ResellerUpgradeLevel 20");
    }

    // Touches the screen away from the buttons and takes the loss of the settings button as the
    // sign of a run. When it returns true the menu is gone, so a test calls it last.
    bool TouchStartsARun() {
        Run("down 0.5 0.6; up; wait 0.1");
        return !IsVisible("settingsButton");
    }
};

TEST_F(TicketTutorial, GivesOneTicketHasItSpentAndNeverReturns) {
    BeginPoor();
    Run("set LoopingLevels 4; set CurrentLevel 4; until valueTutorialArrow");
    EXPECT_FALSE(IsVisible("claimGiftButton"));
    // Goes from 4 straight to 6, as the level at index 5 would bring the bonus offer.
    LoadLevel(6);
    EXPECT_FALSE(TouchStartsARun());

    // The gift wasn't claimed before this quit, so the next start has to offer it again.
    Quit();
    Run("tap claimGiftButton; wait 0.6");
    EXPECT_EQ(Tickets(), 1);
    // Until the ticket is spent, neither another menu button nor a touch may lead away.
    EXPECT_FALSE(IsTappable("freeRewardButton") || TouchStartsARun());
    Do("tap resellerButton");
    EXPECT_EQ(Tickets(), 0);
    EXPECT_FALSE(IsVisible("valueTutorialArrow") || IsVisible("skipItBlockerPanel"));
    EXPECT_TRUE(TouchStartsARun());

    Quit();
    Do("until valueButton");
    EXPECT_FALSE(IsVisible("claimGiftButton") || IsVisible("valueTutorialArrow"));
}

TEST_F(TicketTutorial, ComesOnTheFirstLevelsOfALaterLoopThroughTheLevels) {
    BeginPoor();
    Run("set LoopingLevels 75; set CurrentLevel 0; until valueTutorialArrow");
    EXPECT_TRUE(Try("until claimGiftButton 3"));
}

TEST_F(TicketTutorial, IsAbsentWhileItIsSwitchedOff) {
    BeginPoor("{}");
    Run("set CurrentLevel 6; until valueButton");
    EXPECT_FALSE(IsVisible("valueTutorialArrow"));
    EXPECT_TRUE(TouchStartsARun());
}

TEST_F(TicketTutorial, PanelsDueAtOnceTakeTurnsAndABonusLevelPutsTheGiftOff) {
    BeginPoor(R"({"SKIPIT_INTRODUCTION_ENABLED": true, "ENABLE_DAILY_MISSION": true})");
    // LoadLevel adds one and makes it 4, the count at which RateUs sees its first panel: 1 from
    // Begin plus three loads.
    Do("set LoopingLevels 3");
    LoadLevel(5);
    const std::pair<const char*, const char*> turns[] = {{"ratingPanel", "laterButton"},
                                                         {"dailyMissionOnboardingPanel", "goSeeButton"},
                                                         {"dailyMissionPanel", "closeButton"},
                                                         {"bonusLevelPanel", "freeBonusLevelButton"}};
    for (const auto& [panel, answer] : turns) {
        EXPECT_TRUE(IsVisible(panel)) << panel;
        // A single ribbon shows that no second panel is open behind the first.
        EXPECT_EQ(Widgets("ribbon").size(), 1u) << panel;
        Run(fmt::format("tap {}; wait 0.3", answer));
    }
    // A bonus level has no upgrade buttons to spend the ticket on.
    EXPECT_FALSE(IsVisible("claimGiftButton"));
    // Playing on past the bonus level must still complete the introduction and leave no blocker
    // behind.
    Do("play 1 sell");
    EXPECT_EQ(Saved<int>("AlreadyIntroducedSkipit"), 1);
    EXPECT_FALSE(IsVisible("skipItBlockerPanel"));
}

}  // namespace
