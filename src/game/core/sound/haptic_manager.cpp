/*
 * Switches haptics, sound and music, and keeps each choice in the store. Button clicks and the
 * initial load go through the same three setters, which show the right button, save the value and
 * apply it. Sound and music take effect through mute flags on the hub, which the sound manager
 * reads.
 */
#include "game/core/sound/haptic_manager.hpp"

#include "engine/audio/haptics.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/sound/sound_manager.hpp"

namespace Game {
namespace {

void SetToggle(const char* key, Button& onButton, Button& offButton, bool on) {
    onButton.SetActive(on);
    offButton.SetActive(!on);
    Store().SetInt(key, on);
}

}  // namespace

void HapticManager::SendHapticFeedback(HapticStyle style) const {
    // Indexed by HapticStyle, so the order must match the enum: Light gives 0.6, Heavy 2.
    constexpr std::array kAmplitudes{0.6f, 1.0f, 2.0f};
    if (IsHapticEffectActive) Haptics::Pulse(kAmplitudes.at(static_cast<int>(style)), 0);
}

void HapticManager::InitializeHapticFeedback() {
    HapticsOnButton->OnClick(*this, &HapticManager::HapticOnButtonClicked);
    HapticsOffButton->OnClick(*this, &HapticManager::HapticOffButtonClicked);
    soundOnButton->OnClick(*this, &HapticManager::SoundOnButtonClicked);
    soundOffButton->OnClick(*this, &HapticManager::SoundOffButtonClicked);
    musicOnButton->OnClick(*this, &HapticManager::MusicOnButtonClicked);
    musicOffButton->OnClick(*this, &HapticManager::MusicOffButtonClicked);
    LoadHapticSetttings();
}

// A key that was never stored counts as on, and the setters write it back as 1.
void HapticManager::LoadHapticSetttings() {
    SetHaptics(Store().GetInt("Haptic", 1) != 0);
    SetSound(Store().GetInt("Sound", 1) != 0);
    SetMusic(Store().GetInt("Music", 1) != 0);
}

void HapticManager::SetHaptics(bool on) {
    SetToggle("Haptic", *HapticsOnButton, *HapticsOffButton, on);
    IsHapticEffectActive = on;
}

void HapticManager::SetSound(bool on) {
    SetToggle("Sound", *soundOnButton, *soundOffButton, on);
    Hub().muted = !on;
}

void HapticManager::SetMusic(bool on) {
    SetToggle("Music", *musicOnButton, *musicOffButton, on);
    Hub().musicMuted = !on;
    // The mute flag has to be updated before this, because Play_LevelMusic does nothing while it
    // is set.
    on ? Hub().soundManager->Play_LevelMusic() : Hub().soundManager->Stop_BGMusic();
}

}  // namespace Game
