/*
 * Builds the widgets that guide the player: arrow, hand, swipe hint, bubble, toast and joystick.
 * Where a hint moves by itself, the motion sits on an inner picture, so the game can place or
 * tween the returned widget without fighting it. The swipe hint reuses `AddHand`, and the toast is
 * an `AddCard` with a text on it.
 */
#include "art/kit/hints.hpp"

#include "art/kit/cards.hpp"
#include "art/kit/idle_motion.hpp"
#include "art/kit/text_styles.hpp"

namespace Art::Kit {
namespace {

/// Where the fingertip is in the hand's picture, as shares from its bottom left.
const Vec2 kFingertip{0.25f, 0.88f};

}  // namespace

Widget& AddArrow(Widget& parent, std::string name, Pointing pointing, float size) {
    Widget& arrow = parent.AddWidget(std::move(name)).At(0, 0).Sized(size).Unarranged();
    // Quarter turns are counted from the enum's order, so `Right` is 90 degrees and `Up` is 180.
    // Reordering `Pointing` would turn the arrows wrongly.
    Widget& heading = arrow.AddWidget("heading").Rotated(90 * static_cast<float>(pointing));
    // The bob runs along the heading's own vertical axis, so an arrow turned to `Right` nudges
    // sideways.
    Animate(AddIcon(heading, "picture", Icon::GuideArrow, size), Motion::Bob);
    return arrow;
}

Widget& AddHand(Widget& parent, std::string name, bool tapping, float size) {
    Widget& hand = parent.AddWidget(std::move(name)).At(0, 0).Sized(size).Unarranged();
    // Position, turn and scale now refer to the fingertip. At size 110 it is 27.5 from the left
    // and 96.8 from the bottom.
    hand.SetPivot(kFingertip);
    Picture& picture = hand.AddPicture("picture", SpriteOf(Icon::Hand)).Fill();
    if (tapping) Animate(picture, Motion::Bob);
    return hand;
}

SwipeHintParts AddSwipeHint(Widget& parent, std::string name, std::string handName, std::string caption) {
    SwipeHintParts hint;
    hint.root = parent.AddWidget(std::move(name)).At(0, 0).Sized(340, 60);
    // It shows what to do with what lies behind it, so a finger on it is on that.
    hint->Group().blocksTouches = false;
    // Replaces the capsule's plain fill, leaving a track of 232 by 22 between the two arrowheads.
    // A `Motion::Swipe` hand, which goes 90 to each side, stays on it.
    AddCapsule(*hint, "track", SpriteOf(Plate::Pill, Tone::White)).Fill(54, 19, 54, 19);
    AddIcon(*hint, "left", Icon::ArrowLeft, 52).Dock(Anchor::Left);
    AddIcon(*hint, "right", Icon::ArrowRight, 52).Dock(Anchor::Right);
    hint.caption = hint->AddLabel("caption", std::move(caption), Outlined(34)).At(0, 54).Sized(460, 46);
    hint.hand = AddHand(*hint, std::move(handName));
    return hint;
}

SignParts AddBubble(Widget& parent, std::string name, std::string text, Vec2 size, Pointing tail, float tailX) {
    SignParts bubble;
    bubble.root = parent.AddWidget(std::move(name)).At(0, 0).Sized(size.x, size.y).Unarranged();
    bubble.background = bubble->AddPicture("background", SpriteOf(Decor::Bubble)).Fill();
    const bool up = tail == Pointing::Up;
    // The tail hangs from its top edge and turns about it, so the same edge meets the bubble
    // either way. `Left` and `Right` are treated as `Down`.
    Picture& tip = bubble->AddPicture("tail", SpriteOf(Decor::BubbleTail)).Pivoted(Anchor::Top).Rotated(up ? 180 : 0);
    // Pushes the tail 6 into the bubble, so that no gap shows between them.
    tip.At(up ? Anchor::Top : Anchor::Bottom, tailX, up ? -6 : 6);
    bubble.text = bubble->AddLabel("text", std::move(text), Plain(26)).Fill(18, 12, 18, 12).Wrapped();
    return bubble;
}

SignParts AddToast(Widget& parent, std::string name, std::string text, const Artwork& icon, Tone tone) {
    SignParts toast;
    toast.background = AddCard(parent, std::move(name), {460, 84}, tone);
    // The card is root and background at once, so moving or fading either does it to the whole
    // toast.
    toast.root = toast.background;
    if (icon) toast.icon = AddIcon(*toast, "icon", icon, 60).Dock(Anchor::Left, 14, 2);
    toast.text = toast->AddLabel("text", std::move(text), Outlined(26, tone)).Fill(icon ? 84 : 18, 12, 18, 8).Wrapped();
    return toast;
}

Joystick& AddJoystick(Widget& parent, std::string name) {
    Joystick& stick = parent.AddWidget<Joystick>(std::move(name));
    stick.Pictured(SpriteOf(Decor::Circle), SpriteOf(Plate::RoundButton, Tone::White));
    // Reaches 15 beyond the stick's radius on each side.
    stick.Base().Sized(2 * stick.radius + 30).Tinted(Palette::Ink().WithAlpha(0.3f));
    // Index 0 puts the ring behind whatever else the base holds.
    stick.Base()
        .AddPicture("ring", SpriteOf(Decor::Ring))
        .Fill()
        .Tinted(kWhite.WithAlpha(0.9f))
        .Object()
        .SetSiblingIndex(0);
    return stick;
}

}  // namespace Art::Kit
