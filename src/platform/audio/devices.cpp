/*
 * Hands the runtime a speaker and a rumble motor only if they could be opened; a missing speaker
 * is logged, a missing motor is passed over silently.
 */
#include "platform/audio/devices.hpp"

#include "engine/core/log.hpp"
#include "platform/audio/openal_device.hpp"
#include "platform/audio/sdl_haptics.hpp"

namespace Platform {

void ProvideSoundAndHaptics(Runtime& runtime) {
    if (auto speaker = OpenAlDevice::OpenDefault()) {
        runtime.Provide<AudioDevice>(std::move(speaker));
    } else {
        Log::Info("No audio device was found; the game runs silent.");
    }
    if (auto motor = OpenSdlHaptics()) runtime.Provide<HapticDevice>(std::move(motor));
}

}  // namespace Platform
