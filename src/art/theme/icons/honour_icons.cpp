/*
 * Builds the honour icons from layered shapes on a canvas of roughly 100 by 100 units, with y
 * growing downwards. Each function paints from back to front, so the order of its calls decides
 * what covers what. Functions that take extra tones are wrapped in lambdas, which gives every
 * entry of the table the same signature. The table is handed out as a span.
 */
#include "art/theme/icons/drawings.hpp"

namespace Art {
namespace {

// Shared by the full and the empty star, so the two outlines match and only the tone differs. The
// centre sits below the middle because a five-pointed star reaches further up than down: before
// rounding, its top is at 52 - 39 = 13 and its lower tips are near 52 + 39 * 0.81 = 84.
Shape PlumpStar() { return Shape::Star({50, 52}, 5, 39, 20, 5.5f); }

void DrawStar(Sticker& sticker) {
    sticker.Part(PlumpStar(), Tone::Yellow);
    sticker.Gloss(Shape::Star({50, 51}, 5, 23, 11.5f, 3), 0.35f);
    sticker.Gloss(Shape::Line({{48, 19}, {43, 30}}, 3.6f), 0.9f);
}

// The handles go first so that the cup hides their inner ends, which stop at x 34 and, mirrored
// about 50, at x 66.
void DrawTrophy(Sticker& sticker) {
    sticker.Part(Shape::Curve({{28, 21}, {10, 17}, {10, 42}, {34, 50}}, 7).Paired(50), Tone::Yellow);
    sticker.Part(Shape::Polygon({{46, 56}, {54, 56}, {54, 68}, {62, 76}, {38, 76}, {46, 68}}, 1.5f), Tone::Yellow);
    sticker.Part(Shape::Blob({{25, 13}, {25, 13}, {75, 13}, {75, 13}, {77, 48}, {58, 63}, {42, 63}, {23, 48}}),
                 Tone::Yellow);
    sticker.Part(Shape::Line({{25, 12}, {75, 12}}, 8), Tone::Yellow);
    sticker.Part(Shape::Box({27, 76}, {73, 90}, 4), Tone::Wood);
    sticker.Mark(Shape::Line({{43, 82}, {57, 82}}, 4.5f), Palette::Of(Tone::Yellow).light);
    sticker.Mark(Shape::Star({51, 37}, 5, 11, 5.5f, 1.4f), Palette::Of(Tone::Yellow).dark);
    sticker.Gloss(Shape::Curve({{31, 23}, {31, 36}, {35, 45}}, 4), 0.85f);
}

/// The face is left plain, so that a rank can be written on it.
void DrawMedal(Sticker& sticker, Tone metal, Tone ribbon) {
    sticker.Part(Shape::Polygon({{32, 56}, {50, 64}, {38, 90}, {32, 81}, {20, 83}}, 1.5f).Paired(50), ribbon);
    // Twelve points with radii as close as 32 and 28.5 give a scalloped rim, not a spiky star. The
    // disc reaches y 75 and so hides the tops of the ribbons, which start at y 56.
    sticker.Part(Shape::Star({50, 43}, 12, 32, 28.5f, 4), metal);
    sticker.Mark(Shape::Ring({50, 42}, 23.5f, 3), Palette::Of(metal).dark);
    sticker.Gloss(Shape::Arc({50, 42}, 18, -75, -25, 3.4f), 0.8f);
}

void DrawCrown(Sticker& sticker) {
    sticker.Part(Shape::Polygon({{15, 33}, {34, 50}, {50, 22}, {66, 50}, {85, 33}, {78, 74}, {22, 74}}, 2.5f),
                 Tone::Yellow);
    sticker.Part(Shape::Circle({14, 30}, 7).Paired(50) | Shape::Circle({50, 18}, 8), Tone::Yellow);
    sticker.Part(Shape::Box({17, 71}, {83, 85}, 5), Tone::Yellow);
    sticker.Part(Shape::Polygon({{50, 47}, {56, 56}, {50, 64}, {44, 56}}, 1.5f), Tone::Red);
    sticker.Part(Shape::Circle({30, 61}, 3.6f).Paired(50), Tone::Blue);
}

void DrawPodium(Sticker& sticker) {
    sticker.Part(Shape::Box({8, 58}, {38, 89}, 4), Tone::Silver);
    sticker.Part(Shape::Box({62, 67}, {92, 89}, 4), Tone::Bronze);
    // Drawn after its neighbours because it overlaps each of them by 4 units, at x 34 to 38 and 62
    // to 66. All three blocks stand on y 89, so only their top edges set the ranking.
    sticker.Part(Shape::Box({34, 46}, {66, 89}, 4), Tone::Yellow);
    sticker.Mark(Shape::Line({{45, 61}, {51, 56}, {51, 77}}, 6), Palette::Of(Tone::Yellow).outline);
    sticker.Part(Shape::Star({50, 25}, 5, 15.5f, 8, 2.5f), Tone::Yellow);
}

void DrawFlame(Sticker& sticker) {
    const Shape flame = Shape::Blob({{48, 7},
                                     {48, 7},
                                     {68, 20},
                                     {69, 42},
                                     {69, 42},
                                     {77, 31},
                                     {77, 31},
                                     {92, 62},
                                     {73, 91},
                                     {29, 91},
                                     {10, 64},
                                     {25, 30},
                                     {25, 30},
                                     {32, 42},
                                     {32, 42},
                                     {47, 28}});
    sticker.Part(flame.Grown(1), Tone::Red);
    // Scaling about a point near the base keeps the inner flame low: the tip moves from y 7 to 84
    // - 0.76 * 77 = 25.5, while the bottom hardly shifts.
    sticker.Patch(flame.Scaled(0.76f, {51, 84}), Tone::Orange);
    sticker.Patch(Shape::Blob({{51, 48}, {51, 48}, {70, 70}, {60, 85}, {42, 85}, {32, 70}}), Tone::Yellow);
}

void DrawBolt(Sticker& sticker) {
    sticker.Part(Shape::Polygon({{43, 10}, {69, 10}, {56, 38}, {77, 38}, {38, 88}, {46, 55}, {25, 55}}, 3),
                 Tone::Yellow);
    sticker.Gloss(Shape::Line({{46, 16}, {37, 38}}, 3.4f), 0.85f);
}

void DrawHeart(Sticker& sticker) {
    // The doubled points are the notch and the lower tip. The others come in pairs mirrored about
    // x 50, such as 60 and 40, so move both of a pair together.
    const Shape heart = Shape::Blob(
        {{50, 31}, {50, 31}, {60, 13}, {88, 14}, {94, 52}, {50, 86}, {50, 86}, {6, 52}, {12, 14}, {40, 13}});
    sticker.Part(heart.Grown(2), Tone::Red);
    sticker.Gloss(Shape::Curve({{17, 37}, {18, 24}, {30, 22}}, 5));
}

// Entries follow the order of the enum. The lambdas must capture nothing, or they would not
// convert to the plain function pointer in IconDrawing.
constexpr IconDrawing kDrawings[] = {
    {Icon::Star, "Star", DrawStar},
    {Icon::StarEmpty, "StarEmpty", [](Sticker& sticker) { sticker.Part(PlumpStar(), Tone::Grey); }},
    {Icon::Trophy, "Trophy", DrawTrophy, true},
    {Icon::MedalGold, "MedalGold", [](Sticker& sticker) { DrawMedal(sticker, Tone::Yellow, Tone::Red); }},
    {Icon::MedalSilver, "MedalSilver", [](Sticker& sticker) { DrawMedal(sticker, Tone::Silver, Tone::Blue); }},
    {Icon::MedalBronze, "MedalBronze", [](Sticker& sticker) { DrawMedal(sticker, Tone::Bronze, Tone::Green); }},
    {Icon::Crown, "Crown", DrawCrown},
    {Icon::Podium, "Podium", DrawPodium},
    {Icon::Flame, "Flame", DrawFlame},
    {Icon::Bolt, "Bolt", DrawBolt},
    {Icon::Heart, "Heart", DrawHeart},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const IconDrawing> HonourIcons() { return kDrawings; }

}  // namespace Art
