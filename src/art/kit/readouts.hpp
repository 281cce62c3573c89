#pragma once

#include <string>

#include "art/kit/ornaments.hpp"
#include "engine/ui/slider.hpp"

namespace Art::Kit {

/// An amount on a dark capsule, 44 high, with its icon over the left end. The label is called `textName`.
SignParts AddCounter(Widget& parent, std::string name, std::string textName, const Artwork& icon, float width = 150);

struct BarLook {
    Tone tone = Tone::Green;
    Vec2 size{300, 32};
};

/// Drive the slider's value.
struct BarParts : Parts<Slider> {
    Ref<Picture> fill;
    Ref<Label> text;  ///< Over the middle of the bar; blank at first.
};

BarParts AddBar(Widget& parent, std::string name, const BarLook& look = {});

/// Drive the fill's `fillAmount`, which starts at 0.
struct MeterParts : Parts<Widget> {
    Ref<Picture> fill;
    Ref<Label> text;  ///< Blank at first.
};

/// Looks like a bar, for code that fills a picture. The fill is called `fillName`.
MeterParts AddMeter(Widget& parent, std::string name, std::string fillName, const BarLook& look = {});
/// A ring that fills clockwise.
MeterParts AddRingMeter(Widget& parent, std::string name, std::string fillName, Tone tone = Tone::Green,
                        float size = 96);

}  // namespace Art::Kit
