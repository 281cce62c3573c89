/*
 * Checks the offer of a bonus level that comes up on the main menu: when it appears, which buttons
 * it shows and what each of them costs. A test prepares saved and remote values, moves to a level
 * with LoadLevel and reads the buttons that are up as one string from Choices. HasBegun then tells
 * from the events whether a bonus level has really started.
 */
#include "engine/text/strings.hpp"
#include "scenarios/main_menu/menu_scenario.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Testing::Matchers;

class BonusOffer : public Testing::MenuScenario {
protected:
    // Marks the free offer as already made, so that the offer at level 5 asks for a video or a
    // ticket. The values are set after Begin, which prepares the rest of the save.
    void BeginAfterTheFreeOne(std::string_view remoteValues = "{}") {
        Begin(remoteValues);
        Run("set AlreadyRated 1; set FirstTimeBonusLevelOffered 1");
    }

    /// The buttons of the offer that are up, by their first words.
    std::string Choices() {
        // The words come in the order of this table, whatever the layout on screen. Trim drops the
        // last space, so two visible buttons give "video decline" and none gives "".
        std::string choices;
        for (const auto& [name, word] : {std::pair{"freeBonusLevelButton", "free "},
                                         {"bonusLevelButton", "video "},
                                         {"bonusLevelButtonWithTicket", "ticket "},
                                         {"noThanksButton", "decline "}}) {
            if (IsVisible(name)) choices += word;
        }
        return std::string(Engine::Trim(choices));
    }

    bool HasBegun() {
        Do("wait 0.3");
        return std::ranges::any_of(Events(),
                                   [](const auto& name) { return name.starts_with("BonusLevelStarted:bonus_level_"); });
    }
};

TEST_F(BonusOffer, IsFreeOnceAtEveryFifthLevelAndLeavesTheCountersAlone) {
    Begin();
    Run("set AlreadyRated 1; until valueButton");
    LoadLevel(4);
    EXPECT_EQ(Choices(), "");
    LoadLevel(5);
    EXPECT_EQ(Choices(), "free");
    EXPECT_THAT(Events(), Contains(StartsWith("FreeBonusLevelOffered:")));
    Do("tap freeBonusLevelButton");
    EXPECT_TRUE(HasBegun());
    EXPECT_FALSE(IsVisible("valueButton"));
    // The bonus level adds nothing: Begin saves LoopingLevels as 1, and the two LoadLevel calls
    // bring it to 3.
    EXPECT_EQ(Saved<int>("CurrentLevel"), 5);
    EXPECT_EQ(Saved<int>("LoopingLevels"), 3);

    // The last level is followed by an offer, though the list then starts again.
    LoadLevel(75);
    // The free offer was used up at level 5, so this one has its price.
    EXPECT_EQ(Choices(), "video decline");
    EXPECT_EQ(Saved<int>("CurrentLevel"), 0);
}

TEST_F(BonusOffer, TakesAWholeVideoAndShowsTheWayOutAfterItsDelay) {
    BeginAfterTheFreeOne(R"({"BONUS_LEVEL_SKIPBUTTON": 2})");
    Do("until valueButton");
    LoadLevel(5);
    EXPECT_EQ(Choices(), "video");
    // Two seconds are enough for the way out to appear. Leaving the ad early must neither start
    // the level nor take the offer away.
    Run("wait 2; tap bonusLevelButton; tap adLeaveButton");
    EXPECT_FALSE(HasBegun());
    EXPECT_EQ(Choices(), "video decline");
    Do("tap bonusLevelButton");
    WatchVideo();
    EXPECT_TRUE(HasBegun());
    EXPECT_EQ(Choices(), "");
}

TEST_F(BonusOffer, AWaitOfMoreThanAMinuteBeforeTheWayOutIsLoggedAndCutToAMinute) {
    expectErrors = true;
    for (const int seconds : {90, 2147483647}) {
        SCOPED_TRACE(seconds);
        BeginAfterTheFreeOne(fmt::format(R"({{"BONUS_LEVEL_SKIPBUTTON": {}}})", seconds));
        Do("until valueButton");
        LoadLevel(5);
        // LoadLevel has already waited 0.3 seconds, so this makes 59.8, just short of the minute,
        // and the next wait makes 60.8.
        Do("wait 59.5");
        EXPECT_EQ(Choices(), "video");
        Do("wait 1");
        EXPECT_EQ(Choices(), "video decline");
        EXPECT_THAT(LogText(), HasSubstr(fmt::format("error: BONUS_LEVEL_SKIPBUTTON is {},", seconds)));
        // The next pass needs a fresh start to take up its own remote value.
        Quit();
    }
}

TEST_F(BonusOffer, TakesOneTicketInPlaceOfTheVideo) {
    BeginAfterTheFreeOne();
    Run("set AdTicket 2; until valueButton");
    LoadLevel(5);
    EXPECT_EQ(Choices(), "ticket");
    Do("tap bonusLevelButtonWithTicket");
    EXPECT_TRUE(HasBegun());
    EXPECT_EQ(Tickets(), 1);
}

TEST_F(BonusOffer, CanAlwaysBeDeclinedWhenTheFirstIsNotFree) {
    Begin(R"({"FIRST_TIME_FREE_BONUS_LEVEL": false, "BONUS_LEVEL_FREQUENCY": -1})");
    Run("set AlreadyRated 1; set AdTicket 1; until valueButton");
    LoadLevel(2);
    EXPECT_EQ(Choices(), "ticket decline");
    Do("tap noThanksButton");
    EXPECT_FALSE(HasBegun());
    EXPECT_TRUE(IsTappable("valueButton"));
}

}  // namespace
