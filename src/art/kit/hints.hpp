#pragma once

#include <string>

#include "art/kit/ornaments.hpp"
#include "engine/ui/joystick.hpp"

// Things that point, explain and announce. Only the joystick takes touches.
namespace Art::Kit {

enum class Pointing { Down, Right, Up, Left };

/// A yellow arrow that nudges towards what it points at.
Widget& AddArrow(Widget& parent, std::string name, Pointing pointing = Pointing::Down, float size = 80);
/// The tutorial hand, which is placed by its fingertip. It stands still unless it is `tapping`.
Widget& AddHand(Widget& parent, std::string name, bool tapping = false, float size = 110);

struct SwipeHintParts : Parts<Widget> {
    Ref<Widget> hand;  ///< Rests on the middle of the track, which reaches 110 to each side.
    Ref<Label> caption;
};

/// A two-headed arrow with the hand on it, which lets touches through. Slide the hand, or give it `Motion::Swipe`.
SwipeHintParts AddSwipeHint(Widget& parent, std::string name, std::string handName, std::string caption = "");

/// A speech bubble whose tail points `Down` or `Up`, from `tailX` right of its middle.
SignParts AddBubble(Widget& parent, std::string name, std::string text, Vec2 size = {340, 110},
                    Pointing tail = Pointing::Down, float tailX = 0);
/// A short notice, 460 by 84, for the game to slide or fade in.
SignParts AddToast(Widget& parent, std::string name, std::string text, const Artwork& icon = {},
                   Tone tone = Tone::Navy);

/// A floating stick that answers anywhere on the parent.
Joystick& AddJoystick(Widget& parent, std::string name);

}  // namespace Art::Kit
