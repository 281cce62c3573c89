/*
 * Shows the net worth climbing from its value before the addition. InitSlider stops earlier
 * routines, so that an old one can't hide the bar in the middle of a new run, rewinds the display
 * and starts Play, which animates after 0.5 seconds and hides the object 2.5 seconds later.
 */
#include "game/showroom/garage_value/garage_value_slider.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/widget_tweens.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"

namespace Game {

void GarageValueSlider::InitSlider(float valueAdded) {
    StopAllRoutines();
    Rewind(valueAdded);
    StartRoutine(Play(valueAdded));
}

Routine GarageValueSlider::Play(float valueAdded) {
    co_await WaitSeconds(0.5f);
    AdjustArrow(valueAdded);
    co_await WaitSeconds(2.5f);
    SetActive(false);
}

void GarageValueSlider::Rewind(float valueAdded) {
    garageValueText->SetText(MoneyFormatter::Format(Hub().economyManager->NetWorth() - valueAdded));
    arrow->SetAnchoredPosition({valueIntervalList.front().arrowXMinPos, arrow->AnchoredPosition().y});
}

void GarageValueSlider::AdjustArrow(float valueAdded) {
    constexpr float kSeconds = 0.5f;
    Rewind(valueAdded);
    const float value = Hub().economyManager->NetWorth();
    selectedValueInterval = valueIntervalList.front();
    for (const ValueInterval& band : valueIntervalList) {
        // The bands ascend, so the last one whose minimum is reached wins; a value below them all
        // keeps the first.
        if (value >= band.minValue) selectedValueInterval = band;
    }
    const ValueInterval& band = selectedValueInterval;
    // A value of 150 in a band from 100 to 200 gives 0.5, which puts the pointer halfway between
    // the band's two x positions.
    const float share = InverseLerp(band.minValue, band.maxValue, value);
    Tweens::MoveAnchoredX(*arrow, Lerp(band.arrowXMinPos, band.arrowXMaxPos, share), kSeconds);
    Tweens::Value(*this, value - valueAdded, value, kSeconds,
                  [this](float shown) { garageValueText->SetText(MoneyFormatter::Format(shown)); });
}

}  // namespace Game
