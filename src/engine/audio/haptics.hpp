#pragma once

namespace Engine {

/// Whatever can shake in the player's hand.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;

    /// One short knock. An `amplitude` of 1 is full strength, and more than that lasts longer; `frequency` runs from
    /// 0, a dull thud, to 1, a sharp tick.
    virtual void Pulse(float amplitude, float frequency) = 0;
};

namespace Haptics {

/// Sends a pulse to the device, if there is one and the game is not paused.
void Pulse(float amplitude, float frequency);

}  // namespace Haptics
}  // namespace Engine
