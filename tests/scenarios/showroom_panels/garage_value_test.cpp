/*
 * Checks that the garage value, both as saved and on its counter, equals the sum of the kept cars'
 * cards after each keep, part, sale and restart. The cards are read on screen and added up, then
 * handed to ExpectGarageValue. The first two tests set a NetWorth that fits their cars, and the
 * last one sets a wrong one on purpose.
 */
#include "scenarios/showroom_panels/panels_scenario.hpp"

namespace {

// The garage value is what the kept cars are worth, each as its own card says.
using GarageValue = Testing::PanelsScenario;

// Model 1 costs 8000, and model 2 costs 12000.
const std::string kRedCar = "1;0;-1;-1;-1";
const std::string kBlueCar = "2;1;-1;-1;-1";

TEST_F(GarageValue, FollowsTheCardsThroughAKeepAPartAndBothSales) {
    Begin({kRedCar}, 20000, kCardsOn);
    // This has to match the red car's 8000, or the start would correct it.
    Do("set NetWorth 8000.0");
    Do("set AdTicket 1");
    DriveTo("keepButton");
    Do("tap keepButton");
    Do("until garageValueText 10");
    EXPECT_EQ(Text("garageValueText"), "$8K") << "the bar counts up from the value before the keep";
    // The count takes a moment. Read here, the text is the final sum, which must equal the cards
    // that are read later in the showroom.
    Do("wait 1.2");
    const float counted = Amount(Text("garageValueText"));
    Do("wait 3");
    const float cards = CardsWorth(2);
    EXPECT_EQ(counted, cards);
    ExpectGarageValue(cards);

    ViewCar(2);
    Do("tap selectRimButton");
    Do("tap rimButtonList 0");
    Do("tap backButton");
    // Read before the sale, because the card goes with the car and its worth is needed again for
    // the final balance.
    const float tuned = Amount(Text("carValue"));
    EXPECT_EQ(Money(), 15000) << "the part was bought";
    ExpectGarageValue(8000 + tuned);

    Do("tap sellShowroomCarButton");
    Do("until showroomExitButton");
    ExpectGarageValue(8000);
    ViewCar(1);
    Do("tap sellShowroomCarDoublePriceButton");
    Do("until showroomExitButton");
    // The first sale pays the card's worth and the second twice 8000, yet each takes only the
    // card's worth off the garage value.
    EXPECT_EQ(Money(), 15000 + tuned + 2 * 8000);
    ExpectGarageValue(0);
}

TEST_F(GarageValue, TheSpecialCarIsNoneOfTheKeptCars) {
    Begin({kRedCar}, 5000, kCardsOn);
    Do("set NetWorth 8000.0");
    Do("set SpecialCar_TotalRewardWatch 2");
    Enter();
    Do("walk specialCarPodium");
    Do("tap viewCarButton");
    Do("wait 0.6");
    Do("tap selectRimButton");
    Do("tap rimButtonList 0");
    ExpectGarageValue(8000);
    Do("tap sellShowroomCarButton");
    Do("until showroomExitButton");
    // The rim cost all 5000, so a balance above 8000 shows that the special car was really sold
    // while the garage value stood still.
    EXPECT_GT(Money(), 8000);
    ExpectGarageValue(8000);
}

TEST_F(GarageValue, ASavedNetWorthThatDisagreesWithTheCarsIsPutRightAtStart) {
    // Model 3 costs 17000, doubled by its coating, and rim 0 adds 5000.
    Begin({kRedCar, kBlueCar, "3;7;0;-1;-1"}, 0, kCardsOn + std::string(R"("ENABLE_DAILY_MISSION": true,)"));
    Do("set NetWorth 50000.0");
    Do("set Mission_ShowroomValue_1_Active 1");
    Do("set Mission_ShowroomValue_1_Progress 0.0");
    Enter();
    const float cards = CardsWorth(3);
    // The sum is 59000, against the 50000 that was saved.
    EXPECT_EQ(cards, 8000 + 12000 + 2 * 17000 + 5000);
    ExpectGarageValue(cards);
    EXPECT_NE(LogText().find("NetWorth held 50000"), std::string::npos);
    EXPECT_EQ(Saved<float>("Mission_ShowroomValue_1_Progress"), 0) << "putting it right is no progress";

    Quit();
    Enter();
    ExpectGarageValue(cards);
    ViewCar(1);
    Do("tap sellShowroomCarButton");
    Do("until showroomExitButton");
    ExpectGarageValue(cards - 8000);
    // A real change does move the mission, which then stands at the whole new value: 59000 - 8000
    // = 51000.
    EXPECT_EQ(Saved<float>("Mission_ShowroomValue_1_Progress"), cards - 8000);
}

}  // namespace
