#pragma once

#include <string>

#include "art/kit/parts.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"

namespace Art::Kit {

/// A picture that keeps its proportions in a square of `size`.
Picture& AddIcon(Widget& parent, std::string name, const Artwork& icon, float size = 64);
/// Fills the parent with a sliced sprite whose ends stay half circles at any height.
Picture& AddCapsule(Widget& parent, std::string name, const Sprite& sprite);
/// Sizes a sliced picture. Below the sprite's own height its corners shrink too, since squeezing only the middle
/// would blur it into a seam.
void SizeSliced(Picture& picture, Vec2 size);
/// A centred row that shrinks as a whole when it gets wider than the parent less `margin` on each side.
Widget& AddFittedRow(Widget& parent, std::string name, float margin = 12, float spacing = 6);

/// A pulsing red dot on the parent's top right corner.
Widget& AddDot(Widget& parent, std::string name);
/// Slowly turning rays, to go behind a prize.
Widget& AddRays(Widget& parent, std::string name, float size, Color color = kWhite);
Picture& AddGlow(Widget& parent, std::string name, float size, Color color = kWhite);
/// A streak of light that crosses a button or a card now and then.
Widget& AddShine(Widget& parent, std::string name);

/// A text on a background.
struct SignParts : Parts<Widget> {
    Ref<Picture> background;
    Ref<Label> text;
    Ref<Picture> icon;  ///< Empty without one.
};

struct BadgeLook {
    Tone tone = Tone::Navy;
    Artwork icon;
    float height = 34;
};

/// A capsule that is as wide as its text, for prices, timers and tags.
SignParts AddBadge(Widget& parent, std::string name, std::string text, const BadgeLook& look = {});
/// A starburst with a word or two on it.
SignParts AddSeal(Widget& parent, std::string name, std::string text, Tone tone = Tone::Red, float size = 72);
/// A title banner, 80 high.
SignParts AddRibbon(Widget& parent, std::string name, std::string text, Tone tone = Tone::Orange, float width = 420);

}  // namespace Art::Kit
