/*
 * Drives the game through whole rounds of play and checks the money at each step. The first test
 * sells a car on each of twelve levels and compares the gain with the worth that the sale's event
 * names, so that only a chest or a race may add to it. It then kills the game and expects the same
 * money, counter text and level after a new start.
 */
#include "scenarios/level_end/level_end_scenario.hpp"

namespace {

using WholeLoop = Testing::LevelEndScenario;

/// The worth that ends the name of a sale's event.
float WorthIn(const std::string& event) { return std::stof(event.substr(event.rfind('_') + 1)); }

TEST_F(WholeLoop, TwelveSalesPassChestsAndARaceAndTheMoneyOutlivesARestart) {
    Do("play 0");
    int chests = 0;
    int races = 0;
    for (int level = 1; level <= 12; ++level) {
        const float before = Money();
        Do("play 1 sell");
        const auto events = Events();
        // Events() can't hand back the sales of earlier rounds, or this count would be 2 at level
        // 2.
        ASSERT_EQ(CountStartingWith(events, "SellCarClicked:"), 1) << level;
        const std::string& sale =
            *std::ranges::find_if(events, [](const auto& name) { return name.starts_with("SellCarClicked:"); });
        const int chestsPaid = CountStartingWith(events, "CollectMoneyFromChest:");
        const bool raced = sale.starts_with("SellCarClicked:bonus_level");
        // What remains once the sale itself is taken off: with 5000 before, 6250 after and an
        // event that ends in "_1000", it is 250.
        const float extra = Money() - before - WorthIn(sale);
        if (chestsPaid > 0) {
            EXPECT_GT(extra, 0) << level;
        } else if (!raced) {
            EXPECT_NEAR(extra, 0, 0.5) << level;
        }
        chests += chestsPaid;
        races += raced;
    }
    EXPECT_GT(chests, 0);
    EXPECT_GT(races, 0);

    // The comparison after the kill is exact, so both values are read only after three more
    // seconds of play.
    Do("wait 3");
    const float money = Money();
    const std::string counter = Text("moneyText");
    Kill();
    Do("play 0");
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Text("moneyText"), counter);
    EXPECT_EQ(Text("levelText"), "LEVEL 13");
}

TEST_F(WholeLoop, TheShippedGameCanBePlayedOnAfterAMonkey) {
    Testing::SeedShippedRemoteValues(dataDirectory.Path(), "{}");
    Do("set AdTicket 3");
    Do("monkey 120");
    EXPECT_GE(Money(), 0);
    EXPECT_GE(Tickets(), 0);
    Do("play 1");
}

}  // namespace
