#pragma once

#include <array>

#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

/// One band of the garage-value bar: the values it covers, and the pointer's anchored x at their ends.
struct ValueInterval {
    float minValue = 0;
    float maxValue = 0;  ///< Belongs to the next band.
    float arrowXMinPos = 0;
    float arrowXMaxPos = 0;
};

/// The bar that counts the garage value up after a car is kept, then hides itself.
class GarageValueSlider : public Component {
public:
    Ref<Widget> arrow;
    Ref<Label> garageValueText;
    std::array<ValueInterval, 5> valueIntervalList;  ///< Low to high, without gaps.
    ValueInterval selectedValueInterval;

    /// `valueAdded` is already part of the net worth.
    void InitSlider(float valueAdded);
    void AdjustArrow(float valueAdded);

private:
    Routine Play(float valueAdded);
    void Rewind(float valueAdded);
};

}  // namespace Game
