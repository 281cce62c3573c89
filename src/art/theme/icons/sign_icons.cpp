/*
 * Each function here composes one sign from strokes, polygons and circles on the Sticker grid,
 * where y grows downwards, and the table ties each one to its icon and name. Nothing is drawn when
 * the table is handed out; a drawing runs later, when a caller passes it a Sticker. Shapes joined
 * with | form one part with one outline, while separate Part calls put an ink line between the
 * pieces.
 */
#include "art/theme/icons/drawings.hpp"

namespace Art {
namespace {

// The height 48.5 is halfway between 6 and 91, the range that leaves room for a part's outline.
constexpr Vec2 kMiddle{50, 48.5f};

Shape PlusSign() { return Shape::Line({{50, 19}, {50, 78}}, 23) | Shape::Line({{20.5f, 48.5f}, {79.5f, 48.5f}}, 23); }

// Pairing mirrors the one stroke about x = 50, and the two cross at (50, 48.5).
Shape CrossSign() { return Shape::Line({{24, 22.5f}, {76, 74.5f}}, 23).Paired(50); }

Shape Arrow(float angle) {
    return Shape::Polygon({{50, 13}, {83, 49}, {62, 49}, {62, 83}, {38, 83}, {38, 49}, {17, 49}}, 5)
        .Turned(angle, kMiddle);
}

void DrawTick(Sticker& sticker) {
    sticker.Part(Shape::Line({{19, 52}, {40, 73}, {81, 25}}, 23), Tone::Green);
    sticker.Gloss(Shape::Line({{78, 21}, {67, 34}}, 3.6f));
}

void DrawUpgrade(Sticker& sticker) {
    sticker.Part(Arrow(0), Tone::Green);
    sticker.Gloss(Shape::Line({{48, 19}, {33, 36}}, 4));
}

void DrawSkip(Sticker& sticker) {
    const Shape head = Shape::Polygon({{14, 24}, {47, 48.5f}, {14, 73}}, 5);
    sticker.Part(head.Moved({39, 0}), Tone::White);
    sticker.Part(head, Tone::White);
}

void DrawRefresh(Sticker& sticker) {
    const Shape head = Shape::Polygon({{48, 9}, {70, 24}, {48, 39}}, 3);
    // Arc angles run clockwise from the top, so the gap lies between 0 and 75 degrees. The ring's
    // top is at 53 - 29 = 24, the height of the arrowhead's tip.
    sticker.Part(Shape::Arc({50, 53}, 29, 75, 360, 16) | head, Tone::White);
}

void DrawQuestion(Sticker& sticker) {
    sticker.Part(Shape::Curve({{31, 30}, {33, 15}, {66, 14}, {73, 38}, {50, 46}, {50, 56}}, 17), Tone::White);
    sticker.Part(Shape::Circle({50, 80}, 10), Tone::White);
}

void DrawAlert(Sticker& sticker) {
    sticker.Part(Shape::Circle(kMiddle, 41), Tone::White);
    // The red disc sits 1 higher than the white one, which leaves a white ring 6 wide at the top
    // and 8 at the bottom.
    sticker.Patch(Shape::Circle({50, 47.5f}, 34), Tone::Red);
    sticker.Mark(Shape::Line({{50, 28}, {50, 48}}, 12) | Shape::Circle({50, 66}, 6.6f), Palette::Of(Tone::White).light);
}

constexpr IconDrawing kDrawings[] = {
    {Icon::Tick, "Tick", DrawTick},
    {Icon::Cross, "Cross", [](Sticker& sticker) { sticker.Part(CrossSign(), Tone::Red); }},
    {Icon::Close, "Close", [](Sticker& sticker) { sticker.Part(CrossSign(), Tone::White); }},
    {Icon::Plus, "Plus", [](Sticker& sticker) { sticker.Part(PlusSign(), Tone::White); }},
    {Icon::ArrowLeft, "ArrowLeft", [](Sticker& sticker) { sticker.Part(Arrow(-90), Tone::White); }},
    {Icon::ArrowRight, "ArrowRight", [](Sticker& sticker) { sticker.Part(Arrow(90), Tone::White); }},
    {Icon::ArrowUp, "ArrowUp", [](Sticker& sticker) { sticker.Part(Arrow(0), Tone::White); }},
    {Icon::ArrowDown, "ArrowDown", [](Sticker& sticker) { sticker.Part(Arrow(180), Tone::White); }},
    {Icon::GuideArrow, "GuideArrow", [](Sticker& sticker) { sticker.Part(Arrow(180), Tone::Yellow); }},
    {Icon::Upgrade, "Upgrade", DrawUpgrade},
    {Icon::Play, "Play",
     [](Sticker& sticker) {
         sticker.Part(Shape::Polygon({{28, 18}, {80, 48.5f}, {28, 79}}, 8), Tone::White);
     }},
    {Icon::Skip, "Skip", DrawSkip},
    {Icon::Refresh, "Refresh", DrawRefresh},
    {Icon::Question, "Question", DrawQuestion},
    {Icon::Alert, "Alert", DrawAlert},
};

}  // namespace

std::span<const IconDrawing> SignIcons() { return kDrawings; }

}  // namespace Art
