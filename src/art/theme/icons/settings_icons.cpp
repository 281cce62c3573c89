/*
 * Builds the settings and state icons by layering shapes from back to front on a canvas of roughly
 * 100 by 100 units. The sound, music and vibration icons have an off version, which runs the
 * normal drawing and adds a red stroke, so a change to one shows in both. The locked and unlocked
 * padlocks likewise share a function with a flag. The table of drawings is handed out as a span.
 */
#include "art/theme/icons/drawings.hpp"

namespace Art {
namespace {

constexpr Vec2 kMiddle{50, 48.5f};

/// Draws an icon and strikes it through.
template <void (*Draw)(Sticker&)>
void DrawStruck(Sticker& sticker) {
    // The drawing is a template argument, not a parameter, so each struck version is a plain
    // function that fits the table's pointer type.
    Draw(sticker);
    // A tilt stays in force for what follows, so it is cleared to give the stroke the same slant
    // on every icon. The drawings struck out here set none, but one that did would otherwise turn
    // the stroke too.
    sticker.Tilt(0);
    sticker.Part(Shape::Line({{17, 15}, {83, 82}}, 11), Tone::Red);
}

void DrawGear(Sticker& sticker) {
    // One tooth is repeated eight times, 45 degrees apart. Its base at y 24 lies inside the disc,
    // whose top is at y 17.5, so no gap opens between them. The hole is cut last, from the joined
    // shape.
    const Shape teeth = Shape::Polygon({{46, 10}, {54, 10}, {56.5f, 24}, {43.5f, 24}}, 3).Around(kMiddle, 8);
    sticker.Part((teeth | Shape::Circle(kMiddle, 31)) - Shape::Circle(kMiddle, 13.5f), Tone::White);
}

void DrawSound(Sticker& sticker) {
    sticker.Part(Shape::Polygon({{12, 38}, {27, 38}, {47, 19}, {47, 78}, {27, 59}, {12, 59}}, 4.5f), Tone::White);
    // Angles count clockwise from the top, so both arcs are centred on 90, which points right,
    // away from the speaker.
    sticker.Part(Shape::Arc({50, 48.5f}, 18, 50, 130, 9) | Shape::Arc({50, 48.5f}, 37, 45, 135, 9), Tone::White);
}

void DrawMusic(Sticker& sticker) {
    const Shape head = Shape::Ellipse({27, 76}, {16, 12.5f}).Turned(-18, {27, 76});
    const Shape stem = Shape::Line({{38, 74}, {38, 24}}, 9.5f);
    const Shape note = head | stem;
    // The second note is a copy moved 43 right and 9 up. The beam rises by the same 9 units, from
    // y 20 to 11, so it meets both stems.
    sticker.Part(note | note.Moved({43, -9}) | Shape::Polygon({{37, 20}, {82, 11}, {82, 23}, {37, 32}}, 3.6f),
                 Tone::White);
}

void DrawVibration(Sticker& sticker) {
    sticker.Part(Shape::Line({{15, 28}, {10, 38}, {17, 48.5f}, {10, 59}, {15, 69}}, 6).Paired(50), Tone::White);
    sticker.Part(Shape::Box({29, 10}, {71, 88}, 9), Tone::White);
    sticker.Patch(Shape::Box({35, 19}, {65, 71}, 3), Tone::Blue);
    sticker.Ink(Shape::Line({{46, 77.5f}, {54, 77.5f}}, 3.6f));
}

void DrawShield(Sticker& sticker) {
    const Shape shield = Shape::Blob({{50, 9},
                                      {50, 9},
                                      {66, 20},
                                      {84, 20},
                                      {84, 20},
                                      {86, 70},
                                      {50, 89},
                                      {50, 89},
                                      {14, 70},
                                      {16, 20},
                                      {16, 20},
                                      {34, 20}});
    sticker.Part(shield.Grown(2), Tone::White);
    // Both layers come from one outline, grown by 2 and shrunk by 5, which leaves an even border
    // of 7 units.
    sticker.Patch(shield.Grown(-5), Tone::Blue);
    sticker.Mark(Shape::Line({{36, 48}, {46, 59}, {65, 37}}, 9), Palette::Of(Tone::White).light);
}

void DrawNoConnection(Sticker& sticker) {
    // The arcs and the dot share this centre, so they spread from one point.
    const Vec2 source{47, 72};
    sticker.Part(Shape::Arc(source, 50, -42, 42, 12) | Shape::Arc(source, 28, -42, 42, 12) | Shape::Circle(source, 10),
                 Tone::Sky);
    sticker.Part(Shape::Circle({75, 72}, 17), Tone::Red);
    // Mirroring the single stroke about x 75, the badge's centre, gives the second arm of the
    // cross.
    sticker.Mark(Shape::Line({{68.5f, 64.5f}, {81.5f, 77.5f}}, 5.5f).Paired(75), Palette::Of(Tone::White).light);
}

void DrawLock(Sticker& sticker, bool open) {
    const Shape hoop = Shape::Box({26, 8}, {74, 74}, 24) - Shape::Box({38, 20}, {62, 64}, 12);
    // To open the lock, everything right of x 50 and below y 31 is cut from the hoop. The right
    // leg then ends 11 units above the body, which starts at y 42. The left leg still runs behind
    // the body, so the body must be drawn afterwards.
    sticker.Part(open ? hoop - Shape::Box({50, 31}, {90, 90}) : hoop, Tone::Silver);
    sticker.Part(Shape::Box({17, 42}, {83, 90}, 11), Tone::Yellow);
    sticker.Ink(Shape::Circle({50, 60}, 7.5f) | Shape::Polygon({{49, 62}, {51, 62}, {53, 76}, {47, 76}}, 1.6f));
    sticker.Gloss(Shape::Curve({{24, 60}, {24, 49}, {34, 49}}, 3.6f), 0.85f);
}

void DrawClock(Sticker& sticker) {
    const Vec2 dial{50, 55};
    sticker.Part(Shape::Box({45, 12}, {55, 24}) | Shape::Box({45, 12}, {55, 24}, 2).Turned(44, dial), Tone::Silver);
    sticker.Part(Shape::Line({{42, 11}, {58, 11}}, 8), Tone::Red);
    sticker.Part(Shape::Circle(dial, 35), Tone::Blue);
    sticker.Part(Shape::Circle({50, 54}, 25), Tone::White);
    // The wedge is a polygon trimmed to a circle. Its edges run up from the centre and towards
    // (80, 70), nearly the directions of the two hands below, so changing the time shown means
    // changing both.
    sticker.Mark(Shape::Circle({50, 54}, 20) & Shape::Polygon({{50, 54}, {50, 28}, {80, 28}, {80, 70}}),
                 Palette::Of(Tone::Orange).light);
    sticker.Ink(Shape::Line({{50, 38}, {50, 54}, {61, 60}}, 5));
}

void DrawMissions(Sticker& sticker) {
    sticker.Part(Shape::Box({16, 14}, {84, 91}, 9), Tone::Orange);
    sticker.Part(Shape::Box({24, 23}, {76, 81}, 3), Tone::White);
    sticker.Part(Shape::Box({35, 12}, {65, 26}, 4) | Shape::Circle({50, 13}, 7), Tone::Silver);
    // Each row is a tick and a line placed relative to y. For y 38 the tick goes through (30, 38),
    // (34.5, 42) and (42, 33.5).
    for (const float y : {38.0f, 53.0f, 68.0f}) {
        sticker.Mark(Shape::Line({{30, y}, {34.5f, y + 4}, {42, y - 4.5f}}, 4.4f), Palette::Of(Tone::Green).dark);
        sticker.Mark(Shape::Line({{50, y}, {68, y}}, 5), Palette::Of(Tone::Grey).base);
    }
}

constexpr IconDrawing kDrawings[] = {
    {Icon::Gear, "Gear", DrawGear},
    {Icon::Sound, "Sound", DrawSound},
    {Icon::SoundOff, "SoundOff", DrawStruck<DrawSound>},
    {Icon::Music, "Music", DrawMusic},
    {Icon::MusicOff, "MusicOff", DrawStruck<DrawMusic>},
    {Icon::Vibration, "Vibration", DrawVibration},
    {Icon::VibrationOff, "VibrationOff", DrawStruck<DrawVibration>},
    {Icon::Shield, "Shield", DrawShield},
    {Icon::NoConnection, "NoConnection", DrawNoConnection, true},
    {Icon::Lock, "Lock", [](Sticker& sticker) { DrawLock(sticker, false); }},
    {Icon::Unlocked, "Unlocked", [](Sticker& sticker) { DrawLock(sticker, true); }},
    {Icon::Clock, "Clock", DrawClock},
    {Icon::Missions, "Missions", DrawMissions},
};

}  // namespace

// The array is constant and has static storage, so the span can be kept and needs no freeing.
std::span<const IconDrawing> SettingsIcons() { return kDrawings; }

}  // namespace Art
