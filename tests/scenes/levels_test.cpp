// The shipped levels and their economy.

#include <map>
#include <set>

#include "engine/physics/collider.hpp"
#include "game/core/avatar/value_bands.hpp"
#include "game/core/gates/money_gates.hpp"
#include "playtest/bots/drive_bot.hpp"
#include "run_fixture.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Scenes;
using Kind = PlannedPiece::Kind;
using namespace Testing::Matchers;

// Both economy tables must have this many rows too, since they are looked up by level index.
constexpr int kLevelCount = 75;

/// The worth at the end of every line through the level's gates that misses all obstacles.
std::set<float> Outcomes(const Level& level, float startWorth) {
    // Gates at the same z form one row, of which the runner takes one choice. The map sorts by z,
    // so the rows are applied in the order in which they are met.
    std::map<float, std::vector<Operand>> rows;
    for (const Ref<SceneObject>& place : level.gateList) {
        std::vector<Operand>& choices = rows[place->Position().z];
        // An operand made without arguments leaves the worth as it is.
        if (place->Get<MovingGate>()) choices.emplace_back();  // Going round it.
        for (const Gate* gate : place->GetAllInTree<Gate>()) choices.push_back(gate->Value());
    }
    // Lines that reach the same worth merge in the set, which keeps the number of cases small even
    // with many rows.
    std::set<float> worths{startWorth};
    for (const auto& [z, choices] : rows) {
        std::set<float> next;
        for (const float worth : worths) {
            // The worth cannot fall below zero at any row: 300 after a loss of 500 goes on as 0,
            // not -200. Clamping only at the end would give wrong results for later gains.
            for (const Operand& choice : choices) next.insert(std::max(choice.ApplyTo(worth), 0.0f));
        }
        worths = std::move(next);
    }
    return worths;
}

using Levels = Testing::RunTest;

TEST_F(Levels, EachKeepsTheRulesOfTheRoadAndNoTwoAreAlike) {
    ASSERT_EQ(RegularLevels().size(), kLevelCount);
    ASSERT_EQ(BonusLevels().size(), 6);
    std::set<std::vector<Kind>> layouts;
    for (const auto* plans : {&RegularLevels(), &BonusLevels()}) {
        for (const LevelPlan& plan : *plans) {
            SCOPED_TRACE(plan.name);
            // Length divided by speed is the running time, so a level must last from 15 to 30
            // seconds at the tuned speed.
            EXPECT_GE(plan.length / Tuning().movementSpeed, 15);
            EXPECT_LE(plan.length / Tuning().movementSpeed, 30);
            EXPECT_LE(std::ranges::count(plan.pieces, Kind::Key, &PlannedPiece::kind), 1);
            std::vector<Kind> layout;
            for (const PlannedPiece& piece : plan.pieces) {
                // Only the kinds are recorded, so two levels that differ just in positions or
                // values count as alike. The set is shared by both lists, so a bonus level may not
                // repeat a regular one either.
                layout.push_back(piece.kind);
                if (piece.kind == Kind::SpeedZone) {
                    // For a speed zone the variant serves as its length, and the zone has to end
                    // before the road does.
                    EXPECT_LT(piece.z + static_cast<float>(piece.variant), plan.length);
                }
            }
            EXPECT_TRUE(layouts.insert(layout).second) << "Another level has the same pieces in the same order";
        }
    }
}

TEST_F(Levels, AMistakeInTheDataNamesItsLevel) {
    // Each faulty row stands between two valid ones, so the error can only come from the row
    // itself.
    for (const char* row : {"pair", "0: pair", "9: pear", "9: cone", "9: pair@L", "9: cone@9", "9: cone@left",
                            "9: paint=Beige@L", "9: key@L>R", "9: slot=15K@L", "9: cone=2@L"}) {
        EXPECT_THAT([&] { Plan(fmt::format(R"("20: pair", "{}", "20: pair")", row)); },
                    ::testing::ThrowsMessage<DataError>(HasSubstr("Sample")))
            << row;
    }
    // A single row is valid in itself but is not enough for a level.
    EXPECT_THROW(Plan(R"("20: pair")"), DataError);
}

TEST_F(Levels, BothEconomiesRewardGoodPlayAndReachEveryCar) {
    constexpr int kDraws = 8;
    Start();
    const LevelEconomy& economy = *Hub().levelEconomy;
    ASSERT_EQ(economy.levelEconomyList.size(), kLevelCount);
    ASSERT_EQ(economy.levelEconomyList_variant_1.size(), kLevelCount);

    std::set<int> carsOfBestLines[2];
    for (int index = 0; index < kLevelCount; ++index) {
        Load(RegularLevels()[index], index);
        // Even draws use variant 0 and odd ones variant 1, so each variant gets eight draws per
        // level.
        for (int draw = 0; draw < 2 * kDraws; ++draw) {
            const int variant = draw % 2;
            SCOPED_TRACE(fmt::format("Level {}, variant {}", index + 1, variant));
            const LevelEconomyItem row = economy.ItemOf(variant, index);
            // The order matters: the economy row has to be in place before the gate values are
            // drawn from it, and Outcomes reads those values.
            LiveLevel().UseEconomy(row, 1);
            LiveLevel().InitializeGateValues();
            const std::set<float> worths = Outcomes(LiveLevel(), Player().totalWorth);
            const float best = *worths.rbegin();

            // The best and the worst line must end in different bands, or the choice of gates
            // would not matter to the car.
            EXPECT_GT(BandOf(best, 1).from, BandOf(*worths.begin(), 1).from);
            // The last level has a higher bar: its best line must exceed 1,200,000.
            EXPECT_GT(best, index == kLevelCount - 1 ? 1'200'000 : 0);
            if (row.isTeaser) {
                // A teaser's lure is the gate at the last place but one in the list.
                const Gate& lure = *LiveLevel().gateList.rbegin()[1]->GetInTree<Gate>();
                EXPECT_GT(lure.gatePrice, 0) << "The teased car is no better than the level's own";
            }
            carsOfBestLines[variant].insert(BandOf(best, 1).car);
        }
    }
    // The cheapest car is for bad play.
    for (const std::set<int>& cars : carsOfBestLines) EXPECT_EQ(cars.size() - cars.count(0), ValueBands().size() - 1);
}

/// The parameter is which of the equal shares of the levels to drive, so that they can run side by side.
class EveryLevel : public Testing::RunTest, public ::testing::WithParamInterface<int> {
public:
    static constexpr int kShares = 3;

protected:
    void ForEachLevel(const std::function<void()>& check) {
        for (const auto* plans : {&RegularLevels(), &BonusLevels()}) {
            // Share 0 takes levels 0, 3, 6 and so on, share 1 takes 1, 4, 7, so together they
            // cover each level once. With 75 regular and 6 bonus levels, a share drives 25 and 2.
            for (int index = GetParam(); index < std::ssize(*plans); index += kShares) {
                SCOPED_TRACE((*plans)[index].name);
                Load((*plans)[index], index);
                check();
            }
        }
    }
};

TEST_P(EveryLevel, HasACleanLineThatATouchCanDrive) {
    Start("{}", {.framesPerSecond = 30});
    ForEachLevel([this] {
        // Worked out before the drive, from the worth at the start and the gates as they stand
        // then.
        const float best = *Outcomes(LiveLevel(), Player().totalWorth).rbegin();
        // A level that holds a key must raise the count by one, so the best line has to pick it up
        // as well.
        const int keys = Store().GetInt("ChestKeyCount") + !!LiveLevel().Object().FindDescendant("ChestKey");
        EXPECT_FLOAT_EQ(Playtest::Drive(*driver, Playtest::Line::Best), best);
        EXPECT_EQ(Store().GetInt("ChestKeyCount"), keys);
    });
}

TEST_P(EveryLevel, MissesNoGateAtTenFramesASecond) {
    Start("{}", {.framesPerSecond = 10});
    ForEachLevel([this] {
        Playtest::Drive(*driver, Playtest::Line::Worst);
        // Being met disables this collider. Looking at the left gate is enough whichever side was
        // taken, and one still enabled shows that the runner passed the pair between two frames.
        for (const MoneyGate* pair : LiveLevel().Object().GetAllInTree<MoneyGate>()) {
            EXPECT_FALSE(pair->leftGate->otherCollider->IsEnabled()) << "at " << pair->Object().Position().z;
        }
    });
}

// The end of the range is excluded, so the parameters are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Share, EveryLevel, ::testing::Range(0, EveryLevel::kShares));

}  // namespace
