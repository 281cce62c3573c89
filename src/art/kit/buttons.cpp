/*
 * Builds the kit's buttons by laying icons, captions and extras over one bare button that sinks
 * while held. Each builder first makes that root and then fills in a struct of references, through
 * which the caller can change the pieces later. Offer buttons extend the standard button after it
 * is built, and a toggle holds two switches in the same place. Most measures derive from the
 * button's size, so a larger button gets larger text and icons.
 */
#include "art/kit/buttons.hpp"

#include "art/kit/ornaments.hpp"
#include "art/kit/text_styles.hpp"
#include "engine/ui/widget_walk.hpp"

namespace Art::Kit {
namespace {

/// The height of a button's lip; what is written on the face stands half of it above the middle.
constexpr float kLip = 7;
constexpr float kSideMargin = 16;

class SinkingButton : public Button {
public:
    SinkingButton() { pressedScale = 0.95f; }

    void AdjustLook(WidgetContext& context) const override {
        // While held, the face drops by 3.5 and flattens to 94 percent of its height. This goes
        // into the transform first, so the base class works on the sunken button.
        if (IsPressed()) context.transform *= ComposeMatrix({0, -kLip / 2, 0}, kNoRotation, {1, 0.94f, 1});
        Button::AdjustLook(context);
    }
};

// Takes its size from the parent, which must be sized beforehand. The button has an empty sprite;
// the track and the knob are its visible parts.
Button& AddSwitch(Widget& parent, std::string name, bool on) {
    Button& button = AddBareButton(parent, std::move(name), {}, parent.Size());
    AddCapsule(button, "track", SpriteOf(Plate::Pill, on ? Tone::Green : Tone::Grey)).Fill(0, 5, 0, 5);
    Picture& knob =
        AddIcon(button, "knob", SpriteOf(Plate::RoundButton, Tone::White), 54).Dock(on ? Anchor::Right : Anchor::Left);
    AddIcon(knob, "mark", on ? Icon::Tick : Icon::Cross, on ? 32 : 26).At(0, 1.5f);
    return button;
}

}  // namespace

Button& AddBareButton(Widget& parent, std::string name, const Sprite& sprite, Vec2 size) {
    Button& button = parent.AddWidget<SinkingButton>(std::move(name)).At(0, 0);
    button.SetSprite(sprite);
    SizeSliced(button, size);
    return button;
}

ButtonParts AddButton(Widget& parent, std::string name, const ButtonLook& look) {
    ButtonParts button;
    button.root = AddBareButton(parent, std::move(name), SpriteOf(Plate::Button, look.tone), look.size);
    // The measure for text and icons, capped at 96 so that tall buttons don't get giant letters. A
    // button 100 high with a detail has a line of 68: its caption is about 32 high and stands 22
    // above the middle, its detail about 26 high and 17 below.
    const float line = std::min(look.detail ? look.size.y * 0.68f : look.size.y, 96.0f);

    button.row = AddFittedRow(*button, "row", kSideMargin).At(0, kLip / 2 + (look.detail ? line * 0.27f : 0));
    if (look.icon) button.icon = AddIcon(*button.row, "icon", look.icon, line * 0.62f);
    button.caption = button.row->AddLabel("caption", look.caption, Outlined(line * 0.47f, look.tone));
    if (look.detail) {
        Widget& row = AddFittedRow(*button, "detailRow", kSideMargin, 4).At(0, kLip / 2 - line * 0.3f);
        if (look.detailIcon) button.detailIcon = AddIcon(row, "detailIcon", look.detailIcon, line * 0.48f);
        button.detail = row.AddLabel("detail", *look.detail, Outlined(line * 0.38f, look.tone));
    }
    return button;
}

ButtonParts AddTextButton(Widget& parent, std::string name, std::string caption, Vec2 size) {
    ButtonParts button;
    button.root = AddBareButton(parent, std::move(name), {}, size);
    button.row = AddFittedRow(*button, "row", 4);
    button.caption = button.row->AddLabel("caption", std::move(caption), Outlined(28));
    return button;
}

ButtonParts AddRoundButton(Widget& parent, std::string name, const Artwork& icon, Tone tone, float size) {
    ButtonParts button;
    button.root = AddBareButton(parent, std::move(name), SpriteOf(Plate::RoundButton, tone), Vec2(size));
    button.icon = AddIcon(*button, "icon", icon, size * 0.62f).At(0, size * 0.03f);
    return button;
}

Button& AddCloseButton(Widget& parent, std::string name) {
    const ButtonParts button = AddRoundButton(parent, std::move(name), Icon::Close, Tone::Red, 56);
    // Smaller than the 62 percent of the disc that round buttons use, which would be about 35.
    button.icon->Sized(30);
    return *button;
}

OfferParts AddOfferButton(Widget& parent, std::string name, ButtonLook look) {
    look.tone = Tone::Purple;
    // Set before AddButton, so that there is an icon to take the ticket's width from.
    look.icon = Icon::Video;
    OfferParts offer{AddButton(parent, std::move(name), look)};
    offer.videoIcon = offer.icon;
    offer.ticketIcon = AddIcon(*offer.row, "ticketIcon", Icon::Ticket, offer.icon->Width() * 1.1f).Hidden();
    // New children come after the caption; index 0 brings the ticket to the front of the row,
    // beside the video icon.
    offer.ticketIcon->Object().SetSiblingIndex(0);
    // Moves the shine ahead of the row among the button's children.
    AddShine(*offer, "shine").Object().SetSiblingIndex(0);
    return offer;
}

MenuButtonParts AddMenuButton(Widget& parent, std::string name, const Artwork& icon, std::string caption, Tone tone) {
    MenuButtonParts button;
    button.root = AddBareButton(parent, std::move(name), SpriteOf(Plate::Button, tone), {76, 76});
    button.icon = AddIcon(*button, "icon", icon, 58).At(0, 5);
    button.caption =
        button->AddLabel("caption", std::move(caption), Outlined(18, tone)).At(Anchor::Bottom, 0, 5).Sized(92, 26);
    button.dot = AddDot(*button, "dot").Hidden();
    return button;
}

ToggleParts AddToggle(Widget& parent, std::string onName, std::string offName) {
    ToggleParts toggle;
    // Sized before the switches are added, since they copy this size.
    toggle.root = parent.AddWidget("toggle").At(0, 0).Sized(104, 54);
    toggle.on = AddSwitch(*toggle, std::move(onName), true);
    toggle.off = AddSwitch(*toggle, std::move(offName), false).Hidden();
    return toggle;
}

}  // namespace Art::Kit
