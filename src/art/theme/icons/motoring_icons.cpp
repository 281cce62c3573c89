/*
 * Builds the motoring and building icons by layering shapes from back to front on a canvas of
 * roughly 100 by 100 units. Objects that lean are described upright and tilted as a whole through
 * the sticker, while repeated pieces come from rotation, mirroring or loops. The car drawing takes
 * its paint as an argument and is visible outside this file, and the table here wraps it with a
 * fixed tone. The table is handed out as a span.
 */
#include <cmath>

#include "art/theme/icons/drawings.hpp"

namespace Art {
namespace {

// Common centre of the steering wheel's ring and of all the rim's circles and spokes, which keeps
// them concentric.
constexpr Vec2 kMiddle{50, 48.5f};

// Works from the wall to the doorway, the roof and then the car seen head-on. The car's wheels
// come before its body, which hides all but their lowest 6 units, from y 84 to 90.
void DrawGarage(Sticker& sticker) {
    sticker.Part(Shape::Polygon({{50, 16}, {85, 38}, {85, 88}, {15, 88}, {15, 38}}, 2), Tone::Cream);
    sticker.Part(Shape::Box({24, 43}, {76, 90}, 3), Tone::Navy);
    sticker.Part(Shape::Line({{11, 38}, {50, 13}, {89, 38}}, 11), Tone::Red);
    sticker.Part(Shape::Box({31, 78}, {39, 90}, 2).Paired(50), Tone::Charcoal);
    sticker.Part(Shape::Polygon({{39, 55}, {61, 55}, {66, 68}, {34, 68}}, 3) | Shape::Box({28, 65}, {72, 84}, 7),
                 Tone::Yellow);
    sticker.Mark(Shape::Polygon({{41, 57}, {59, 57}, {62, 64}, {38, 64}}, 1), Palette::Of(Tone::Blue).dark);
    sticker.Mark(Shape::Circle({36.5f, 74}, 3.8f).Paired(50), Palette::Of(Tone::White).light);
    sticker.Ink(Shape::Line({{45, 76}, {55, 76}}, 3));
}

void DrawSteeringWheel(Sticker& sticker) {
    sticker.Part(Shape::Line({{18, 46}, {50, 49}, {82, 46}}, 12) | Shape::Line({{50, 50}, {50, 82}}, 13), Tone::Silver);
    sticker.Part(Shape::Ring(kMiddle, 35, 13), Tone::Charcoal);
    // Repeats the ring above and keeps only the part between x 44 and 56 at the top, which makes
    // the coloured grip marker. Its centre, radius and width must match the ring's, or the marker
    // will not sit flush.
    sticker.Patch(Shape::Ring(kMiddle, 35, 13) & Shape::Box({44, 0}, {56, 30}), Tone::Red);
    sticker.Part(Shape::Circle({50, 50}, 13), Tone::Red);
    sticker.Mark(Shape::Circle({50, 49}, 5), Palette::Of(Tone::Yellow).light);
    sticker.Gloss(Shape::Arc(kMiddle, 36.5f, -68, -28, 3.2f), 0.5f);
}

void DrawRim(Sticker& sticker) {
    sticker.Part(Shape::Circle(kMiddle, 42), Tone::Charcoal);
    sticker.Ink(Shape::Circle(kMiddle, 30));
    // One upright spoke is repeated five times about the centre, 72 degrees apart. It runs from y
    // 21 to 44, so it meets the ring at one end and runs under the hub circle, whose top is at y
    // 38.5, at the other.
    const Shape spokes = Shape::Polygon({{46.5f, 21}, {53.5f, 21}, {54, 44}, {46, 44}}).Around(kMiddle, 5);
    sticker.Part(spokes | Shape::Ring(kMiddle, 28, 5.5f) | Shape::Circle(kMiddle, 10), Tone::Silver);
    sticker.Part(Shape::Circle(kMiddle, 4.5f), Tone::Yellow);
    sticker.Gloss(Shape::Arc(kMiddle, 37, -68, -28, 3), 0.4f);
}

void DrawSpoiler(Sticker& sticker) {
    // The stands go first because both of their ends are covered later: the tops by the wing and
    // the feet by the deck.
    sticker.Part(Shape::Polygon({{31, 44}, {39, 44}, {37, 72}, {27, 72}}, 1).Paired(50), Tone::Silver);
    sticker.Part(Shape::Blob({{12, 82}, {12, 82}, {14, 67}, {50, 65}, {86, 67}, {88, 82}, {88, 82}}), Tone::Charcoal);
    sticker.Part(
        Shape::Blob(
            {{13, 25}, {13, 25}, {50, 32}, {87, 25}, {87, 25}, {87, 44}, {87, 44}, {50, 51}, {13, 44}, {13, 44}}),
        Tone::Red);
    sticker.Mark(Shape::Box({43, 29}, {48, 46}).Paired(50), Palette::Of(Tone::White).light);
    sticker.Part(Shape::Polygon({{9, 18}, {14, 20}, {16, 50}, {11, 48}}, 2.5f).Paired(50), Tone::Charcoal);
}

void DrawWindow(Sticker& sticker) {
    const Shape frame =
        Shape::Blob({{12, 74}, {12, 74}, {32, 36}, {48, 22}, {78, 22}, {87, 26}, {87, 74}, {87, 74}}).Grown(5);
    // Shrinking the finished frame gives a border of even width all round. As the frame was itself
    // grown by 5, the glass lies 3 units inside the listed points.
    const Shape glass = frame.Grown(-8);
    sticker.Part(frame, Tone::Silver);
    sticker.Part(glass, Tone::Blue);
    // The streaks run past the pane at both ends, so they are intersected with the glass to keep
    // them off the frame.
    sticker.Gloss(glass & (Shape::Line({{66, 18}, {36, 78}}, 11) | Shape::Line({{79, 18}, {49, 78}}, 4)), 0.6f);
}

void DrawPaint(Sticker& sticker) {
    sticker.Part(Shape::Circle({72, 17}, 5.5f) | Shape::Circle({86, 12}, 4) | Shape::Circle({85, 28}, 5.5f),
                 Tone::Pink);
    // Set after the droplets, so their positions are given untilted while the can and everything
    // on it leans.
    sticker.Tilt(-10);
    sticker.Part(Shape::Box({38, 9}, {54, 24}, 3), Tone::White);
    sticker.Part(Shape::Ellipse({45, 37}, {21, 16}), Tone::Silver);
    sticker.Part(Shape::Box({22, 35}, {68, 88}, 7), Tone::Pink);
    sticker.Mark(Shape::Box({22, 47}, {68, 74}), Palette::Of(Tone::White).base);
    sticker.Patch(Shape::Blob({{45, 49}, {45, 49}, {56, 64}, {50, 72}, {40, 72}, {34, 64}}), Tone::Pink);
    sticker.Gloss(Shape::Line({{28, 41}, {28, 79}}, 3.4f), 0.5f);
}

void DrawWrench(Sticker& sticker) {
    sticker.Tilt(45);
    // The slot cut from the head starts at y -10, above the circle's top at y -1, so the jaws are
    // open at the end instead of enclosing a hole.
    sticker.Part(
        (Shape::Circle({49, 22}, 23) - Shape::Box({39, -10}, {59, 23}, 5)) | Shape::Line({{49, 30}, {49, 60}}, 17),
        Tone::Silver);
    sticker.Part(Shape::Box({38.5f, 52}, {59.5f, 98}, 9), Tone::Orange);
    sticker.Ink(Shape::Circle({49, 87}, 3.6f));
}

void DrawGauge(Sticker& sticker) {
    const Vec2 hub{50, 58};
    // A full circle would reach y 101. The box cuts it flat at y 82, below the hub.
    const Shape dial = Shape::Circle(hub, 43) & Shape::Box({0, 0}, {100, 82});
    sticker.Part(dial, Tone::Silver);
    sticker.Mark(dial.Grown(-6), Palette::Of(Tone::Navy).dark);
    // Angles count from straight up, with positive ones to the right, so this band is on the left
    // and the red one on the right. The yellow band between them leaves gaps of 8 degrees.
    sticker.Mark(Shape::Arc(hub, 28, -105, -40, 9), Palette::Of(Tone::Green).base);
    sticker.Mark(Shape::Arc(hub, 28, 40, 105, 9), Palette::Of(Tone::Red).base);
    sticker.Mark(Shape::Arc(hub, 28, -32, 32, 9), Palette::Of(Tone::Yellow).base);
    // The needle is drawn upright and then turned about the hub. At 52 degrees it points into the
    // red band, which spans 40 to 105.
    sticker.Part(Shape::Polygon({{47, 58}, {50, 31}, {53, 58}}, 1.5f).Turned(52, hub) | Shape::Circle(hub, 7),
                 Tone::White);
}

void DrawChequeredFlag(Sticker& sticker) {
    sticker.Tilt(-8);
    // Bends a flat shape by sampling it at a height shifted by a sine of x. The shift is zero at x
    // 22, beside the pole, and one wave is about 66 units long, close to the cloth's width of 64.
    // The result is no longer an exact distance, only near to one, because the shift is gentle.
    const auto waving = [](const Shape& flat) {
        // The shape is captured by copy because the function is handed to the new Shape and must
        // not refer to a parameter that ends with this call.
        const auto distance = [flat](Vec2 point) {
            return flat.DistanceTo(point + Vec2(0, 3.5f * std::sin((point.x - 22) * 0.095f)));
        };
        // The bounds grow by 4 above and below, just more than the largest shift of 3.5, so the
        // crests are not cut off.
        return Shape(distance, flat.Min() - Vec2(0, 4), flat.Max() + Vec2(0, 4));
    };
    sticker.Part(waving(Shape::Box({24, 17}, {88, 62}, 1.5f)), Tone::White);
    for (int row = 0; row < 3; ++row) {
        // Starting at row % 2 and stepping by 2 staggers the squares: columns 0 and 2, then 1 and
        // 3, then 0 and 2. Four columns of 16 and three rows of 15 fill the 64 by 45 cloth
        // exactly, so a change to the cloth's size needs new squares too. They go through the same
        // bend and so follow its waves.
        for (int column = row % 2; column < 4; column += 2) {
            const Vec2 corner = Vec2(24, 17) + Vec2(column, row) * Vec2(16, 15);
            sticker.Mark(waving(Shape::Box(corner, corner + Vec2(16, 15))), Palette::Of(Tone::Charcoal).dark);
        }
    }
    sticker.Part(Shape::Line({{20, 14}, {20, 84}}, 8), Tone::Red);
    sticker.Part(Shape::Circle({20, 11}, 6.5f), Tone::Yellow);
}

void DrawPin(Sticker& sticker) {
    sticker.Part(Shape::Circle({50, 38}, 31) | Shape::Polygon({{28, 55}, {72, 55}, {50, 87}}, 3), Tone::White);
}

void DrawHammer(Sticker& sticker) {
    sticker.Tilt(42, 0.87f);
    // The hammer is laid out upright and symmetrical about x 50, and the tilt gives it its lean.
    // The head comes after the handle so that it covers the handle's top.
    sticker.Part(Shape::Line({{50, 12}, {50, 88}}, 13), Tone::Wood);
    sticker.Part(Shape::Box({41.5f, 64}, {58.5f, 97}, 7), Tone::Red);
    sticker.Part(Shape::Box({24, 13}, {76, 37}, 3), Tone::Silver);
    sticker.Part(Shape::Box({18, 10}, {30, 40}, 4).Paired(50), Tone::Silver);
}

void DrawBricks(Sticker& sticker) {
    for (const Vec2& corner : {Vec2(8, 61), Vec2(51, 61), Vec2(29.5f, 25)}) {
        // The tone follows from the position: (8, 61) is red, (51, 61) is blue and (29.5, 25),
        // being above y 50, is yellow.
        const Tone tone = corner.y < 50 ? Tone::Yellow : corner.x < 50 ? Tone::Red : Tone::Blue;
        const Shape brick = Shape::Box({0, 0}, {41, 27}, 4).Moved(corner);
        // The studs are drawn before their brick, which hides their lowest 2 units. Mirroring
        // about 20.5, half the brick's width of 41, turns the stud at 6 to 17 into a second at 24
        // to 35. This happens before the move, while the brick still starts at zero.
        sticker.Part(Shape::Box({6, -8}, {17, 2}, 2.5f).Paired(20.5f).Moved(corner), tone);
        sticker.Part(brick, tone);
        sticker.Gloss(Shape::Line({{6, 6}, {16, 6}}, 3).Moved(corner));
    }
}

constexpr IconDrawing kDrawings[] = {
    {Icon::Car, "Car", [](Sticker& sticker) { DrawCar(sticker, Tone::Red); }},
    {Icon::Garage, "Garage", DrawGarage},
    {Icon::SteeringWheel, "SteeringWheel", DrawSteeringWheel},
    {Icon::Rim, "Rim", DrawRim},
    {Icon::Spoiler, "Spoiler", DrawSpoiler},
    {Icon::Window, "Window", DrawWindow},
    {Icon::Paint, "Paint", DrawPaint},
    {Icon::Wrench, "Wrench", DrawWrench},
    {Icon::Gauge, "Gauge", DrawGauge},
    {Icon::ChequeredFlag, "ChequeredFlag", DrawChequeredFlag},
    {Icon::Pin, "Pin", DrawPin},
    {Icon::Hammer, "Hammer", DrawHammer},
    {Icon::Bricks, "Bricks", DrawBricks},
};

}  // namespace

// Kept out of the unnamed namespace because the shared header declares it for other callers. The
// cabin and body are joined into one part so that no seam shows between them, and the wheels come
// last to overlap the body.
void DrawCar(Sticker& sticker, Tone paint) {
    const Shape cabin = Shape::Blob({{15, 50}, {15, 50}, {24, 23}, {58, 23}, {74, 50}, {74, 50}});
    const Shape body = Shape::Blob({{7, 43}, {60, 43}, {90, 46}, {95, 62}, {92, 70}, {50, 70}, {8, 70}, {5, 60}});
    sticker.Part(cabin | body, paint);
    // The windows are the cabin shrunk by 6 and cut off at y 44. Taking out the strip from x 40 to
    // 45 leaves a pillar in the car's paint between two panes.
    sticker.Part((cabin.Grown(-6) & Shape::Box({0, 0}, {100, 44})) - Shape::Box({40, 0}, {45, 60}), Tone::Sky);
    sticker.Mark(Shape::Ellipse({87, 53}, {3.6f, 3.2f}), Palette::Of(Tone::Cream).light);
    sticker.Gloss(Shape::Line({{16, 50.5f}, {70, 50.5f}}, 2.2f), 0.45f);
    for (const float x : {27.0f, 72.0f}) {
        sticker.Part(Shape::Circle({x, 68}, 11.5f), Tone::Charcoal);
        sticker.Patch(Shape::Circle({x, 67.6f}, 6), Tone::Silver);
    }
}

// The span refers to a constant array with static storage, so callers may keep it.
std::span<const IconDrawing> MotoringIcons() { return kDrawings; }

}  // namespace Art
