/*
 * Forwards pulses to the device service, dropping those without strength as well as those during a
 * pause.
 */
#include "engine/audio/haptics.hpp"

#include "engine/core/runtime.hpp"

namespace Engine::Haptics {

void Pulse(float amplitude, float frequency) {
    auto* device = FindService<HapticDevice>();
    if (device && amplitude > 0 && !Runtime::Current().IsPaused()) device->Pulse(amplitude, frequency);
}

}  // namespace Engine::Haptics
