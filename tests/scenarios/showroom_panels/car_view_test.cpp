/*
 * Opens kept cars in the car view, fits parts to them and sells them, by money, ticket, video or
 * gift. Begin writes the save and the remote values, Enter and ViewCar lead to a car, and the
 * checks compare the texts on screen with the saved list and balance. Restarts in the middle show
 * what was already stored at that moment.
 */
#include "scenarios/showroom_panels/panels_scenario.hpp"

namespace {

using CarView = Testing::PanelsScenario;

// Model 1 costs 8000, and model 2 costs 12000.
const std::string kRedCar = "1;0;-1;-1;-1";
// The fields are model, paint, rim, spoiler and window. A part is stored by its index in its row,
// and -1 means that none is fitted.
const std::string kBlueCar = "2;1;-1;-1;-1";

TEST_F(CarView, AKeptCarKeepsItsPartsOverARestartAndSellsForItsPricePlusTheirs) {
    Begin({}, 20000);
    DriveTo("keepButton");
    Do("tap keepButton");
    Do("wait 5");
    ViewCar();
    for (const std::string kind : {"Rim", "Spoiler", "Window"}) {
        Do("tap select" + kind + "Button");
        Do("tap " + Engine::ToLower(kind) + "ButtonList 0");
        Do("tap backButton");
    }
    const auto car = FieldsOfOnlyCar();
    // The first two fields, model and paint, depend on the car that the level gave, so only the
    // three parts are compared.
    EXPECT_EQ(Cars(car.begin() + 2, car.end()), Cars({"0", "0", "0"}));
    EXPECT_EQ(Money(), 20000 - 5000 - 5000 - 50);
    const std::string price = Text("sellShowroomCarAmountText");

    // A kill gives the game no orderly end, so each part must have been saved when it was bought.
    Kill();
    Enter();
    ViewCar();
    EXPECT_EQ(FieldsOfOnlyCar(), car);
    EXPECT_EQ(Text("sellShowroomCarAmountText"), price);
    for (const std::string kind : {"Rim", "Spoiler", "Window"}) {
        Do("tap select" + kind + "Button");
        EXPECT_EQ(Text("selectedText"), "SELECTED") << kind;
        Do("tap backButton");
    }

    const float basePrice = Engine::DataNode::Load("cars/cars.json").Rows().at(std::stoi(car[0])).Get<float>("price");
    // Paints from 6 up are coatings, which double the price of the car but not that of its parts.
    const float coating = std::stoi(car[1]) >= 6 ? 2 : 1;
    const float before = Money();
    Hammer("sellShowroomCarButton");
    Do("until showroomExitButton");
    // The window cost 50 but adds 3000. An uncoated model 1 would bring 8000 + 13000 = 21000, and
    // the repeated taps must not pay it twice.
    EXPECT_EQ(Money() - before, basePrice * coating + 5000 + 5000 + 3000);
    // A sold car leaves an entry behind, so the cars after it keep their positions.
    EXPECT_EQ(SavedCars(), CarList({"DELETED"}));
    Do("wait 1");
    EXPECT_FALSE(IsVisible("viewCarButton"));
}

TEST_F(CarView, APartIsBoughtOnceForEveryCarAndOneTooDearCostsAVideo) {
    Begin({kRedCar, kBlueCar}, 6000);
    Enter();
    ViewCar(1);
    Do("tap selectRimButton");
    // However often the button is pressed, the rim is paid once: 6000 - 5000 = 1000.
    Hammer("rimButtonList");
    EXPECT_EQ(Money(), 1000);

    EXPECT_EQ(Text("rewardCountText"), "FREE");
    // Clears the earlier events, because Sent wants exactly one match among those since the last
    // read.
    Events();
    Do("tap rimButtonList 1");
    EXPECT_TRUE(Sent("Rim_changed:level_2:1"));
    LeaveVideo();
    EXPECT_EQ(Saved<int>("Rim_1"), std::nullopt);
    Do("tap rimButtonList 1");
    WatchVideo();
    // The red car's 8000 and the 10000 that rim 1 adds.
    EXPECT_EQ(Text("sellShowroomCarAmountText"), "$18K");

    // Straight out of the close view of the wheel, and back on the spot from which the car was viewed.
    Do("tap closeCustomizationButton");
    Do("until viewCarButton 1");
    ViewCar(2);
    Do("tap selectRimButton");
    // The rim bought for the red car is owned for this one too, so it can be chosen without a
    // price and the balance stays at 1000.
    EXPECT_EQ(Text("selectedText"), "CHOOSE");
    Do("tap rimButtonList 0");
    EXPECT_EQ(SavedCars(), CarList({"1;0;1;-1;-1", "2;1;0;-1;-1"}));
    EXPECT_EQ(Money(), 1000);
}

TEST_F(CarView, VideosAndTicketsAddUpTowardsAPartAcrossRestarts) {
    // The list has five entries. Only the first costs three videos, and the rest are there to make
    // up the length.
    std::string prices = R"({"purchaseType": "Reward", "cost": 3})";
    for (int i = 1; i < 5; ++i) prices += R"(, {"purchaseType": "Money", "cost": 1})";
    // As a text, with every quote behind two backslashes.
    Begin({kRedCar}, 100, R"("WINDOWS_CONFIG": "[)" + Engine::ReplaceAll(prices, "\"", R"(\\\\\")") + "]\",");
    const auto openWindows = [this] {
        Enter();
        ViewCar();
        Do("tap selectWindowButton");
    };
    openWindows();
    Do("tap windowButtonList 0");
    WatchVideo();
    EXPECT_EQ(Text("rewardCountText"), "1/3");

    Quit();
    Do("set AdTicket 3");
    openWindows();
    EXPECT_EQ(Text("ticketCountText"), "1/3");
    Hammer("windowButtonList");
    // One video was watched before the restart, so two of the three tickets complete the price.
    // The further taps must not take the last one.
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(Saved<int>("Window_0"), 1);
    EXPECT_EQ(SavedCars(), CarList({"1;0;-1;-1;0"}));
}

TEST_F(CarView, PriceListsThatAreOfNoUseGiveWayToTheDefaults) {
    expectErrors = true;
    // The list has the full five entries, so its negative cost is the only thing wrong with it.
    // The other two lists fail as broken JSON and by being too short.
    std::string negative = R"({"purchaseType": "Money", "cost": -9})";
    for (int i = 1; i < 5; ++i) negative += R"(, {"purchaseType": "Money", "cost": 1})";
    Begin({kRedCar}, 20000,
          R"("RIMS_CONFIG": "[{oops", "SPOILERS_CONFIG": [{"purchaseType": "Money", "cost": 1}], "WINDOWS_CONFIG": [)" +
              negative + "],");
    Enter();
    ViewCar();
    for (const auto& [kind, price] : {std::pair{"Rim", "$5K"}, {"Spoiler", "$5K"}, {"Window", "$50"}}) {
        Do(fmt::format("tap select{}Button", kind));
        EXPECT_EQ(Text("costText"), price) << kind;
        // Each rejected list must be named in the log, for example RIMS_CONFIG for the rim.
        EXPECT_NE(LogText().find(Engine::ToUpper(kind) + "S_CONFIG"), std::string::npos) << kind;
        Do("tap backButton");
    }
}

TEST_F(CarView, GiftsThatWereWonAreFreeAndTheLastSpoilerIsAScrollAway) {
    Begin({kRedCar});
    Do("set GiftSpoilerIndex 2");
    Do("set Spoiler_6 1");
    Enter();
    ViewCar();
    Do("tap selectSpoilerButton");
    EXPECT_EQ(Widgets("giftButtons").size(), 2u);
    Do("tap giftButtons 1");
    EXPECT_EQ(FieldsOfOnlyCar().at(3), "8");
    // The car's 8000 and 50000 for the spoiler, which counts in full although it was free.
    EXPECT_EQ(Text("sellShowroomCarAmountText"), "$58K");

    ScrollRowToEnd();
    ScrollRowToEnd();
    // The last button fits spoiler 6, so the order of the row is not that of the indices.
    Do(fmt::format("tap spoilerButtonList {}", Widgets("spoilerButtonList").size() - 1));
    EXPECT_EQ(FieldsOfOnlyCar().at(3), "6");
}

TEST_F(CarView, ADoubleSaleTakesATicketOrAWholeVideoAndFollowsTheValueMultiplier) {
    Begin({kRedCar, kBlueCar}, 0, R"("CAR_VALUE_MULTIPLIER": 3,)");
    Do("set AdTicket 1");
    Do("set NetWorth 100000.0");
    Enter();
    ViewCar(1);
    EXPECT_TRUE(IsVisible("doubleSellTicketObject"));
    // 8000 tripled by the multiplier and doubled by the sale gives 48000. The blue car gives 12000
    // * 3 * 2 = 72000 in the same way.
    EXPECT_EQ(Text("sellShowroomCarDoubleAmountText"), "$48K");
    Events();
    Hammer("sellShowroomCarDoublePriceButton");
    EXPECT_TRUE(Sent("SellInteractedCarDoublePrice:level_2:1_8000"));
    EXPECT_EQ(Money(), 48000);
    EXPECT_EQ(NetWorth(), 12000) << "the blue car's own price, unmultiplied as on its card";
    EXPECT_EQ(Tickets(), 0);

    Do("until showroomExitButton");
    ViewCar(2);
    Do("tap sellShowroomCarDoublePriceButton");
    LeaveVideo();
    // A video left early must leave the car unsold, so that the same button can be tapped again.
    EXPECT_EQ(SavedCars(), CarList({"DELETED", kBlueCar}));
    Do("tap sellShowroomCarDoublePriceButton");
    WatchVideo();
    EXPECT_EQ(Money(), 48000 + 72000);
    EXPECT_EQ(SavedCars(), CarList({"DELETED", "DELETED"}));
}

TEST_F(CarView, TheSpecialCarIsFittedAndSoldWithoutTouchingTheOwnedList) {
    Begin({kRedCar}, 5000);
    Do("set SpecialCar_TotalRewardWatch 2");
    Enter();
    Do("walk specialCarPodium");
    Do("tap viewCarButton");
    Do("tap selectRimButton");
    Do("tap rimButtonList 0");
    EXPECT_EQ(Saved<std::string>("SpecialCar_Customization"), "-1;-1;0;-1;-1");

    Do("tap sellShowroomCarButton");
    // The kill follows the sale at once. The money and the reset of the video count must both be
    // stored by then, or the car would be paid for and still be there.
    Kill();
    // The rim used up the 5000, so the whole balance is from the sale: 750000 for the car and 5000
    // for the rim.
    EXPECT_EQ(Money(), 755000);
    EXPECT_EQ(SavedCars(), CarList({kRedCar}));
    EXPECT_EQ(Saved<int>("SpecialCar_TotalRewardWatch"), 0) << "it could be sold a second time";
}

TEST_F(CarView, TheRacingCarCanBeSoldButNotCustomized) {
    // Model 29 is a car that takes no parts, so the panel stands in for the part buttons while the
    // sale stays open.
    Begin({"29;0;-1;-1;-1"});
    Enter();
    ViewCar();
    EXPECT_TRUE(IsVisible("customizationCanvasNotAvailablePanel"));
    EXPECT_FALSE(IsTappable("selectRimButton"));
    EXPECT_TRUE(IsTappable("sellShowroomCarButton"));
}

}  // namespace
