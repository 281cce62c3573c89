/*
 * Describes the plates as artworks: a size, a slicing border and a function that paints on demand.
 * PlateArtwork pairs each plate with its painter, and most of these start from PaintSlab and add
 * their own shine. The tone travels inside the closure and its shades are looked up when painting
 * starts, so listing the plates costs no drawing. The seal and the car go through a Sticker
 * instead, and so share the look of the icons.
 */
#include "art/theme/icons/drawings.hpp"
#include "art/theme/pictures.hpp"

namespace Art {
namespace {

constexpr int kStickerPixels = 128;

Color Sheen(float strength) { return {1, 1, 1, strength}; }

/// The outline, the lip and the lit face that buttons and cards share. Returns the face.
Shape PaintSlab(Painter& painter, const Shape& whole, const Shades& shades, float line, float lip, Color top) {
    // For a button 128 high, the whole spans y = 1 to 127 and a line of 7 leaves the body 8 to
    // 120.
    const Shape body = whole.Grown(-line);
    // Overlapping the body with a copy of itself moved up cuts the lip off the bottom. With a lip
    // of 15 the button's face ends at 105, and the strip down to 120 stays in the dark shade.
    const Shape face = body & body.Moved({0, -lip});
    painter.Fill(whole, shades.outline);
    painter.Fill(body, shades.dark);
    painter.Fill(face, Brush::Vertical(face.Min().y, top, face.Max().y - 14, shades.base));
    // Subtracting the face moved down by 4 leaves a thin bright edge along the top.
    painter.Fill(face - face.Moved({0, 4}), Sheen(0.5f));
    return face;
}

void PaintButton(Painter& painter, const Shades& shades) {
    PaintSlab(painter, Shape::Box({1, 1}, painter.Size() - 1.0f, 40), shades, 7, 15,
              Lerp(shades.light, shades.base, 0.15f));
    // The overlap spans y = 15 to 54. It takes its wide upper corners from the first box and its
    // tighter lower ones from the second.
    painter.Fill(
        Shape::Box({14, 15}, {painter.Size().x - 14, 120}, 25) & Shape::Box({14, 0}, {painter.Size().x - 14, 54}, 12),
        Brush::Vertical(15, Sheen(0.28f), 54, Sheen(0.1f)));
    painter.Fill(Shape::Ellipse({27, 26}, {9, 5}).Turned(-38, {27, 26}), Sheen(0.9f));
}

void PaintRoundButton(Painter& painter, const Shades& shades) {
    const Vec2 middle = painter.Size() / 2.0f;
    PaintSlab(painter, Shape::Circle(middle, middle.x - 1), shades, 7, 12, shades.light);
    painter.Fill(Shape::Arc(middle, middle.x - 19, -58, -30, 7), Sheen(0.8f));
}

void PaintCard(Painter& painter, const Shades& shades) {
    PaintSlab(painter, Shape::Box({1, 1}, painter.Size() - 1.0f, 30), shades, 6, 9,
              Lerp(shades.light, shades.base, 0.35f));
}

void PaintPill(Painter& painter, const Shades& shades) {
    PaintSlab(painter, Shape::Box({1, 1}, painter.Size() - 1.0f, 31), shades, 5, 6, shades.light);
}

void PaintFill(Painter& painter, const Shades& shades) {
    // The radius is half of the height of 47 that remains after the inset, which makes the ends
    // full half circles.
    const Shape body = Shape::Box({0.5f, 0.5f}, painter.Size() - 0.5f, 23.5f);
    painter.Fill(body, shades.dark);
    painter.Fill(body & body.Moved({0, -7}), Brush::Vertical(0, shades.light, 34, shades.base));
    painter.Fill(Shape::Line({{19, 11}, {painter.Size().x - 19, 11}}, 8), Sheen(0.45f));
}

void PaintRibbon(Painter& painter, const Shades& shades) {
    const float middle = painter.Size().x / 2;
    // The tails reach in to x = 96, well under the band that begins at 54, so no gap can show
    // between them.
    const Shape tails = Shape::Polygon({{11, 48}, {96, 48}, {96, 149}, {11, 149}, {34, 98}}, 4).Paired(middle);
    painter.Fill(tails.Grown(6.5f), shades.outline);
    painter.Fill(tails, Brush::Vertical(44, Lerp(shades.base, shades.dark, 0.4f), 150, shades.dark));
    // These are the folds. The band painted next covers them down to y = 132, so just their lower
    // points remain visible.
    painter.Fill(Shape::Polygon({{62, 120}, {102, 120}, {102, 154}}).Paired(middle), shades.outline);
    PaintSlab(painter, Shape::Box({54, 1}, {2 * middle - 54, 132}, 22), shades, 7, 11,
              Lerp(shades.light, shades.base, 0.2f));
}

Artwork StickerArtwork(std::function<void(Sticker&)> draw) {
    return {Vec2(kStickerPixels), [draw = std::move(draw)] {
                // Each run makes a Sticker of its own, so paintings on different threads share no
                // canvas.
                Sticker sticker(kStickerPixels);
                draw(sticker);
                return sticker.ToImage();
            }};
}

}  // namespace

Artwork PaintedArtwork(Vec2 size, Vec4 border, std::function<void(Painter&)> draw) {
    // The painter gets the same size that the artwork announces, which keeps the promise that the
    // image matches its pixels.
    const auto paint = [size, draw = std::move(draw)] {
        Painter painter(size);
        draw(painter);
        return painter.ToImage();
    };
    return {size, paint, border};
}

Artwork PlateArtwork(Plate plate, Tone tone) {
    const auto artwork = [tone](Vec2 size, Vec4 border, void (*paint)(Painter&, const Shades&)) {
        return PaintedArtwork(size, border, [=](Painter& painter) { paint(painter, Palette::Of(tone)); });
    };
    switch (plate) {
        case Plate::Button:
            // Borders run left, bottom, right, top. Here 96 - 44 - 44 leaves 8 pixels to stretch
            // across, and the bottom border is the larger because it must also hold the lip.
            return artwork({96, 128}, {44, 58, 44, 44}, PaintButton);
        case Plate::RoundButton:
            return artwork({144, 144}, {}, PaintRoundButton);
        case Plate::Card:
            return artwork({80, 128}, {34, 42, 34, 36}, PaintCard);
        case Plate::Pill:
            return artwork({72, 64}, Vec4(32), PaintPill);
        case Plate::Fill:
            return artwork({56, 48}, Vec4(24), PaintFill);
        case Plate::Ribbon:
            // The upper and lower borders add up to the full 160, so a ribbon stretches sideways
            // but has no rows to stretch in height.
            return artwork({232, 160}, {110, 80, 110, 80}, PaintRibbon);
        case Plate::Seal:
            return StickerArtwork([tone](Sticker& sticker) {
                sticker.Part(Shape::Star({50, 48.5f}, 12, 40, 33, 3.5f), tone);
            });
        case Plate::Car:
            break;
    }
    return StickerArtwork([tone](Sticker& sticker) { DrawCar(sticker, tone); });
}

}  // namespace Art
