/*
 * Builds the small decorations and signs that the rest of the kit is composed of. The sign
 * builders return a root with its background, text and perhaps an icon, and take their outline
 * colour from the background's tone. Two builders depend on widths that can change later, so they
 * connect a fitting function to `resized`. Moving decorations keep their loop on an inner picture,
 * which leaves the outer widget's scale and turn to the caller.
 */
#include "art/kit/ornaments.hpp"

#include "art/kit/idle_motion.hpp"
#include "art/kit/text_styles.hpp"
#include "engine/ui/idle_loops.hpp"

namespace Art::Kit {
namespace {

/// Corners shrink to what fits, so with this scale they always meet in the middle.
constexpr float kFullCorners = 100;

}  // namespace

Picture& AddIcon(Widget& parent, std::string name, const Artwork& icon, float size) {
    return parent.AddPicture(std::move(name), icon).Sized(size).KeepingAspect();
}

Picture& AddCapsule(Widget& parent, std::string name, const Sprite& sprite) {
    Picture& capsule = parent.AddPicture(std::move(name), sprite).Fill();
    capsule.borderScale = kFullCorners;
    return capsule;
}

void SizeSliced(Picture& picture, Vec2 size) {
    picture.Sized(size.x, size.y);
    // A sprite 80 high shown at 60 gets corners at 0.75. At the sprite's own height or more, the
    // scale is left alone.
    if (size.y < picture.GetSprite().size.y) picture.borderScale = size.y / picture.GetSprite().size.y;
}

Widget& AddFittedRow(Widget& parent, std::string name, float margin, float spacing) {
    Widget& row = parent.AddWidget(std::move(name)).At(0, 0).Row(spacing);
    // Outlives this call, so the margin is copied, while the row is reached by reference.
    const auto fit = [&row, margin] {
        const float room = row.ParentWidget()->Width() - 2 * margin;
        // With a parent 400 wide and a margin of 12 the room is 376, so a row of 470 is scaled to
        // 0.8. A row that fits goes back to 1, as does any row while the parent has no room yet,
        // since a scale of zero or less would hide or flip it.
        row.Scaled(room > 0 && row.Width() > room ? room / row.Width() : 1);
    };
    // The fit depends on both widths, so a change of either has to run it again.
    row.resized.Connect(row, fit);
    parent.resized.Connect(row, fit);
    return row;
}

Widget& AddDot(Widget& parent, std::string name) {
    Widget& dot = parent.AddWidget(std::move(name)).At(Anchor::TopRight, -6, -6).Sized(28).Unarranged();
    Animate(dot.AddPicture("picture", SpriteOf(Icon::Alert)).Fill(), Motion::Pulse);
    return dot;
}

Widget& AddRays(Widget& parent, std::string name, float size, Color color) {
    Widget& rays = parent.AddWidget(std::move(name)).At(0, 0).Sized(size).Unarranged();
    Animate(rays.AddPicture("picture", SpriteOf(Decor::Rays)).Fill().Tinted(color), Motion::Spin);
    return rays;
}

Picture& AddGlow(Widget& parent, std::string name, float size, Color color) {
    return parent.AddPicture(std::move(name), SpriteOf(Decor::Glow)).Sized(size).Unarranged().Tinted(color);
}

Widget& AddShine(Widget& parent, std::string name) {
    // The larger inset at the bottom keeps the light off the lip, and clipping hides the streak
    // beyond the face.
    Widget& face = parent.AddWidget(std::move(name)).Fill(3, 10, 3, 3).Clipped(16);
    constexpr float kWidth = 80;
    auto& sweep = face.Object().Add<Sweeping>();
    sweep.target =
        face.AddPicture("streak", SpriteOf(Decor::Shine)).Wide(kWidth).FillY().Tinted(kWhite.WithAlpha(0.4f));
    sweep.restSeconds = 2.1f;
    const auto fit = [&face, &sweep] {
        // Both ends lie just out of sight. On a face 200 wide the streak's middle goes from -140
        // to 140, where its near edge, 40 back, is exactly at the face's side.
        sweep.toX = (face.Width() + kWidth) / 2;
        sweep.fromX = -sweep.toX;
    };
    // Sets the ends for the present width; the connection below handles later ones.
    fit();
    face.resized.Connect(sweep, fit);
    return face;
}

SignParts AddBadge(Widget& parent, std::string name, std::string text, const BadgeLook& look) {
    const float height = look.height;
    // Everything is a share of the height, so a badge keeps its proportions. At 34 the text starts
    // 14.3 from the end, but an icon only 4.8, and the text is 20.4 in size.
    const Vec4 padding{height * (look.icon ? 0.14f : 0.42f), height * 0.06f, height * 0.42f, 0};
    SignParts badge;
    badge.root = parent.AddWidget(std::move(name)).At(0, 0).Tall(height);
    badge->Arranged({.flow = Flow::Row, .spacing = Vec2(height * 0.12f), .padding = padding});
    badge.background = AddCapsule(*badge, "background", SpriteOf(Plate::Pill, look.tone));
    if (look.icon) badge.icon = AddIcon(*badge, "icon", look.icon, height * 0.86f);
    badge.text = badge->AddLabel("text", std::move(text), Outlined(height * 0.6f, look.tone));
    return badge;
}

SignParts AddSeal(Widget& parent, std::string name, std::string text, Tone tone, float size) {
    SignParts seal;
    seal.root = parent.AddWidget(std::move(name)).At(0, 0).Sized(size);
    seal.background = seal->AddPicture("background", SpriteOf(Plate::Seal, tone)).Fill();
    seal.text = seal->AddLabel("text", std::move(text), Outlined(size * 0.42f, tone)).At(0, size * 0.03f);
    // The box is smaller than the seal, 47.5 by 40.3 at size 72, which keeps the text off the
    // points.
    seal.text->Sized(size * 0.66f, size * 0.56f).Rotated(8);
    return seal;
}

SignParts AddRibbon(Widget& parent, std::string name, std::string text, Tone tone, float width) {
    SignParts ribbon;
    ribbon.root = parent.AddWidget(std::move(name)).At(0, 0).Sized(width, 80);
    ribbon.background = AddCapsule(*ribbon, "background", SpriteOf(Plate::Ribbon, tone));
    // This label is named "title", unlike the "text" of the other signs. The uneven insets raise
    // its middle by 9, onto the ribbon's face.
    ribbon.text = ribbon->AddLabel("title", std::move(text), Outlined(38, tone)).Fill(42, 22, 42, 4);
    return ribbon;
}

}  // namespace Art::Kit
