/*
 * Waits a second, builds one paused animation for each picture, then restarts them in turn by a
 * timer. `sequences_` and `SpriteObjects` share one order, so `SlotIndex` serves both.
 */
#include "game/core/gates/slot_machine.hpp"

#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {

void RandomCarEffect::OnStart() {
    TavrinCorvel::Analytics::RewardedAdSuggested("SlotMachine_Reward");
    Invoke(&RandomCarEffect::Cagir, 1);
}

void RandomCarEffect::Cagir() {
    for (const Ref<SceneObject>& picture : SpriteObjects) {
        // With the default times one run lasts 0.2 + 1 + 0.2 = 1.4 seconds, longer than the one
        // second between pictures, so neighbours overlap.
        sequences_.push_back(Tweens::Sequence(*this)
                                 .Append(Tweens::Scale(*picture, 1, SequenceSpeed))
                                 .AppendInterval(1)
                                 .Append(Tweens::Scale(*picture, 0, SequenceSpeed))
                                 .WithEase(Ease::OutBack)
                                 .Reusable()
                                 .Pause());
    }
}

void RandomCarEffect::OnFrame() {
    // Empty until `Cagir` has run, and also when there are no pictures, which keeps the modulo
    // below from dividing by zero.
    if (sequences_.empty()) return;
    freqTimeCounter_ += Time::Delta();
    if (freqTimeCounter_ < ChangeFrequence) return;
    sequences_.at(SlotIndex).Restart();
    SlotIndex = (SlotIndex + 1) % static_cast<int>(SpriteObjects.size());
    freqTimeCounter_ = 0;
}

}  // namespace Game
