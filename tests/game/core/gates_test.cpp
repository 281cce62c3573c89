// The arithmetic of a run: operands, labels, bands, economy rows and the filling of gates.

#include "engine/render/world_sprite.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/label.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/avatar/value_bands.hpp"
#include "game/core/gates/money_gates.hpp"
#include "game/core/levels/level.hpp"
#include "game/core/reveal/level_end_controller.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Game;
using namespace Testing::Matchers;

constexpr Color kGood{0, 1, 0, 1}, kBad{1, 0, 0, 1};

class Gates : public Testing::EngineTest {
protected:
    Gates() {
        level.slippage = 10;
        level.multiplicationAmounts = {2};
        level.divisionAmounts = {0.5f};
    }

    static Gate& AddSide(SceneObject& parent, Ref<Label>& label) {
        SceneObject& side = parent.AddChild("side");
        label = side.Add<Label>();
        Gate& gate = side.Add<Gate>();
        gate.gateSpriteRenderer = side.Add<WorldSprite>();
        return gate;
    }

    MoneyGate& AddPair() {
        MoneyGate& pair = level.gateList.emplace_back(AddObject("pair"))->Add<MoneyGate>();
        pair.leftGate = AddSide(pair.Object(), pair.moneyTextLeft);
        pair.rightGate = AddSide(pair.Object(), pair.moneyTextRight);
        return pair;
    }

    MovingGate& AddSingle() {
        MovingGate& single = level.gateList.emplace_back(AddObject("single"))->Add<MovingGate>();
        single.positiveColor = kGood;
        single.negativeColor = kBad;
        single.movingGate = AddSide(single.Object(), single.moneyText);
        return single;
    }

    void Fill(const LevelEconomyItem& row, float multiplier = 1) {
        level.UseEconomy(row, multiplier);
        level.InitializeGateValues();
    }

    Level level;
};

TEST_F(Gates, ShowTheirOperands) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1500", "+$1.5K", true}, {"-500", "-$500", false}, {"2500000", "+$2.5M", true}, {"0", "$0", true},
        {"x2.0", "x2", true},     {"x1,5", "x1.5", true},   {"x1", "x1", false},         {"/0.5", "÷2", false},
        {"x0.8", "÷1.25", false}, {"/0.3", "÷3.33", false}, {"x0", "0", false}};
    MovingGate& gate = AddSingle();
    for (const auto& [text, label, good] : cases) {
        gate.SetAmountString(text);
        gate.InitializeGate();
        EXPECT_EQ(gate.moneyText->Text(), label);
        EXPECT_EQ(gate.movingGate->gateSpriteRenderer->color, good ? kGood : kBad) << text;
    }
    for (const char* text : {"", "x", "ten", "x-2"}) EXPECT_THROW(Operand::Parse(text), std::invalid_argument) << text;

    EXPECT_EQ(AvatarController::MoneyString(1234.5f), "+$1.23K");
    EXPECT_EQ(AvatarController::MoneyString(2.5f), "+$2");
    EXPECT_EQ(AvatarController::MoneyString(-0.5f), "$0");
}

TEST_F(Gates, TheGoodSidesAddUpToTheMiddleOfTheBand) {
    MoneyGate* pairs[] = {&AddPair(), &AddPair(), &AddPair()};
    int goodOnLeft = 0, losses = 0;
    for (int draw = 0; draw < 400; ++draw) {
        Fill({.levelMinValue = 10'000, .levelMaxValue = 30'000, .wildCardEnabled = true}, 3);
        EXPECT_THAT(pairs[0]->amount1.number, AnyOf(18'000, 22'000));
        EXPECT_THAT(pairs[0]->amount2.number, AnyOf(14'000, -14'000));
        EXPECT_NEAR(pairs[0]->amount1.number + pairs[1]->amount1.number + pairs[2]->amount1.number, 60'000, 2500);
        goodOnLeft += pairs[0]->leftGate->gatePrice == pairs[0]->amount1.number;
        losses += pairs[1]->amount2.number < 0;
    }
    EXPECT_NEAR(goodOnLeft, 200, 40);
    EXPECT_NEAR(losses, 300, 40);
    EXPECT_EQ(pairs[2]->moneyTextLeft->Text(), "? ? ?");
    EXPECT_NE(pairs[1]->moneyTextLeft->Text(), "? ? ?");
}

TEST_F(Gates, OnlyMiddleGatesMultiplyAndASingleOneNeverTakes) {
    std::vector<MovingGate*> gates;
    for (int i = 0; i < 6; ++i) gates.push_back(&AddSingle());
    int factors = 0;
    for (int draw = 0; draw < 300; ++draw) {
        Fill({.levelMinValue = 50'000, .levelMaxValue = 50'000, .multiplyGatesEnabled = true});
        EXPECT_FALSE(gates.front()->amount.isFactor || gates.back()->amount.isFactor);
        for (const MovingGate* gate : gates) EXPECT_TRUE(gate->amount.IsGood());
        factors += gates[2]->amount.isFactor;
    }
    EXPECT_NEAR(factors, 100, 30);
}

TEST_F(Gates, ATeaserLiftsTheBestLineToItsCarAndTakesItBack) {
    const MoneyGate& first = AddPair();
    const MoneyGate& lure = AddPair();
    const MoneyGate& trap = AddPair();
    Fill({.levelMinValue = 15'000, .levelMaxValue = 15'000, .isTeaser = true, .teasedCarValue = 20'000});
    const float lift = 20'000 - first.amount1.number;
    EXPECT_THAT((std::vector{lure.leftGate->gatePrice, lure.rightGate->gatePrice}),
                UnorderedElementsAre(lift, lift + 600));
    EXPECT_THAT((std::vector{trap.leftGate->gatePrice, trap.rightGate->gatePrice}),
                UnorderedElementsAre(-lift, -lift - 600));
}

TEST(GateAmounts, RoundToHundreds) {
    const std::pair<float, float> cases[] = {{1234.5f, 1200}, {-1234.5f, -1200}, {99, 0},
                                             {-50.5f, 0},     {-99.5f, -100},    {8e9f, 8e9f}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(Level::RoundValuesUp(value), rounded);
}

TEST(LevelEconomyRows, AreChosenByVariantAndLevel) {
    LevelEconomy economy;
    economy.levelEconomyList = {{1}, {2}};
    economy.levelEconomyList_variant_1 = {{10}, {20}};
    const std::tuple<int, int, float> cases[] = {{0, 1, 2}, {1, 1, 20}, {1, 2, 10}, {1, 3, 20}, {2, 0, 0}};
    for (const auto& [variant, level, min] : cases) EXPECT_EQ(economy.ItemOf(variant, level).levelMinValue, min);

    EXPECT_EQ(LevelEconomy::AverageValueOf({100, 200}), 10);
    EXPECT_EQ(LevelEconomy::AverageValueOf({2099, 2100}), 21);
    EXPECT_EQ(LevelEconomy::AverageValueOf({2098, 2099}), 20);
}

TEST(ValueBandTable, GivesTheWheelTheCarAndTheCover) {
    EXPECT_EQ(BandOf(11'999, 2).car, 0);
    EXPECT_EQ(BandOf(12'000, 2).car, 1);
    EXPECT_EQ(BandOf(490'000, 1).car, 31);
    EXPECT_EQ(BandOf(1e6f, 1).overlay, kNoOverlay);
    EXPECT_EQ(BandOf(1e12f, 1).wheel, 28);
    const std::pair<int, int> covers[] = {{27, 0},          {13, 4},          {28, 8},
                                          {16, kNoOverlay}, {25, kNoOverlay}, {29, kNoOverlay}};
    for (const auto& [wheel, cover] : covers) EXPECT_EQ(OverlayOfWheel(wheel), cover);
}

TEST_F(Gates, ACarNeverRacesItself) {
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_THAT(LevelEndController::ChooseOpponent(0, 4), AnyOf(1, 2, 3));
        EXPECT_THAT(LevelEndController::ChooseOpponent(3, 4), AnyOf(1, 2));
    }
    EXPECT_EQ(LevelEndController::ChooseOpponent(2, 4), 1);
}

}  // namespace
