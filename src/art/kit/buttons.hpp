#pragma once

#include <optional>
#include <string>

#include "art/kit/parts.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

// Every button sinks while it is held and raises `Interface::buttonPressed` as it goes down. None of the default sizes
// is too small for a finger; keep to 52 or more.
namespace Art::Kit {

struct ButtonLook {
    Tone tone = Tone::Green;
    std::string caption;
    Artwork icon;  ///< Left of the caption.
    Vec2 size{220, 76};
    /// A second, smaller line, such as a price. It wants a button about 100 high.
    std::optional<std::string> detail;
    Artwork detailIcon;
};

/// Pieces that the look didn't ask for are empty.
struct ButtonParts : Parts<Button> {
    Ref<Widget> row;  ///< Lines up the icon and the caption, and shrinks them to fit.
    Ref<Label> caption;
    Ref<Picture> icon;
    Ref<Label> detail;
    Ref<Picture> detailIcon;
};

/// A button that sinks and has nothing on it, for faces of one's own.
Button& AddBareButton(Widget& parent, std::string name, const Sprite& sprite, Vec2 size);
ButtonParts AddButton(Widget& parent, std::string name, const ButtonLook& look);
/// Only words, for the quiet way out of an offer.
ButtonParts AddTextButton(Widget& parent, std::string name, std::string caption, Vec2 size = {260, 56});
/// A disc with an icon and no caption.
ButtonParts AddRoundButton(Widget& parent, std::string name, const Artwork& icon, Tone tone = Tone::Blue,
                           float size = 60);
Button& AddCloseButton(Widget& parent, std::string name);

struct OfferParts : ButtonParts {
    Ref<Picture> videoIcon;   ///< The same picture as `icon`, for code that swaps its sprite.
    Ref<Picture> ticketIcon;  ///< Hidden.
};

/// A shining purple button for what costs a video or a ticket. The look's tone and icon are not used.
OfferParts AddOfferButton(Widget& parent, std::string name, ButtonLook look);

struct MenuButtonParts : ButtonParts {
    Ref<Widget> dot;  ///< Hidden.
};

/// A square button, 76 each way, with a large icon and a caption across its lower edge.
MenuButtonParts AddMenuButton(Widget& parent, std::string name, const Artwork& icon, std::string caption = "",
                              Tone tone = Tone::Blue);

/// A switch is two buttons in one place, of which the game shows one.
struct ToggleParts : Parts<Widget> {
    Ref<Button> on;
    Ref<Button> off;  ///< Hidden.
};

ToggleParts AddToggle(Widget& parent, std::string onName, std::string offName);

}  // namespace Art::Kit
