/*
 * Checks how the two upgrades, car value and resale price, are paid for by money, ticket or video,
 * and how the levels bought change the run. `Open` sets round prices and a purse and then reloads
 * the menu; tests tap the buttons and compare the stored levels, the purse and the text on screen.
 * The last test keeps the shipped prices and simulates a player who spends all they can after each
 * level.
 */
#include "game/core/levels/level_economy.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/upgrades/upgrade_controller.hpp"
#include "scenes/screen_fixture.hpp"

namespace Game {
namespace {

using enum UpgradeButtonState;

class Upgrades : public Testing::ScreenTest {
protected:
    static UpgradeController& Shop() { return *Hub().upgradeController; }
    static int ValueLevel() { return Store().GetInt("ValueUpgradeLevel"); }
    static int ResellerLevel() { return Store().GetInt("ResellerUpgradeLevel"); }

    /// At the second level's menu, with round prices.
    void Open(float money, std::string_view remoteValues = "{}") {
        // The shop exists only once the run has started, and the reload comes last so that the
        // buttons are worked out from the new prices and purse.
        Start(remoteValues);
        Shop().valueUpgradeStartingPrice = 100;
        Shop().valueUpgradePriceIncreaseMultiplier = 1.5f;
        Shop().initialValueGiven = 500;
        Shop().resellerPriceUpgradeStartingPrice = 400;
        Economy().SetGlobalMoney(money);
        ReloadMenu();
    }

    void ReloadMenu() {
        Store().SetInt("LoopingLevels", 1);
        Hub().levelManager->LoadFromStart();
        Hub().uiManager->EnableUpgradeButtons();
        driver->Wait(0.6);
    }
};

TEST_F(Upgrades, MoneyBuysLevelsAtRisingPricesAndTheRunStartsWithTheirWorth) {
    Open(2000, R"({"CAR_VALUE_MULTIPLIER": 2})");
    EXPECT_EQ(Shop().valueButton->levelText->Text(), "lvl 1");
    // The multiplier of 2 doubles the prices 100, 150 and 225. Together they cost 950, which
    // leaves 1050 of 2000, and three levels of 500 doubled make a worth of 3000.
    for (const char* price : {"$200", "$300", "$450"}) {
        EXPECT_EQ(Text("upgradePriceText"), price);
        driver->Tap("valueButton");
    }
    EXPECT_EQ(Economy().GlobalMoney(), 1050);
    EXPECT_EQ(Text("AmountText"), "$3K");
    EXPECT_EQ(Player().totalWorth, 3000);
    EXPECT_FALSE(Player().gameStarted);

    driver->Tap("resellerButton");
    // The reseller price is doubled too: 1050 - 800 = 250.
    EXPECT_EQ(Economy().GlobalMoney(), 250);
    EXPECT_EQ(Text("AmountText", 1), "x1.1");
    const auto events = driver->TakeEventNames();
    EXPECT_EQ(Count(events, "ValueUpgradeClicked:level_2"), 3);
    EXPECT_EQ(Count(events, "ResellUpgradeClicked:level_2"), 1);

    ReloadMenu();
    // The reload must rebuild the worth from the saved levels, not add it a second time.
    EXPECT_EQ(Player().totalWorth, 3000);
}

TEST_F(Upgrades, WithoutTheMoneyATicketPaysAndThenOnlyAWatchedVideo) {
    // One short of the price of 100, so money cannot pay.
    Open(99);
    Economy().SetAdTicket(1);
    driver->Tap("valueButton");
    EXPECT_EQ(ValueLevel(), 1);
    EXPECT_EQ(Economy().AdTicket(), 0);
    EXPECT_TRUE(IsVisible("buttonRewardIconAndText"));
    EXPECT_FALSE(IsVisible("buttonTicketIconAndText") || IsVisible("buttonMoneyIconAndText"));

    driver->Tap("resellerButton");
    // Leaving the advert early must grant nothing; the same button then pays out once the video is
    // watched to its end.
    driver->Tap("adLeaveButton");
    driver->Wait(0.2);
    EXPECT_EQ(ResellerLevel(), 0);
    driver->Tap("resellerButton");
    WatchVideo();
    EXPECT_EQ(ResellerLevel(), 1);
    EXPECT_EQ(ValueLevel(), 1);
    EXPECT_EQ(Economy().GlobalMoney(), 99);
}

TEST_F(Upgrades, AnOfferCountsOnceALevelAndAHotOneGrantsTwoLevels) {
    Open(0, R"({"RV_VALUEUPGRADE_HOT_FIRSTTHRESHOLD": 2, "RV_VALUEUPGRADE_HOT_FREQUENCY": 1})");
    UpgradeButton& button = *Shop().valueButton;
    // `Open` has already shown a menu, so the count is reset to make the next reload the first
    // offer.
    button.rewardSuggestCount = 0;
    ReloadMenu();
    // A change of money redraws the same offer and must not count as another; only the next reload
    // makes the second, which reaches the threshold and turns hot.
    Economy().SetGlobalMoney(1);
    driver->Wait(0.6);
    EXPECT_EQ(Text("rewardGetText"), "GET");

    ReloadMenu();
    EXPECT_EQ(Text("rewardGetText"), "GET X2");
    EXPECT_EQ(Text("rewardGetText", 1), "GET");
    Economy().SetGlobalMoney(2);
    EXPECT_EQ(button.buttonState, Reward);
    EXPECT_EQ(button.buttonBG->GetSprite(), Shop().defaultButtonLightBG) << "a plain offer must not look hot";

    ReloadMenu();
    driver->Tap("valueButton");
    WatchVideo();
    EXPECT_EQ(ValueLevel(), 2);
    // A hot offer grants two levels at 500 each.
    EXPECT_EQ(Player().totalWorth, 1000);
    EXPECT_EQ(Text("rewardGetText"), "GET");
}

TEST_F(Upgrades, MoneyThatArrivesBeforeTheHotCheckStillPays) {
    Open(100);
    // No frame runs between the two changes, and a purse exactly equal to the price is enough to
    // buy.
    Economy().SetGlobalMoney(0);
    Economy().SetGlobalMoney(100);
    driver->Tap("valueButton");
    EXPECT_EQ(ValueLevel(), 1);
    EXPECT_EQ(Economy().GlobalMoney(), 0);
}

TEST_F(Upgrades, AHugeSavedLevelNeitherOverflowsNorBecomesFree) {
    Open(1e30f);
    // One more level would still fit in an int, but the two of a hot offer would not, so the level
    // has to stay as it is.
    Store().SetInt("ResellerUpgradeLevel", INT_MAX - 1);
    Shop().UpdateButtonIcons();
    EXPECT_EQ(Shop().resellerButton->buttonState, Reward);
    Shop().UpgradeResellerMultiplierHotRewarded();
    EXPECT_EQ(ResellerLevel(), INT_MAX - 1);
}

TEST_F(Upgrades, TheShippedPricesAllowOneEveryLevelOrTwoAtFirstAndEveryFewLater) {
    Start();
    std::vector<int> bought;
    for (const LevelEconomyItem& row : Hub().levelEconomy->levelEconomyList_variant_1) {
        // A level pays the middle of its range plus the value bought, times the reseller
        // multiplier: 1000 to 3000 with 500 bought and x1.1 earns 2500 * 1.1 = 2750.
        const float worth = (row.levelMinValue + row.levelMaxValue) / 2 + Shop().currentValue;
        Economy().EarnMoney(worth * Shop().currentResellerMultiplier);
        while (Shop().valueButton->buttonState == Money) Shop().UpgradeValue();
        while (Shop().resellerButton->buttonState == Money) Shop().UpgradeResellerMultiplier();
        // A running total of both upgrades, so differences between entries give the purchases made
        // in between.
        bought.push_back(ValueLevel() + ResellerLevel());
    }
    // Early on, any two levels in a row must bring at least one purchase; from index 30 on, seven
    // levels must bring one to three.
    for (int level = 2; level < 15; ++level) EXPECT_GT(bought[level], bought[level - 2]) << level;
    for (int level = 30; level < std::ssize(bought); ++level) {
        EXPECT_THAT(bought[level] - bought[level - 7], testing::AllOf(testing::Ge(1), testing::Le(3))) << level;
    }
}

}  // namespace
}  // namespace Game
