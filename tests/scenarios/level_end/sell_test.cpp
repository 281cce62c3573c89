/*
 * Sells the won car and checks the payment: the plain price, or a multiple of it from the wheel or
 * the dial, bought with a ticket or a video. DriveToWheel presses the sell button and answers the
 * car's worth; NextUnderPointer and Multipliers then read the wheel off the screen, and Money is
 * compared before and after. Other tests feed in remote values, valid or not, and check the
 * buttons, the labels and the log.
 */
#include "scenarios/level_end/level_end_scenario.hpp"
#include "support/matchers.hpp"

namespace {

using Engine::Vec4;
using namespace Testing::Matchers;

class Selling : public Testing::LevelEndScenario {
protected:
    float DriveToWheel() {
        const float worth = DriveToCar();
        Do("tap sellButton");
        return worth;
    }

    /// Runs until a multiplier of the wheel is squarely under the pointer, and reads it off the screen.
    int NextUnderPointer() {
        // 60 steps of 0.017 seconds give the wheel about one second to bring a label round.
        for (int frame = 0; frame < 60; ++frame) {
            const Vec4 pointer = Widgets("pointer").at(0).Get<Vec4>("rect");
            for (const auto& label : Widgets("multiplicationTexts")) {
                const Vec4 rect = label.Get<Vec4>("rect");
                // Positions are on a screen 540 wide, so 270 is its middle: x 250 and width 44 put
                // the centre at 272, which is within 12. The limit on y leaves out a label at the
                // far side of the wheel, which can be centred too. The number follows the X, so
                // "X5" gives 5.
                const bool beneath = std::abs(rect.x + rect.z / 2 - 270) < 12 && rect.y - pointer.y < 150;
                if (beneath) return std::stoi(label.Get<std::string>("text").substr(1));
            }
            Do("wait 0.017");
        }
        throw std::runtime_error("the wheel doesn't turn");
    }

    std::string Multipliers() {
        Do("wait 0.5");
        std::string all;
        for (const auto& label : Widgets("multiplicationTexts")) all += label.Get<std::string>("text");
        return all;
    }

    void Decline() {
        Do("tap spinNoThanksButton");
        Do("play 0");
    }
};

TEST_F(Selling, APlainSalePaysTheWorthOnceAndLeadsToTheNextLevel) {
    const float worth = DriveToCar();
    const float before = Money();
    EXPECT_TRUE(IsVisible("freeLookCanvas"));
    EXPECT_EQ(Text("salePriceText"), Text("carValue"));
    EXPECT_THAT(Events(), Contains(StartsWith("CarOffer:level_1:")));

    Hammer("sellButton");
    // The button that declines the wheel comes up after a delay, so that fast presses on the sell
    // button don't turn the offer down as well.
    EXPECT_FALSE(IsVisible("spinNoThanksButton"));
    Do("until spinNoThanksButton 2");
    Hammer("spinNoThanksButton");
    EXPECT_EQ(Money(), before + worth);
    EXPECT_EQ(CountStartingWith(Events(), "SellCarClicked:level_1:"), 1);

    Do("until levelText 3");
    EXPECT_EQ(Text("levelText"), "LEVEL 2");
    EXPECT_TRUE(IsTappable("settingsButton"));
    EXPECT_FALSE(IsVisible("earnedText") || IsVisible("freeLookCanvas") || IsVisible("carName"));
}

TEST_F(Selling, ATicketPaysTheMultiplierUnderThePointerInEitherHalfTurn) {
    // Eight different values, so that paying for a neighbour of the label under the pointer would
    // show.
    Configure(R"({"RV_EOLREWARDSMULTIPLIER_MULTIPLIERS": "2_3_4_5_6_7_8_9"})");
    Do("set AdTicket 3");
    for (const char* wait : {"wait 0.4", "wait 1.2"}) {
        const float worth = DriveToWheel();
        const float before = Money();
        Do(wait);
        EXPECT_TRUE(IsVisible("spinRewardTicketIcon"));
        // Nothing may wait between this reading and the press, or the wheel turns on to another
        // label.
        const int multiplier = NextUnderPointer();
        Hammer("spinRewardButton");
        EXPECT_FLOAT_EQ(Money(), before + worth * multiplier);
        EXPECT_THAT(Text("multiplySuccessText"), EndsWith(fmt::format("! X{}", multiplier)));
        Do("play 0");
    }
    EXPECT_EQ(Tickets(), 1);
}

TEST_F(Selling, APlainOfferAfterAHotOneShowsThePlainValues) {
    Configure(R"({"RV_EOLREWARDSMULTIPLIER_HOT_FIRSTTHRESHOLD": 1, "RV_EOLREWARDSMULTIPLIER_HOT_FREQUENCY": 0})");
    DriveToWheel();
    EXPECT_EQ(Multipliers(), "X5X3X4X6X5X3X4X6");
    EXPECT_TRUE(IsVisible("buttonParticle"));
    Decline();

    // The game isn't restarted in between, so anything that the hot offer left on the wheel would
    // show here.
    DriveToWheel();
    EXPECT_EQ(Multipliers(), "X4X2X3X5X4X2X3X5");
    EXPECT_FALSE(IsVisible("buttonParticle"));
    EXPECT_EQ(Widgets("coloredSlices").size(), 2);
}

TEST_F(Selling, ABadMultiplierListIsLoggedAndTheDefaultIsUsed) {
    expectErrors = true;
    // One list has a part that is no number, one is too short, one too long and one holds a
    // fraction; each is dropped whole, and its good parts aren't used either.
    for (const std::string list : {"9_9_x_9_9_9_9_9", "9_9_9", "9_9_9_9_9_9_9_9_9", "9_9_9_9_9_9_9_9.5"}) {
        // Each quit sells the car, and a later level would open with a bonus offer.
        Configure(R"({"BONUS_LEVEL_FREQUENCY": 0, "RV_EOLREWARDSMULTIPLIER_MULTIPLIERS": ")" + list + "\"}");
        DriveToWheel();
        EXPECT_EQ(Multipliers(), "X4X2X3X5X4X2X3X5");
        Quit();
        EXPECT_THAT(LogText(), ::testing::HasSubstr("not \"" + list + "\""));
    }
}

TEST_F(Selling, AMultiplierBeyondTheLabelsIsLoggedAndTakesTheNearerEnd) {
    expectErrors = true;
    // The labels reach from 1 to 100: -9 and 0 become 1, while 101 and 2147483647, the largest
    // 32-bit int, become 100.
    for (const auto& [list, shown] : {std::pair{"9_9_9_9_9_9_-9_101", "X9X9X9X9X9X9X1X100"},
                                      std::pair{"2147483647_9_9_9_9_9_9_0", "X100X9X9X9X9X9X9X1"}}) {
        Configure(R"({"RV_EOLREWARDSMULTIPLIER_MULTIPLIERS": ")" + std::string(list) + "\"}");
        DriveToWheel();
        EXPECT_EQ(Multipliers(), shown);
        Quit();
    }
    EXPECT_THAT(LogText(), HasSubstr("error: RV_EOLREWARDSMULTIPLIER_MULTIPLIERS is 101,"));
    EXPECT_THAT(LogText(), HasSubstr("error: RV_EOLREWARDSMULTIPLIER_MULTIPLIERS is 2147483647,"));
}

TEST_F(Selling, AVideoPaysOnlyOnceItIsWatchedAndThenWhatTheWheelStoppedOn) {
    const float worth = DriveToWheel();
    const float before = Money();
    Do("wait 0.5");
    // Read before the press that stops the wheel. Leaving the video pays nothing, and the later
    // press must still pay this same multiplier.
    const int multiplier = NextUnderPointer();
    Do("tap spinRewardButton");
    Do("tap adLeaveButton");
    Do("wait 2");
    EXPECT_EQ(Money(), before);
    EXPECT_TRUE(IsTappable("spinNoThanksButton"));

    Do("tap spinRewardButton");
    Do("tap adCloseButton");
    Do("until earnedText 1");
    EXPECT_FLOAT_EQ(Money(), before + worth * multiplier);
}

TEST_F(Selling, TheDialPaysWhatItsNeedlePointsAt) {
    Configure(R"({"ENABLE_NEW_REWARD_MULTIPLIER": true})");
    Do("set AdTicket 1");
    const float worth = DriveToWheel();
    const float before = Money();
    EXPECT_FALSE(IsVisible("spinWheelUI"));
    // NextUnderPointer reads the wheel, which the dial replaces, so here the moment of the press
    // is fixed by time.
    Do("wait 1.62");  // Half way back, over the best part.
    EXPECT_TRUE(IsTappable("EOLWheelnNoThanksButton"));
    Hammer("EOLWheelRewardButton");
    EXPECT_FLOAT_EQ(Money(), before + worth * 5);
    EXPECT_EQ(Tickets(), 0);
}

TEST_F(Selling, RemoteValuesMoveAndEnlargeTheKeepButtonOnce) {
    Configure(R"({"KEEP_BUTTON_LEFT": true, "KEEP_BUTTON_SIZE": 20, "ID_CARD_PRESENT": false})");
    // The keep button is measured at the second offer, where a growth of 20 percent applied twice
    // would give 1.44 rather than 1.2.
    Do("play 1 sell");
    DriveToCar();
    const Vec4 keep = Widgets("keepButton").at(0).Get<Vec4>("rect");
    const Vec4 sell = Widgets("sellButton").at(0).Get<Vec4>("rect");
    EXPECT_LT(keep.x, sell.x);
    EXPECT_NEAR(keep.z / sell.z, 1.2, 0.01);
    EXPECT_FALSE(IsVisible("carName"));
}

TEST_F(Selling, AKeepButtonAskedToGrowMoreThanTwiceIsLoggedAndTwiceItsSize) {
    expectErrors = true;
    std::vector<Vec4> keeps;
    for (const int percent : {100, 150}) {
        Configure(fmt::format(R"({{"KEEP_BUTTON_SIZE": {}}})", percent));
        DriveToCar();
        keeps.push_back(Widgets("keepButton").at(0).Get<Vec4>("rect"));
        // The screen's edge cuts off part of a button twice its size.
        EXPECT_GT(keeps.back().z / Widgets("sellButton").at(0).Get<Vec4>("rect").z, 1.5);
        EXPECT_TRUE(IsTappable("sellButton"));
        Quit();
    }
    // 150 percent is cut to 100, so both starts must show the same rectangle.
    EXPECT_EQ(keeps[0], keeps[1]);
    EXPECT_THAT(LogText(), HasSubstr("error: KEEP_BUTTON_SIZE is 150,"));
}

}  // namespace
