/*
 * Builds the displays of amounts and progress: a counter, two bars and a ring. Each stacks a
 * track, then a fill or an amount, then whatever must stay readable on top. `AddBar` gives its
 * fill to a slider, while the two meters return a picture whose fill amount the caller sets. The
 * bars share their inset and text helpers, so they look alike.
 */
#include "art/kit/readouts.hpp"

#include "art/kit/text_styles.hpp"

namespace Art::Kit {
namespace {

/// A track's outline grows with its height, and the fill stays just inside it.
float FillInset(const BarLook& look) { return look.size.y * 0.11f; }

// Reads the bar's height once, so the bar has to be sized before this is called. A height of 32
// gives text of 21.1.
Label& AddBarText(Widget& bar) { return bar.AddLabel("text", "", Outlined(bar.Height() * 0.66f)).Fill(8, 0, 8, 0); }

}  // namespace

SignParts AddCounter(Widget& parent, std::string name, std::string textName, const Artwork& icon, float width) {
    SignParts counter;
    counter.root = parent.AddWidget(std::move(name)).At(0, 0).Sized(width, 44);
    // Starts 12 in, so the icon overhangs the capsule's left end.
    counter.background = AddCapsule(*counter, "background", SpriteOf(Decor::Track)).Fill(12, 1, 0, 1);
    // The icon below is 54 wide about a point 24 from the left, so it ends at 51 and the text
    // starts just after it.
    counter.text = counter->AddLabel(std::move(textName), "0", Outlined(27)).Fill(52, 2, 12, 2);
    counter.icon = AddIcon(*counter, "icon", icon, 54).At(Anchor::Left, 24, 0);
    return counter;
}

BarParts AddBar(Widget& parent, std::string name, const BarLook& look) {
    BarParts bar;
    bar.root = parent.AddWidget<Slider>(std::move(name)).At(0, 0).Sized(look.size.x, look.size.y);
    const Picture& track = AddCapsule(*bar, "track", SpriteOf(Decor::Track));
    bar.fill = bar->AddFill(SpriteOf(Plate::Fill, look.tone), FillInset(look));
    // The slider makes this fill without `AddCapsule`, so it needs the track's corner scale to get
    // the same round ends.
    bar.fill->borderScale = track.borderScale;
    bar.text = AddBarText(*bar);
    return bar;
}

MeterParts AddMeter(Widget& parent, std::string name, std::string fillName, const BarLook& look) {
    MeterParts meter;
    meter.root = parent.AddWidget(std::move(name)).At(0, 0).Sized(look.size.x, look.size.y);
    AddCapsule(*meter, "track", SpriteOf(Decor::Track));
    // The second `Fill` replaces the capsule's own, and leaves 3.5 of the track showing all round
    // at a height of 32.
    meter.fill = AddCapsule(*meter, std::move(fillName), SpriteOf(Plate::Fill, look.tone)).Fill(FillInset(look));
    meter.fill->Filled(FillDirection::Right, 0);
    meter.text = AddBarText(*meter);
    return meter;
}

MeterParts AddRingMeter(Widget& parent, std::string name, std::string fillName, Tone tone, float size) {
    const Shades& navy = Palette::Of(Tone::Navy);
    const Shades& shades = Palette::Of(tone);
    // Track and fill share this inset and the same ring sprite, so the fill covers the track
    // exactly as it grows.
    const float inset = size * 0.05f;
    MeterParts meter;
    meter.root = parent.AddWidget(std::move(name)).At(0, 0).Sized(size);
    meter->AddPicture("disc", SpriteOf(Decor::Circle)).Fill().Tinted(navy.outline);
    meter->AddPicture("track", SpriteOf(Decor::Ring)).Fill(inset).Tinted(navy.base);
    meter.fill = meter->AddPicture(std::move(fillName), SpriteOf(Decor::Ring)).Fill(inset);
    meter.fill->Tinted(Lerp(shades.light, shades.base, 0.5f)).Filled(FillDirection::Clockwise, 0);
    // At size 96 this leaves a box of 57.6 for text of 34.6, inside the ring.
    meter.text = meter->AddLabel("text", "", Outlined(size * 0.36f)).Fill(size * 0.2f);
    return meter;
}

}  // namespace Art::Kit
