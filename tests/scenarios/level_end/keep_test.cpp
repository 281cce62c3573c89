/*
 * Drives to a won car, keeps it and follows what that sets off: the saved car list and net worth,
 * the walk around the showroom, the tutorial of the first keep and the offer to keep a car
 * although the showroom is full. Remote values are configured before the game starts, DriveToCar
 * leads to the choice, and the save is then read through helpers such as CarsOwned and
 * KeptCarWorth. Several tests end the game with Quit or Kill and drive again, to see what the next
 * start makes of the save.
 */
#include "engine/text/strings.hpp"
#include "scenarios/level_end/level_end_scenario.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Testing::Matchers;

class Keeping : public Testing::LevelEndScenario {
protected:
    int CarsOwned() {
        // A car is stored as five numbers with four ";" between them, so "0;-999;-1;-1;-1" counts
        // as 4 / 4 = 1 car. A list that isn't saved yet counts as 0.
        return static_cast<int>(std::ranges::count(Saved<std::string>("CarList").value_or(""), ';')) / 4;
    }
    /// What the one kept car is worth in the showroom: its model's price, doubled by a coating.
    float KeptCarWorth() {
        // The first car follows the first "|". Its first number is a row of the price table and
        // its second the coating, where 6 or more doubles the price: a car that begins with
        // "0;-999" is worth the plain price of row 0. There must be a saved list with a car in it,
        // as value() and at() throw otherwise.
        const auto car = Engine::Split(Engine::Split(Saved<std::string>("CarList").value(), '|').at(1), ';');
        const float price = Engine::DataNode::Load("cars/cars.json").Rows().at(std::stoi(car[0])).Get<float>("price");
        return std::stoi(car[1]) >= 6 ? 2 * price : price;
    }
};

TEST_F(Keeping, AKeptCarIsSavedOnceAndTheWalkAroundBeginsByItself) {
    DriveToCar();
    const float money = Money();
    Hammer("keepButton");
    Do("until showroomExitButton 10");
    EXPECT_EQ(CarsOwned(), 1);
    EXPECT_EQ(Saved<float>("NetWorth"), KeptCarWorth());
    EXPECT_EQ(Money(), money);
    EXPECT_THAT(Events(), Contains("ForcedWalkaround_AB:level_1"));

    Do("tap showroomExitButton");
    Do("play 0");
    // The walk is forced once: after the exit and this wait the showroom must not have opened
    // again.
    Do("wait 2");
    EXPECT_FALSE(IsVisible("showroomExitButton"));
}

TEST_F(Keeping, ACarIsOwnedFromTheMomentItsWorthIsCounted) {
    DriveToCar();
    Do("tap keepButton");
    // The game ends right after the tap, so the car and the net worth must both be in the save by
    // then.
    Kill();
    EXPECT_EQ(CarsOwned(), 1);
    EXPECT_EQ(Saved<float>("NetWorth"), KeptCarWorth());
}

TEST_F(Keeping, TheTutorialAllowsOnlyKeepingAndWalkingAround) {
    Configure(R"({"ENABLE_NEW_FTUE": true, "FORCE_SHOWROOM_AFTER_KEEPING": false})");
    DriveToCar();
    EXPECT_FALSE(IsTappable("sellButton"));
    EXPECT_TRUE(IsVisible("tutorialAnimatedArrowOnKeepButton"));
    Do("tap keepButton");
    Do("until walkAroundButton 10");
    EXPECT_FALSE(IsTappable("nextLevelButton"));
    EXPECT_TRUE(IsVisible("tutorialAnimatedArrowOnWalkAroundButton"));
    Do("tap walkAroundButton");
    Quit();

    // With the list emptied the player owns no car again, yet selling is allowed: the end of the
    // tutorial is remembered apart from the cars.
    Do("set CarList null");
    DriveToCar();
    EXPECT_TRUE(IsTappable("sellButton"));
}

/// A way out of the showroom that the first keep leads into, and the remote values of the road there.
struct WayOut {
    const char* name;
    const char* remoteValues;
    /// Commands with ";" between them, from the tap on the keep button.
    const char* commands;
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

// Both sets of values turn the tutorial on; they differ in whether the walk around the showroom is
// offered by a button after the keep or begins without asking.
constexpr const char* kOffered = R"({"ENABLE_NEW_FTUE": true, "FORCE_SHOWROOM_AFTER_KEEPING": false})";
constexpr const char* kForced = R"({"ENABLE_NEW_FTUE": true, "FORCE_SHOWROOM_AFTER_KEEPING": true})";

const WayOut kWaysOut[] = {
    {"WalkingAround", kOffered, "until walkAroundButton 10; tap walkAroundButton; tap showroomExitButton"},
    {"ExitBesideTheOffer", kOffered, "until walkAroundButton 10; wait 1; tap showroomExitButton"},
    {"EscapeBesideTheOffer", kOffered, "until walkAroundButton 10; wait 1; walk Exit"},
    {"PodiumBesideTheOffer", kOffered, "until walkAroundButton 10; walk Podium 0; tap showroomExitButton"},
    {"ExitAfterTheLeaderboard",
     R"({"ENABLE_NEW_FTUE": true, "FORCE_SHOWROOM_AFTER_KEEPING": false, "ENABLE_LEADERBOARD": true})",
     "tap noThanksButton; until walkAroundButton 10; wait 1; tap showroomExitButton"},
    {"ExitAfterThePaintChoice",
     R"({"ENABLE_NEW_FTUE": true, "FORCE_SHOWROOM_AFTER_KEEPING": false, "RV_CARSKINCHOICE_ENABLED": true})",
     "tap chooseButton 1; until walkAroundButton 10; tap walkAroundButton; tap showroomExitButton"},
    {"ForcedExit", kForced, "until showroomExitButton 10; tap showroomExitButton"},
    {"ForcedEscape", kForced, "until showroomExitButton 10; walk Exit"},
};

class LeavingTheFirstKeep : public Keeping, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LeavingTheFirstKeep, EndsTheTutorialSoThatTheNextCarCanBeSold) {
    Configure(GetParam().remoteValues);
    DriveToCar();
    // Shows that the tutorial is on before the keep; without this, the last two checks would pass
    // even if it had not started.
    EXPECT_FALSE(IsTappable("sellButton"));
    Do("tap keepButton");
    Run(GetParam().commands);
    Do("wait 3");
    EXPECT_EQ(Saved<int>("FirstTimeKeepTutorialCompleted"), 1);

    DriveToCar();
    EXPECT_TRUE(IsTappable("sellButton"));
    EXPECT_FALSE(IsVisible("tutorialAnimatedArrowOnKeepButton"));
}

// The names become part of the test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, LeavingTheFirstKeep, ::testing::ValuesIn(kWaysOut),
                         [](const auto& info) { return std::string(info.param.name); });

// The showroom is left by ending the game as well: the next start has no tutorial to finish, and so ends it.
TEST_F(Keeping, AQuitBesideTheWalkAroundOfferEndsTheTutorial) {
    Configure(kOffered);
    DriveToCar();
    Do("tap keepButton");
    Do("until walkAroundButton 10");
    Quit();

    DriveToCar();
    EXPECT_TRUE(IsTappable("sellButton"));
    EXPECT_FALSE(IsVisible("tutorialAnimatedArrowOnKeepButton"));
}

TEST_F(Keeping, AKillBeforeTheForcedWalkAroundEndsTheTutorial) {
    Configure(kForced);
    DriveToCar();
    Do("tap keepButton");
    // Comes before the showroom is up, so there has been no exit to finish the tutorial, and the
    // next start has to do it.
    Kill();

    DriveToCar();
    EXPECT_TRUE(IsTappable("sellButton"));
}

TEST_F(Keeping, AVisitFromTheMainMenuLeavesTheTutorialToTheFirstKeep) {
    Configure(kOffered);
    // The second level, with a car kept while the tutorial was off: the first level has no main menu.
    Run("set LoopingLevels 1; set CurrentLevel 1");
    // Sent through Do, since Run would split the command at the list's own ";".
    Do(R"(set CarList "Aw8=|0;-999;-1;-1;-1")");
    Run("tap showroomButton; until showroomExitButton 3; tap showroomExitButton; wait 1");
    DriveToCar();
    EXPECT_FALSE(IsTappable("sellButton"));
    EXPECT_TRUE(IsVisible("tutorialAnimatedArrowOnKeepButton"));
}

TEST_F(Keeping, TheWalkAroundOfferMakesWayForAPodium) {
    Configure(R"({"FORCE_SHOWROOM_AFTER_KEEPING": false})");
    DriveToCar();
    Do("tap keepButton");
    Do("until nextLevelButton 10");
    Do("walk Podium 0");
    Do("until viewCarButton 1");
    EXPECT_FALSE(IsVisible("nextLevelButton"));
}

TEST_F(Keeping, AForcedWalkAroundEndsTheTutorialToo) {
    Configure(R"({"ENABLE_NEW_FTUE": true})");
    Do("play 1 keep");
    EXPECT_EQ(Saved<int>("FirstTimeKeepTutorialCompleted"), 1);
}

TEST_F(Keeping, AFullShowroomTakesOneMoreCarForOneTicket) {
    FillShowroom();
    Do("set AdTicket 2");
    DriveToCar();
    const int owned = CarsOwned();
    EXPECT_TRUE(IsVisible("showroomIsFullText"));
    EXPECT_FALSE(IsVisible("keepButton"));
    Hammer("keepAnywayButton");
    Do("until showroomExitButton 10");
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(CarsOwned(), owned + 1);
}

TEST_F(Keeping, AFullShowroomTakesOneMoreCarForAVideo) {
    FillShowroom();
    DriveToCar();
    const int owned = CarsOwned();
    // No ticket is set here, so the button plays a video; once that is watched, the podium of slot
    // 5 is saved as open and takes the car.
    Do("tap keepAnywayButton");
    Do("tap adCloseButton");
    Do("until showroomExitButton 10");
    EXPECT_EQ(CarsOwned(), owned + 1);
    EXPECT_EQ(Saved<int>("Object_Slot5"), 1);
}

TEST_F(Keeping, AnOwnedCarCanOnlyBeSoldEvenAfterAFullShowroom) {
    FillShowroom();
    DriveToCar();
    Do("tap keepAnywayButton");
    Do("tap adLeaveButton");
    Do("tap sellButtonKeepAnywayCanvasAlternative");
    Do("play 0");

    // DriveToCar would drive for the best car, while the worst drive gives one that the full
    // showroom already holds. The keys are cleared after the drive, as DriveToCar does, so that
    // keys picked up on the road don't lead into the chest room.
    Do("drive worst");
    Do("set ChestKeyCount 0");
    Do("until sellButtonAlternative");
    EXPECT_TRUE(IsVisible("alreadyHaveText"));
    EXPECT_FALSE(IsVisible("keepAnywayButton") || IsVisible("showroomIsFullText"));
    EXPECT_THAT(Events(), Contains(StartsWith("AlreadyHaveCar:level_2:0_")));
}

}  // namespace
