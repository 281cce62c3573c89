/*
 * Builds the icons of people and hands by layering shapes from back to front on a canvas of
 * roughly 100 by 100 units. The two portraits share their face and shoulders and differ in hair,
 * clothing and details, with the face painted after the shoulders and before the front hair. The
 * glove and the hand are drawn upright under a tilt. The table of drawings is handed out as a
 * span.
 */
#include "art/theme/icons/drawings.hpp"

namespace Art {
namespace {

// The ellipse peaks at 93 - 24 = 69, and the box cuts it flat at y 91. A half width of 33 spans x
// 17 to 83.
Shape Shoulders(float halfWidth) { return Shape::Ellipse({50, 93}, {halfWidth, 24}) & Shape::Box({0, 60}, {100, 91}); }

void DrawFace(Sticker& sticker) {
    sticker.Part(Shape::Circle({25, 48}, 6).Paired(50) | Shape::Box({26, 20}, {74, 73}, 23), Tone::Skin);
    // Angles count clockwise from the top, so 140 to 220 is centred on the bottom of the circle
    // and makes a smile.
    sticker.Ink(Shape::Ellipse({40, 49}, {3.2f, 4.4f}).Paired(50) | Shape::Arc({50, 53}, 10, 140, 220, 2.8f));
    sticker.Mark(Shape::Circle({33.5f, 58}, 4).Paired(50), Color{1, 0.4f, 0.4f, 0.4f});
    // The glints are placed one by one because both lie 1 unit to the left of their eye, at 39 and
    // 59. Mirroring would put the second at 61, as if lit from the other side.
    sticker.Gloss(Shape::Circle({39, 47.4f}, 1.2f) | Shape::Circle({59, 47.4f}, 1.2f), 1);
}

void DrawMale(Sticker& sticker) {
    sticker.Part(Shoulders(33), Tone::Blue);
    DrawFace(sticker);
    sticker.Part(Shape::Blob({{25, 44},
                              {25, 44},
                              {17, 20},
                              {38, 6},
                              {60, 10},
                              {74, 7},
                              {74, 7},
                              {82, 24},
                              {75, 44},
                              {75, 44},
                              {68, 30},
                              {68, 30},
                              {50, 37},
                              {33, 30},
                              {33, 30}}),
                 Tone::Wood);
}

void DrawFemale(Sticker& sticker) {
    // The hair comes in two layers. This one lies behind the shoulders and face, and the fringe is
    // added after the face.
    sticker.Part(Shape::Blob({{30, 7}, {70, 7}, {85, 40}, {90, 80}, {50, 78}, {10, 80}, {15, 40}}), Tone::Orange);
    sticker.Part(Shoulders(28), Tone::Pink);
    DrawFace(sticker);
    sticker.Part(Shape::Blob({{22, 48},
                              {22, 48},
                              {20, 20},
                              {38, 7},
                              {62, 7},
                              {80, 20},
                              {78, 48},
                              {78, 48},
                              {64, 41},
                              {58, 27},
                              {58, 27},
                              {44, 41}}),
                 Tone::Orange);
    sticker.Ink(Shape::Line({{38, 47}, {34.5f, 45.5f}}, 1.8f).Paired(50));
    sticker.Part(Shape::Star({72, 21}, 5, 6, 4, 2.4f), Tone::Pink);
}

void DrawGlove(Sticker& sticker) {
    sticker.Tilt(10);
    sticker.Part(Shape::Line({{72, 50}, {77, 27}}, 13), Tone::Red);
    sticker.Part(Shape::Line({{60, 46}, {63, 17}}, 13.5f), Tone::Red);
    sticker.Part(Shape::Line({{48, 46}, {48, 13}}, 13.5f), Tone::Red);
    const Shape index = Shape::Line({{37, 50}, {33, 19}}, 13.5f);
    const Shape thumb = Shape::Line({{36, 65}, {16, 48}}, 15);
    // The index finger, thumb and palm form one part, while the other fingers are separate parts
    // painted before it. That keeps the edges between the fingers visible and lets the palm cover
    // their bases.
    sticker.Part(index | thumb | Shape::Box({30, 38}, {79, 78}, 15), Tone::Red);
    sticker.Mark(Shape::Line({{46, 49}, {47, 62}}, 3).Paired(55) | Shape::Line({{55, 48}, {55, 62}}, 3),
                 Palette::Of(Tone::White).light);
    sticker.Part(Shape::Box({33, 73}, {76, 88}, 5), Tone::White);
}

void DrawHand(Sticker& sticker) {
    sticker.Tilt(-24);
    const Shape index = Shape::Line({{42, 11}, {42, 56}}, 16);
    const Shape knuckles = Shape::Line({{56, 39}, {56, 56}}, 14) | Shape::Line({{68, 43}, {68, 58}}, 13) |
                           Shape::Line({{79, 49}, {78, 62}}, 12);
    const Shape thumb = Shape::Line({{21, 51}, {40, 71}}, 15);
    // Unlike the glove, the whole hand is one joined part, so the fingers run together without
    // lines between them.
    sticker.Part(index | knuckles | thumb | Shape::Box({34, 46}, {84, 82}, 17), Tone::White);
    // Puts back the divisions that the union removed. Each of the first three lines sits where two
    // fingers meet: the index finger ends at x 50 and the next begins at 49, hence 49.6. Move them
    // along with the fingers.
    sticker.Ink(Shape::Line({{49.6f, 36}, {49.6f, 49}}, 2) | Shape::Line({{62.4f, 39}, {62.4f, 51}}, 2) |
                Shape::Line({{74, 45}, {73.6f, 54}}, 2) | Shape::Line({{33.2f, 52}, {33.6f, 58}}, 2));
    sticker.Part(Shape::Box({38, 78}, {78, 90}, 5), Tone::Blue);
}

constexpr IconDrawing kDrawings[] = {
    {Icon::Male, "Male", DrawMale},
    {Icon::Female, "Female", DrawFemale},
    {Icon::Glove, "Glove", DrawGlove},
    {Icon::Hand, "Hand", DrawHand, true},
};

}  // namespace

// Entries follow the order of the enum, and the hand is the one marked as large. The array lives
// as long as the program.
std::span<const IconDrawing> PeopleIcons() { return kDrawings; }

}  // namespace Art
