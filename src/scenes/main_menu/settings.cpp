/*
 * Builds the settings panel with an on and an off button for sound, music and vibration. The
 * buttons are handed to HapticManager, including those for sound and music, so the hub's managers
 * and UIManager must exist first.
 */
#include "art/kit/kit.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "scenes/main_menu/main_menu.hpp"

namespace Scenes {
namespace {

// `on` and `off` are the caller's own fields, filled here by reference. The row's object is
// returned for callers that need the whole row.
SceneObject& AddSetting(Widget& list, const std::string& name, Icon icon, const char* titleKey, Ref<Button>& on,
                        Ref<Button>& off) {
    const auto row = Kit::AddRow(list, name + "Setting", {.icon = icon});
    Localize(*row.title, titleKey);
    const auto toggle = Kit::AddToggle(*row.trailing, name + "OnButton", name + "OffButton");
    on = toggle.on;
    off = toggle.off;
    return row->Object();
}

}  // namespace

void BuildSettings(GameManager& hub) {
    const auto panel =
        Kit::AddPanel(hub.Object(), "settingsCanvas", {.size = {460, 410}, .closeButton = "closeSettingsButton"});
    panel->Into(hub.uiManager->settingsCanvas);
    Localize(*panel.title, "SETTINGS");
    // The lambda holds the panel's widget by reference, not the local `panel`, which is gone once
    // this function returns.
    panel.close->OnClick(*panel, [&root = *panel] { root.SetActive(false); });

    HapticManager& toggles = *hub.hapticManager;
    Widget& list = panel.content->Column(12);
    AddSetting(list, "sound", Icon::Sound, "SOUND", toggles.soundOnButton, toggles.soundOffButton);
    // SoundManager keeps the music row itself, besides the two buttons that HapticManager gets.
    hub.soundManager->musicSetting =
        AddSetting(list, "music", Icon::Music, "MUSIC", toggles.musicOnButton, toggles.musicOffButton);
    AddSetting(list, "Haptics", Icon::Vibration, "VIBRATION", toggles.HapticsOnButton, toggles.HapticsOffButton);
}

}  // namespace Scenes
