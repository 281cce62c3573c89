/*
 * Runs a wheel of eight multipliers whose angle decides which one counts. SpinnerUIActive picks
 * the amounts for an offer and paints them, ResetSpinning starts the turning, OnFrame advances the
 * angle, and FindIndex stops it and reads the result. All of them go through SectorAt, so the
 * amount announced by pointedAt and the amount finally paid out come from the same calculation.
 * The amounts have to be filled in before the wheel turns, since reading a sector from an empty
 * list throws.
 */
#include "game/ui/level_end/wheel_fortune_script.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/text/numbers.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/ads/hot_offer.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"

namespace Game {
namespace {

constexpr float kSectorDegrees = 360.0f / WheelFortuneScript::kSectorCount;
/// The widest label that a sector holds.
constexpr int kMostMultiplier = 100;

/// A multiplier beyond the range takes its nearer end; a list that is not eight numbers gives way to the default one.
std::vector<int> ParseMultipliers(const char* key, const std::string& text, std::vector<int> fallback) {
    auto amounts = ParseNumberList<int>(text, '_');
    if (!amounts || amounts->size() != WheelFortuneScript::kSectorCount) {
        Log::Error("The wheel needs eight multipliers in {}, not \"{}\"; using the default ones", key,
                   Log::Outside(text));
        // The fallback is returned as it stands, without the range check below, so it has to hold
        // eight sensible numbers itself.
        return fallback;
    }
    for (int& amount : *amounts) amount = InRange(key, amount, {.min = 1, .max = kMostMultiplier});
    return *amounts;
}

}  // namespace

int WheelFortuneScript::SectorAt(float angle) {
    // Sector 0 starts at the bottom, half a turn from the pointer. At angle 0 this is floor(-180 /
    // 45) = -4, which the next line turns into sector 4; at -45 it is -3, sector 5.
    const int sectorsPassed = ToInt(std::floor((-angle - 180) / kSectorDegrees));
    // The % operator keeps the sign of a negative number, so -4 % 8 is -4. Adding 8 and taking the
    // remainder again brings the result into 0 to 7.
    return (sectorsPassed % kSectorCount + kSectorCount) % kSectorCount;
}

float WheelFortuneScript::SectorBearing(int sector) {
    // The half sector leads from the edge to the middle: sector 4 lies at 180 - 4.5 * 45 = -22.5,
    // just left of the top.
    return 180 - (static_cast<float>(sector) + 0.5f) * kSectorDegrees;
}

void WheelFortuneScript::SpinnerUIActive(int spinnerVisibleCount) {
    const int threshold = DVR::RV_EOLREWARDSMULTIPLIER_HOT_FIRSTTHRESHOLD();
    const bool hot = IsHotOffer(spinnerVisibleCount, threshold, DVR::RV_EOLREWARDSMULTIPLIER_HOT_FREQUENCY());
    if (hot) {
        multiplicationAmounts_ =
            ParseMultipliers("RV_EOLREWARDSMULTIPLIER_HOT_MULTIPLIERS", DVR::RV_EOLREWARDSMULTIPLIER_HOT_MULTIPLIERS(),
                             {5, 3, 4, 6, 5, 3, 4, 6});
    } else if (threshold == kNeverHot) {
        multiplicationAmounts_ = ParseMultipliers("RV_EOLREWARDSMULTIPLIER_MULTIPLIERS",
                                                  DVR::RV_EOLREWARDSMULTIPLIER_MULTIPLIERS(), defaultAmounts);
    } else {
        multiplicationAmounts_ = defaultAmounts;
    }
    ShowLook(hot);
    ShowAmounts();
}

void WheelFortuneScript::ShowLook(bool hot) {
    wheelImage->SetSprite(hot ? hotWheelSprite : defaultWheelSprite);
    buttonImage->SetSprite(hot ? hotButtonSprite : defaultButtonSprite);
    wheelParticle->SetActive(hot);
    buttonParticle->SetActive(hot);
}

void WheelFortuneScript::ShowAmounts() {
    // Ties share the highlight: with 5, 3, 4, 6, 5, 3, 4, 6 both sectors holding 6 are lit and
    // pulse.
    const int best = std::ranges::max(multiplicationAmounts_);
    for (int sector = 0; sector < kSectorCount; ++sector) {
        const int amount = multiplicationAmounts_.at(sector);
        Label& label = *multiplicationTexts.at(sector);
        label.SetText(fmt::format("X{}", amount));
        label.SetColor(amount == best ? bestTextColor : defaultTextColor);
        coloredSlices.at(sector)->SetActive(amount == best);

        // The labels are reused from offer to offer. A former best label would go on pulsing, or
        // stay at the size it had reached, without these two lines.
        Tweens::KillOwnedBy(label.Object());
        label.Scaled(1);
        if (amount == best) {
            Tweens::Scale(label.Object(), 1.2f, 0.5f)
                .WithEase(Ease::InOutQuad)
                .Looping(kForever, LoopMode::BackAndForth);
        }
    }
    pointedAt.Emit(AmountUnderPointer());
}

void WheelFortuneScript::ResetSpinning() {
    angle_ = 0;
    isStartedTurning_ = true;
    Object().SetLocalEuler(Vec3(0));
    // The wheel may be reset before its first offer, when there is no amount to read yet.
    if (!multiplicationAmounts_.empty()) pointedAt.Emit(AmountUnderPointer());
}

int WheelFortuneScript::FindIndex() {
    // With the flag cleared OnFrame leaves the angle alone, so asking again gives the same amount
    // until the wheel is reset or refilled.
    isStartedTurning_ = false;
    return AmountUnderPointer();
}

void WheelFortuneScript::OnFrame() {
    if (!isStartedTurning_) return;
    const int sectorBefore = SectorAt(angle_);
    // The remainder keeps the sign, so a positive speed holds the angle between -360 and 0: -359
    // less 3 degrees becomes -2.
    angle_ = std::fmod(angle_ - TurningSpeed * Time::Delta(), 360.0f);
    Object().SetLocalEuler({0, 0, angle_});
    // A long frame that passes several sectors emits once, for the sector it ends on.
    if (SectorAt(angle_) != sectorBefore) pointedAt.Emit(AmountUnderPointer());
}

}  // namespace Game
