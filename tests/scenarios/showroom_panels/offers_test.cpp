/*
 * Tests two offers: the choice of paint after a car is kept, and the caller in the showroom who
 * wants to buy a car. KeepACar and EnterThreeTimes bring the game to the open offer. The tests
 * then take it, decline it or leave its video, and compare the paint, tickets, money and garage
 * value with what was promised.
 */
#include "scenarios/showroom_panels/panels_scenario.hpp"

namespace {

class PaintChoice : public Testing::PanelsScenario {
protected:
    // Ends with the panel open and the car already in the list, so Paint and NetWorth can be read
    // before a choice is made.
    void KeepACar(int tickets, int levelIndex = 0) {
        Begin({}, 0, std::string(kCardsOn) + R"("RV_CARSKINCHOICE_ENABLED": true,)");
        Do(fmt::format("set AdTicket {}", tickets));
        Do(fmt::format("set CurrentLevel {}", levelIndex));
        DriveTo("keepButton");
        Do("tap keepButton");
        Do("until afterKeepPanel");
        Do("wait 0.6");
    }
    int Paint() { return std::stoi(FieldsOfOnlyCar().at(1)); }
};

TEST_F(PaintChoice, AVideoLeftEarlyChangesNothingAndAnotherColourIsFree) {
    KeepACar(0);
    const int paint = Paint();
    const float worth = NetWorth();
    Do("tap previewButton 1");
    // With no ticket in the save, the third choice has to ask for a video.
    Do("tap chooseButton 2");
    LeaveVideo();
    EXPECT_EQ(Paint(), paint);

    Do("tap chooseButton 1");
    EXPECT_NE(Paint(), paint);
    // Paints 0 to 5 are plain colours, which do not change what the car is worth.
    EXPECT_TRUE(Paint() >= 0 && Paint() < 6);
    EXPECT_EQ(NetWorth(), worth);
    Do("until showroomExitButton 5");
}

TEST_F(PaintChoice, TheCoatingTakesOneTicketAndDoublesThePriceThatIsShownAndPaid) {
    KeepACar(2);
    // A car that was coated from the start would not gain any worth, and the sums below would not
    // hold.
    ASSERT_LT(Paint(), 6);
    const float worth = NetWorth();
    // Read while the panel is still open, to be compared with the sale price in the showroom.
    const std::string promised = Text("priceText", 2);
    Do("tap chooseButton 2");
    EXPECT_EQ(Tickets(), 1);
    EXPECT_GE(Paint(), 6);
    const float raise = NetWorth() - worth;

    Do("until showroomExitButton 5");
    ViewCar();
    EXPECT_EQ(Text("sellShowroomCarAmountText"), promised);
    Do("tap sellShowroomCarButton");
    // The coating doubles the price, so the raise equals the plain price and the sale pays twice
    // that. A plain 8000 would become 16000, a raise of 8000. The tolerance is for float rounding.
    EXPECT_NEAR(Money(), raise * 2, 0.1);
}

TEST_F(PaintChoice, TheGarageValueBarAndCounterShowTheKeptCarWithItsChosenPaint) {
    KeepACar(1);
    Do("tap chooseButton 2");
    Do("until garageValueText");
    // No car was kept before, so the bar starts from nothing and must end at the worth with the
    // coating.
    EXPECT_EQ(Text("garageValueText"), "$0");
    Do("wait 1.2");
    const std::string counted = Text("garageValueText");
    Do("until showroomExitButton 5");
    const float card = CardsWorth(1);
    EXPECT_EQ(Amount(counted), card);
    ExpectGarageValue(card);
}

TEST_F(PaintChoice, ACarThatComesCoatedIsNotDoubledAgainAndIsWorthLessInAColour) {
    constexpr int kLevelWithCoatingsOnBothSides = 32;
    KeepACar(1, kLevelWithCoatingsOnBothSides);
    const int paint = Paint();
    ASSERT_GE(paint, 6);
    // The three prices are for the car as it is, in another colour and with a coating. This car is
    // coated already, so the first and last agree and the colour is worth less.
    EXPECT_EQ(Text("priceText", 2), Text("priceText", 0));
    EXPECT_NE(Text("priceText", 1), Text("priceText", 0));

    const float worth = NetWorth();
    Do("tap chooseButton 2");
    EXPECT_NE(Paint(), paint);
    EXPECT_EQ(NetWorth(), worth);
}

class SellOffer : public Testing::PanelsScenario {
protected:
    /// Enters three times, and answers whether the last entry brought an offer. The other two must not.
    bool EnterThreeTimes() {
        // Expects to start outside the showroom, and leaves the player inside after the third
        // entry. The count goes on between calls, so each call has to make exactly three entries.
        for (int entry = 1; entry < 3; ++entry) {
            Enter();
            EXPECT_FALSE(IsVisible("callPanel"));
            Do("tap showroomExitButton");
        }
        Enter();
        return IsVisible("callPanel");
    }

    // Being a std::string, it can be joined with literals by +, as long as it stands on the left.
    const std::string kOffersOn = R"("ENABLE_OFFER_PANEL": true,)";
};

TEST_F(SellOffer, ComesOnEveryThirdEntryAndPaysOnlyForAWholeVideo) {
    Begin({"1;0;-1;-1;-1"}, 0, kOffersOn + R"("CAR_VALUE_MULTIPLIER": 3,)");
    ASSERT_TRUE(EnterThreeTimes());
    // $8K doubled, and tripled as every sale from the showroom is: what the accepted offer pays below.
    EXPECT_EQ(Text("offeredFinalPriceText"), "$48K");
    Do("tap declineSellCarButton");
    Do("walk showroomItems");
    Do("tap showroomExitButton");

    ASSERT_TRUE(EnterThreeTimes());
    Do("tap acceptSellCarButton");
    // A video left early counts as no sale, which the empty balance shows after the player has
    // walked on and left.
    LeaveVideo();
    Do("walk showroomItems");
    Do("tap showroomExitButton");
    EXPECT_EQ(Money(), 0);

    ASSERT_TRUE(EnterThreeTimes());
    Do("tap acceptSellCarButton");
    WatchVideo();
    Do("wait 4");
    EXPECT_EQ(Money(), 48000);
    EXPECT_EQ(SavedCars(), CarList({"DELETED"}));
    Do("walk showroomItems");
    EXPECT_FALSE(IsVisible("viewCarButton"));
    Do("tap showroomExitButton");

    EXPECT_FALSE(EnterThreeTimes()) << "no car is left on a podium";
}

TEST_F(SellOffer, TakesTheSoldCarsOwnWorthOffTheGarageValue) {
    Begin({"1;0;-1;-1;-1", "2;1;-1;-1;-1"}, 0, kOffersOn + kCardsOn);
    ASSERT_TRUE(EnterThreeTimes());
    Do("tap acceptSellCarButton");
    WatchVideo();
    Do("wait 4");
    // The offer may be for either car. If the first entry is the deleted one, podium 2 is left,
    // otherwise podium 1.
    const int podiumLeft = SavedCars() == CarList({"DELETED", "2;1;-1;-1;-1"}) ? 2 : 1;
    ExpectGarageValue(CardWorth(podiumLeft));
}

TEST_F(SellOffer, TheBotGetsPastBothOffers) {
    Begin({}, 0, kOffersOn + R"("RV_CARSKINCHOICE_ENABLED": true, "FORCE_SHOWROOM_AFTER_KEEPING": false,)");
    Do("play 1 keep");
    ASSERT_TRUE(EnterThreeTimes());
    // Starts with the caller's panel still open, so the bot must get past it before it can play.
    Do("play 1 keep");
}

}  // namespace
