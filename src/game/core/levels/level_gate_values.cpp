// How a level turns its economy row into the texts of its gates.

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/core/gates/money_gates.hpp"
#include "game/core/levels/level.hpp"
#include "sdk/services/utility/collections.hpp"

namespace Game {
namespace {

using Tavrin::ArrayExtensionMethods::GetRandom;

/// Percent by which the other side of a pair strays further than the good one.
constexpr float kExtraSlippage = 20;
/// How far apart the two sides of a teaser's pair are.
constexpr float kTeaserGap = 600;

// The upper bound is exclusive, so `OneIn(4)` is true for one of the four values 0 to 3.
bool OneIn(int chances) { return Random::Range(0, chances) == 0; }
float EitherWay(float percent) { return OneIn(2) ? percent : -percent; }
// A negative percent shrinks the amount: 1000 strayed by -20 is 800.
float Stray(float amount, float percent) { return amount * (100 + percent) / 100; }
std::string MoneyText(float amount) { return std::to_string(ToInt<std::int64_t>(amount)); }

/// The most that `worth` can be after that gate.
float BestAfter(const SceneObject& gate, float worth) {
    if (const auto* pair = gate.Get<MoneyGate>()) {
        return std::max(pair->amount1.ApplyTo(worth), pair->amount2.ApplyTo(worth));
    }
    const auto* single = gate.Get<MovingGate>();
    // A single gate that is not good is taken as avoided, which leaves the worth unchanged.
    return single && single->amount.IsGood() ? single->amount.ApplyTo(worth) : worth;
}

/// A single gate takes only the first amount.
void Refill(SceneObject& gate, float first, float second) {
    // As when the gates are first filled, the texts are set before the gate is shuffled or
    // initialised.
    if (auto* pair = gate.Get<MoneyGate>()) {
        pair->SetAmoutString1(MoneyText(first));
        pair->SetAmoutString2(MoneyText(second));
        pair->ShuffleGates();
    } else if (auto* single = gate.Get<MovingGate>()) {
        single->SetAmountString(MoneyText(first));
        single->InitializeGate();
    }
}

}  // namespace

float Level::RoundValuesUp(float value) {
    // The integer division drops the last two digits on either side of zero: 1290.7 becomes 1200,
    // and -1290.5 becomes -1200.
    return static_cast<float>(ToInt<std::int64_t>(std::floor(value)) / 100 * 100);
}
float Level::GetRandomMultiplicationValue() const { return GetRandom(multiplicationAmounts); }
float Level::GetRandomDivisionValue() const { return GetRandom(divisionAmounts); }

void Level::UseEconomy(const LevelEconomyItem& row, float multiplier) {
    // Amounts are scaled here once, so the gate code works with final values: 1000 and 3000 with a
    // multiplier of 2 give a middle of 4000.
    averageLevelValue_ = (row.levelMinValue * multiplier + row.levelMaxValue * multiplier) * 0.5f;
    teaserTargetAmount_ = row.teasedCarValue * multiplier;
    isTeaser_ = row.isTeaser;
    multiplicationEnabled_ = row.multiplyGatesEnabled;
    wildCardEnabled_ = row.wildCardEnabled;
}

void Level::InitializeGateValues() {
    // The sum starts afresh, so filling the gates again does not count the earlier fill.
    valueCollected_ = 0;
    for (int index = 0; index < GateCount(); ++index) {
        // Each gate is given an equal part of what is still missing, so later gates make up for
        // straying and rounding. With 3000 over three gates, a first gate that strays to 1100
        // leaves 1900, a share of 950 for the second; if that gives 900, the last one gets 1000.
        const float left = averageLevelValue_ - valueCollected_;
        if (auto* pair = gateList[index]->Get<MoneyGate>()) {
            PopulateDoubleGate(left, index, *pair);
        } else if (auto* single = gateList[index]->Get<MovingGate>()) {
            PopulateSingleGate(left, index, *single);
        } else {
            // Such a gate collects nothing, so its share passes to the gates after it.
            Log::Error("GATE TYPE NOT FOUND");
        }
    }
    // When a row has both flags, the last gate is marked as a wild card first and then refilled by
    // the teaser.
    if (wildCardEnabled_) InitWildCard();
    if (isTeaser_) PrepareForTease();
}

void Level::PopulateDoubleGate(float levelValueLeft, int gateIndex, MoneyGate& gate) {
    // The divisor is at least 1, at the last gate. The share may be negative here once factors
    // have overshot the level's value, and the good side then takes money back.
    const float share = levelValueLeft / static_cast<float>(GateCount() - gateIndex);
    // Drawing the good text also moves `valueCollected_`, but the share is already fixed, so both
    // sides are drawn from the same one.
    gate.SetAmoutString1(DrawGoodText(share, gateIndex));
    gate.SetAmoutString2(DrawOtherText(share, gateIndex));
    gate.ShuffleGates();
}

void Level::PopulateSingleGate(float levelValueLeft, int gateIndex, MovingGate& gate) {
    // Multipliers can carry the worth past the level's value, but a gate on its own never takes money back.
    const float share = std::max(levelValueLeft, 0.0f) / static_cast<float>(GateCount() - gateIndex);
    gate.SetAmountString(DrawGoodText(share, gateIndex));
    gate.InitializeGate();
}

// The first and last gates are always plain amounts, so a factor has an earlier gate's amount to
// work on. Each side of a pair draws for itself, so a factor can stand beside an amount.
bool Level::DrawsFactor(int gateIndex) const { return IsMiddle(gateIndex) && multiplicationEnabled_ && OneIn(3); }

std::string Level::DrawGoodText(float share, int gateIndex) {
    if (DrawsFactor(gateIndex)) {
        const float factor = GetRandomMultiplicationValue();
        // The factor works on everything collected so far: after 1000, an x2 makes it 2000, and
        // the next share shrinks accordingly.
        valueCollected_ *= factor;
        return fmt::format("x{}", factor);
    }
    // The rounded amount is what gets counted, so the sum matches the text on the gate. A share of
    // 950 with a slippage of 10 gives 1045 or 855, shown as 1000 or 800.
    const float amount = RoundValuesUp(Stray(share, EitherWay(slippage)));
    valueCollected_ += amount;
    return MoneyText(amount);
}

std::string Level::DrawOtherText(float share, int gateIndex) const {
    if (DrawsFactor(gateIndex)) {
        if (OneIn(4)) return fmt::format("/{}", GetRandomDivisionValue());
        return fmt::format("x{}", GetRandomMultiplicationValue());
    }
    const float spread = slippage + kExtraSlippage;
    const bool mayBeLarger = IsMiddle(gateIndex) && !multiplicationEnabled_;
    const float amount = Stray(share, mayBeLarger ? EitherWay(spread) : -spread);
    // Three times in four the amount is turned into a loss. A share of 1000 with a slippage of 5
    // has a spread of 25, which gives 750 and so 700 or -700; in a middle gate without multipliers
    // it may also be 1250, and so 1200 or -1200.
    return MoneyText(RoundValuesUp(OneIn(4) ? amount : -amount));
}

void Level::InitWildCard() {
    SceneObject& last = *gateList.at(GateCount() - 1);
    if (auto* pair = last.Get<MoneyGate>()) return pair->SetAsWildCard();
    if (auto* single = last.Get<MovingGate>()) single->SetAsWildCard();
}

void Level::PrepareForTease() {
    float best = 0;
    // This walks a perfect run from 0, taking the better outcome at each gate before the last two.
    // With just two gates the loop does not run and the best stays 0.
    for (int index = 0; index < GateCount() - 2; ++index) best = BestAfter(*gateList[index], best);
    // With a teased value of 50000 and a best run of 12340, the gate must add 37660, rounded to
    // 37600.
    const float target = RoundValuesUp(teaserTargetAmount_ - best);
    // The pair then offers 37600 and 38200, and the last gate takes 37600 or 38200 away, so the
    // two together change the worth by at most 600. Two single gates cancel out exactly.
    Refill(*gateList.at(GateCount() - 2), target, target + kTeaserGap);
    Refill(*gateList.at(GateCount() - 1), -target, -target - kTeaserGap);
}

}  // namespace Game
