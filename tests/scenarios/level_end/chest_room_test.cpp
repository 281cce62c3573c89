/*
 * Plays the chest room between the end of a drive and the won car: three keys open three chests,
 * more keys come from a ticket or a video, and the payments, the special gift and the way out are
 * checked. Enter brings the game into the room and has to come first; OpenChests then finds closed
 * chests through ClosedChest and taps them. Money is compared with the amounts that AmountsShown
 * reads off the screen.
 */
#include "scenarios/level_end/level_end_scenario.hpp"

namespace {

class ChestRoom : public Testing::LevelEndScenario {
protected:
    void Enter() {
        Do("set ChestKeyCount 3");
        DriveTo("ChestButton");
        Do("wait 1.5");
    }

    /// The index of a chest that can be opened, or -1.
    int ClosedChest() {
        const auto chests = Widgets("ChestButton");
        const auto closed =
            std::ranges::find_if(chests, [](const auto& chest) { return chest.template Get<bool>("tappable"); });
        return closed == chests.end() ? -1 : static_cast<int>(closed - chests.begin());
    }

    void OpenChests(int count) {
        for (; count > 0; --count) {
            // Waits up to 5 seconds, in 10 looks half a second apart, for a chest that can be
            // tapped. If none turns up, the tap goes to index -1.
            for (int glance = 0; glance < 10 && ClosedChest() < 0; ++glance) Do("wait 0.5");
            Do(fmt::format("tap ChestButton {}", ClosedChest()));
        }
    }

    void BuyKeys() {
        Do("until MoreKeysButton 5");
        Hammer("MoreKeysButton");
    }

    /// The sum of the amounts on the open chests, as exact as their texts.
    float AmountsShown() {
        Do("wait 0.5");
        float sum = 0;
        for (const auto& label : Widgets("MoneyAmountText")) {
            const std::string text = label.Get<std::string>("text");
            // The first character is the currency sign and stof stops at the K: "$1.5K" gives 1.5
            // times 1000, or 1500.
            sum += std::stof(text.substr(1)) * (text.ends_with('K') ? 1000 : 1);
        }
        return sum;
    }
};

TEST_F(ChestRoom, ThreeKeysOpenThreeChestsAndTheWayOutLeadsToTheCar) {
    Enter();
    const float before = Money();
    EXPECT_EQ(Saved<int>("ChestKeyCount"), 0);
    OpenChests(3);
    EXPECT_EQ(ClosedChest(), -1);
    Do("until NoThanksButton 7");
    EXPECT_EQ(ClosedChest(), -1);
    // Texts in K are rounded, so their sum may miss the exact payment by a little.
    EXPECT_NEAR(Money() - before, AmountsShown(), 100);
    EXPECT_GT(Money(), before);

    Do("tap NoThanksButton");
    Do("until sellButton 1");
    EXPECT_FALSE(IsVisible("freeLookCanvas"));
    EXPECT_EQ(Saved<int>("BoxOpeningShowed"), 1);
}

TEST_F(ChestRoom, AVideoGivesKeysOnlyOnceItIsWatched) {
    Enter();
    OpenChests(3);
    Do("tap MoreKeysButton");
    Do("tap adLeaveButton");
    Do("until NoThanksButton 3");
    EXPECT_EQ(ClosedChest(), -1);

    Do("tap MoreKeysButton");
    Do("tap adCloseButton");
    Do("until KeysOwned 1");
    EXPECT_FALSE(IsVisible("NoThanksButton"));
    OpenChests(3);
}

TEST_F(ChestRoom, TicketsOpenAllNineAndTheLastGiftIsFollowedByAJackpot) {
    Do("set AdTicket 5");
    Do("set GiftSpoilerIndex 4");
    for (const bool jackpot : {false, true}) {
        Enter();
        EXPECT_EQ(IsVisible("MoneyPriceText"), jackpot);
        OpenChests(3);
        BuyKeys();
        OpenChests(3);
        BuyKeys();
        OpenChests(3);
        Do("wait 0.5");
        // One of the first nine chests holds the gift that moves the index from 4 to 5; in the
        // second round the index stays and all nine pay.
        const int payments = jackpot ? 9 : 8;
        EXPECT_EQ(Widgets("MoneyAmountText").size(), payments);
        EXPECT_EQ(CountStartingWith(Events(), "CollectMoneyFromChest:"), payments);
        EXPECT_EQ(Saved<int>("GiftSpoilerIndex"), 5);
        Do("until sellButton 2.5");
        Do("play 1 sell");
    }
    // Two rounds with two key purchases each take 4 of the 5 tickets, so the repeated presses of
    // Hammer cost nothing extra.
    EXPECT_EQ(Tickets(), 1);
}

TEST_F(ChestRoom, TheFirstRoomCanBeMadeToGiveItsPrizeWhereverItLay) {
    Configure(R"({"CHESTROOM_AUTOWIN": true})");
    for (const char* seed : {"1", "2", "3"}) {
        options = {"--seed", seed};
        // The save outlives Quit, so both marks of the earlier visit are cleared to make each
        // seed's room the first one again.
        Do("set GiftSpoilerIndex 0");
        Do("set BoxOpeningShowed 0");
        Enter();
        OpenChests(3);
        EXPECT_EQ(Saved<int>("GiftSpoilerIndex"), 1) << seed;
        Quit();
    }
}

}  // namespace
