/*
 * Assembles a panel with a ribbon title, a slowly wiggling icon on rays, a pitch and a button. The
 * look supplies the tone, the icon and the localization keys, and the caller gets back the panel
 * and the button to show and connect as it needs.
 */
#include "scenes/main_menu/announcement.hpp"

#include "art/kit/kit.hpp"
#include "game/core/localization/localization_ui_text.hpp"

namespace Scenes {

Announcement AddAnnouncement(SceneObject& parent, std::string name, std::string buttonName,
                             const AnnouncementLook& look) {
    const auto panel =
        Kit::AddPanel(parent, std::move(name), {.size = {450, 510}, .ribbon = look.ribbon, .closeButton = ""});
    Localize(*panel.title, look.titleKey);
    Widget& content = *panel.content;
    Kit::AddRays(content, "rays", 300, Palette::Of(Tone::Yellow).base).At(Anchor::Top, 0, -104);
    // Placed at the same point as the rays, so the two must be moved together.
    Kit::Animate(Kit::AddIcon(content, "icon", look.icon, 170).At(Anchor::Top, 0, -104), Kit::Motion::Wiggle);
    Localize(content.AddLabel("pitch", "", Kit::Paragraph(27)).Dock(Anchor::Bottom, 0, 100).Sized(380, 96),
             look.pitchKey);
    const auto button = Kit::AddButton(content, std::move(buttonName), {.caption = look.buttonKey, .size = {270, 84}});
    button->Dock(Anchor::Bottom, 0, 4);
    Localize(*button.caption, look.buttonKey);
    // Nothing is connected to the button here; that is left to the caller.
    return {panel->Object(), button.root};
}

}  // namespace Scenes
