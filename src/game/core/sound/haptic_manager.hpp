#pragma once

#include "engine/ui/button.hpp"
#include "game/prelude.hpp"

namespace Game {

enum class HapticStyle { Light, Medium, Heavy };

/// Sends haptic feedback, and owns the three toggles of the settings screen. Each toggle is a pair of buttons: the
/// "on" one shows while the feature is on, and pressing the one that shows switches to the other.
class HapticManager : public Component {
public:
    bool IsHapticEffectActive = true;
    Ref<Button> HapticsOnButton, HapticsOffButton;
    Ref<Button> soundOnButton, soundOffButton;
    Ref<Button> musicOnButton, musicOffButton;

    void SendHapticFeedback(HapticStyle style) const;
    /// Binds the buttons and restores the toggles. Once.
    void InitializeHapticFeedback();
    void LoadHapticSetttings();

    void HapticOnButtonClicked() { SetHaptics(false); }
    void HapticOffButtonClicked() { SetHaptics(true); }
    void SoundOnButtonClicked() { SetSound(false); }
    void SoundOffButtonClicked() { SetSound(true); }
    void MusicOnButtonClicked() { SetMusic(false); }
    void MusicOffButtonClicked() { SetMusic(true); }

private:
    void SetHaptics(bool on);
    void SetSound(bool on);
    void SetMusic(bool on);
};

}  // namespace Game
