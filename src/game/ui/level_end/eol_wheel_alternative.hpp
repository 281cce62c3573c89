#pragma once

#include "engine/animation/animator.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

/// The other multiplier screen of a sale. Its animation swings a needle over the multipliers and calls
/// `SetMultiplier` whenever the needle reaches another.
class EOLWheelAlternative : public Component {
public:
    Ref<Animator> animator;
    Ref<Label> RewardButtonText, BasePriceButtonText;

    void EnableEOLWheel(float carPrice);
    void SetMultiplier(int multiplierValue);
    /// The multiplier under the needle.
    int FindIndex() const { return multiplierValue_; }

private:
    int multiplierValue_ = 1;
    float baseValue_ = 0;
};

}  // namespace Game
