/*
 * Shows a sale's base price and its multiplied price, and holds the current multiplier until the
 * sale reads it through `FindIndex`.
 */
#include "game/ui/level_end/eol_wheel_alternative.hpp"

#include "game/core/economy/money_formatter.hpp"

namespace Game {

void EOLWheelAlternative::EnableEOLWheel(float carPrice) {
    baseValue_ = carPrice;
    BasePriceButtonText->SetText(MoneyFormatter::Format(carPrice));
    // Needs the new base, so it comes after it: 2000 under a multiplier of 3 shows the price of
    // 6000.
    SetMultiplier(multiplierValue_);
    animator->SetEnabled(true);
    SetActive(true);
}

void EOLWheelAlternative::SetMultiplier(int multiplierValue) {
    multiplierValue_ = multiplierValue;
    RewardButtonText->SetText(MoneyFormatter::Format(baseValue_ * static_cast<float>(multiplierValue)));
}

}  // namespace Game
