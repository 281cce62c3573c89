/*
 * Walks the player onto areas of the showroom and compares what each one takes, be it coins,
 * videos, tickets or a tap, with what is saved. Payment starts from standing in the area, so most
 * tests walk there, wait, and then read the save. Several quit and enter again to show that part
 * payments and finished unlocks last.
 */
#include "scenarios/showroom_panels/panels_scenario.hpp"

namespace {

class UnlockAreas : public Testing::PanelsScenario {
protected:
    /// Long enough for the ring to fill.
    void StandIn(const std::string& area) {
        // Walking to the area again counts as a new visit, which is why tests call this a second
        // time after a video was left.
        Do("walk " + area);
        Do("wait 1.4");
    }
};

TEST_F(UnlockAreas, CoinsPayWhatThereIsOverARestartAndNeverMoreThanThePrice) {
    Begin({}, 4300);
    Enter();
    Do("walk Slot6");
    Do("wait 2");
    // The price is 15000. All 4300 go in, and 15000 - 4300 leaves the $10.7K on the label.
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Saved<float>("Slot6current_money"), 4300);
    EXPECT_EQ(Text("moneyAmountText"), "$10.7K");

    Quit();
    Do("set GlobalMoney 50000.0");
    Enter();
    Do("walk Slot6");
    // Coming back while coins are in flight sends more of them than the price needs.
    Do("walk Slot6");
    Do("wait 2");
    // Only the missing 10700 may leave the new balance, so coins sent beyond the price must not be
    // charged.
    EXPECT_EQ(Money(), 50000 - 10700);
    EXPECT_EQ(Saved<float>("Slot6current_money"), 15000);
    EXPECT_EQ(Saved<int>("Object_Slot6"), 1);

    Quit();
    Enter();
    // A paid area is no longer a place to walk to, so Try answers false.
    EXPECT_FALSE(Try("walk Slot6"));
    EXPECT_EQ(Money(), 50000 - 10700);
}

TEST_F(UnlockAreas, LeavingByTheButtonStopsThePayingAndAGateKeepsItsAreasOutOfReach) {
    Begin({}, 500000);
    Enter();
    EXPECT_FALSE(Try("walk Slot10"));
    Do("walk Slot6");
    Do("tap showroomExitButton");
    Do("wait 2");
    const float paid = Saved<float>("Slot6current_money").value_or(0);
    EXPECT_LT(paid, 15000);
    // How much was paid depends on timing, so the test compares sums: whatever left the balance
    // must be in the area.
    EXPECT_EQ(Money(), 500000 - paid);
    // An empty optional means that nothing was ever written for this area, not that zero was paid.
    EXPECT_FALSE(Saved<float>("Slot10current_money"));
}

TEST_F(UnlockAreas, EachRewardedAreaTakesAWholeVideoAndAsksAgainOnlyOnANewVisit) {
    Begin({});
    Enter();
    for (const auto& [area, key] : {std::pair{"Lounge", "Cosmetics_Lounge"},
                                    {"Slot5", "Object_Slot5"},
                                    {"SpecialCar", "SpecialCar_TotalRewardWatch"}}) {
        SCOPED_TRACE(area);
        StandIn(area);
        LeaveVideo();
        // The player still stands in the area. Two seconds are enough for the ring to fill again,
        // yet no second video may open before a new visit.
        Do("wait 2");
        EXPECT_FALSE(IsVisible("adLeaveButton"));
        EXPECT_FALSE(Saved<int>(key));
        StandIn(area);
        WatchVideo();
        EXPECT_EQ(Saved<int>(key), 1);
    }
    // The special car needs two videos and has had one, so its podium cannot be reached yet.
    EXPECT_EQ(Text("rewardWatchTimeText"), "1/2");
    EXPECT_FALSE(Try("walk specialCarPodium"));

    Quit();
    Enter();
    EXPECT_FALSE(Try("walk Lounge"));
    StandIn("SpecialCar");
    WatchVideo();
    Do("until viewCarButton 1");
    StandIn("SpecialCar");
    EXPECT_FALSE(IsVisible("adLeaveButton"));
}

TEST_F(UnlockAreas, TicketsPayUntilTheyRunOutAndThenTheSegwayCostsAVideo) {
    Begin({});
    Do("set AdTicket 2");
    Enter();
    // Each area takes one of the two tickets, and no video has to be closed in between.
    StandIn("Slot5");
    StandIn("Lounge");
    EXPECT_EQ(Saved<int>("AdTicket"), 0);
    EXPECT_EQ(Saved<int>("Object_Slot5"), 1);
    EXPECT_EQ(Saved<int>("Cosmetics_Lounge"), 1);

    StandIn("Segway");
    WatchVideo();
    EXPECT_FALSE(Try("walk Segway")) << "it is being ridden";
    Do("walk Exit");
    Do("until showroomButton 2");
}

TEST_F(UnlockAreas, AFreeDecorationWaitsForItsButton) {
    Begin({}, 0, R"("FURNITURE_RV_ON": false,)");
    Do("set AdTicket 1");
    Enter();
    StandIn("Lounge");
    Do("walk Podium");
    // Standing there is not enough, and the button goes away when the player walks on.
    EXPECT_FALSE(IsVisible("unlockButton") || Saved<int>("Cosmetics_Lounge"));
    Do("walk Lounge");
    Do("tap unlockButton");
    EXPECT_EQ(Saved<int>("Cosmetics_Lounge"), 1);
    EXPECT_EQ(Saved<int>("AdTicket"), 1);
}

using OwnedCars = Testing::PanelsScenario;

TEST_F(OwnedCars, AListThatCannotBeReadIsBackedUpBeforeAKeepReplacesIt) {
    expectErrors = true;
    Begin({});
    Do(R"(set CarListBackup "older")");
    Do(R"(set CarList "Aww=|3;1")");
    DriveTo("keepButton");
    Do("tap keepButton");
    Do("until garageValueText");
    EXPECT_EQ(FieldsOfOnlyCar().size(), 5u);
    // The backup takes the first free name. The first is in use and must keep its text, so the
    // unreadable list goes to the second, and it is written only once.
    EXPECT_EQ(Saved<std::string>("CarListBackup"), "older");
    EXPECT_EQ(Saved<std::string>("CarListBackup2"), "Aww=|3;1");
    EXPECT_FALSE(Saved<std::string>("CarListBackup3"));
}

}  // namespace
