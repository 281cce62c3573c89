/*
 * Plays haptic pulses through SDL's rumble. The opener starts SDL's haptic subsystem and hands the
 * first device that accepts rumble to an object whose destructor closes the device and then the
 * subsystem.
 */
#include "platform/audio/sdl_haptics.hpp"

#include <SDL.h>

#include "engine/core/math.hpp"

namespace Platform {
namespace {

class SdlHaptics final : public HapticDevice {
public:
    explicit SdlHaptics(SDL_Haptic* device) : device_(device) {}
    SdlHaptics(const SdlHaptics&) = delete;

    ~SdlHaptics() override {
        SDL_HapticClose(device_);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    /// A rumble motor has one pitch, so a sharper pulse is a shorter one.
    void Pulse(float amplitude, float frequency) override {
        constexpr float kDullMilliseconds = 45, kSharpMilliseconds = 20;
        // Strength stops at 1, so an amplitude above that lengthens the pulse instead: 2 at
        // frequency 0 plays 90 ms at full strength.
        const float length =
            Lerp(kDullMilliseconds, kSharpMilliseconds, Clamp01(frequency)) * std::max(amplitude, 1.0f);
        SDL_HapticRumblePlay(device_, Clamp01(amplitude), ToInt<Uint32>(length));
    }

private:
    SDL_Haptic* device_;
};

}  // namespace

std::unique_ptr<HapticDevice> OpenSdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (!device) continue;
        if (SDL_HapticRumbleInit(device) == 0) return std::make_unique<SdlHaptics>(device);
        SDL_HapticClose(device);
    }
    // Balances the init above; once a device is returned, its destructor does this instead.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

}  // namespace Platform
