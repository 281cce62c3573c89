#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Sets the run's worth to a fixed amount, for a video.
class SlotMachineGate : public Component {
public:
    int slotIndex = 3;  ///< Into `PlayerController::kSlotWorths`.
};

/// Pops the slot machine's pictures up one after another. They start at scale zero.
class RandomCarEffect : public Component {
public:
    std::vector<Ref<SceneObject>> SpriteObjects;
    float ChangeFrequence = 1;   ///< Seconds between pictures.
    float SequenceSpeed = 0.2f;  ///< Seconds to grow, and to shrink.
    int SlotIndex = 0;           ///< The next picture.

    /// Builds the pictures' animations. It runs by itself, a second after the start.
    void Cagir();

    void OnStart() override;
    void OnFrame() override;

private:
    std::vector<Tween> sequences_;
    float freqTimeCounter_ = 0;
};

}  // namespace Game
