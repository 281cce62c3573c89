/*
 * Draws tyres and rims as turned profiles of radius 1, then scales and places them on a car's
 * axles. `DrawTyres` and `DrawRims` take position and radius from the same `WheelFace` and both go
 * through `OnBothSides`, so a rim always lands in its tyre. `DrawLooseWheel` reuses the same two
 * drawing functions without a car. Profile points are (radius, y), with negative y going into the
 * wheel.
 */
#include "art/cars/parts/wheels.hpp"

#include "art/cars/body/finishes.hpp"

namespace Art {
namespace {

using namespace Finish;

// One wheel is drawn with a radius of 1, about the y axis, with its outer face at y = 0.

constexpr int kIconSides = 48;

int Sides(const Hull& car, Detail detail) {
    if (detail == Detail::Far) return 12;
    return car.design.wheels.knobbly ? 20 : 26;
}

void DrawTyre(MeshBuilder& builder, const RoadWheelDesign& wheel, float width, Detail detail, int sides) {
    // Knobbly tyres have a smaller drum because the lugs below add to it: centred at 0.9 and 0.2
    // deep, they bring the outer radius back to 1.
    const float rim = wheel.rimShare, tread = wheel.knobbly ? 0.95f : 1;
    builder.Use(kRubber);
    if (detail == Detail::Far) {
        builder.Lathe({{0, -width}, {tread, -width}, {tread, -0.1f}, {rim - 0.03f, 0.01f}}, sides);
    } else {
        builder.Lathe({{0, -width},
                       {tread, 0.04f - width},
                       {tread, -0.16f},
                       {tread - 0.06f, -0.03f},
                       {(tread + rim) / 2 - 0.02f, 0.012f},
                       {rim - 0.02f, -0.02f}},
                      sides);
    }
    if (wheel.whitewall) builder.Use(Matt(0xf4f2ea)).Lathe({{rim + 0.14f, 0.016f}, {rim - 0.02f, 0.02f}}, sides);
    if (!wheel.knobbly) return;
    const int lugs = detail == Detail::Near ? 10 : 6;
    builder.Use(kRubber).Around({0, 1, 0}, lugs, [&] {
        // The lug's length shrinks as the count grows, so lugs fill about half of the
        // circumference at either detail.
        builder.Box({0.9f, -0.02f - width * 0.48f, 0}, {0.2f, width * 0.96f, 3.2f / lugs});
    });
}

void DrawSpoke(MeshBuilder& builder, const RimDesign& rim, float endDegrees, Detail detail) {
    const bool near = detail == Detail::Near;
    const int steps = near && rim.sweep != 0 ? 2 : 1;
    // Close up a spoke is a ridge with two flanks; from afar, a flat strip.
    builder.Grid(steps, near ? 3 : 1, [&](int step, int row) {
        const float t = static_cast<float>(step) / steps;
        // The sweep grows with the square of `t`, so a spoke leaves the hub nearly straight and
        // bends towards the lip. Both arms of a fork start at angle 0 and part on the way out.
        const Vec2 along = OnCircle(endDegrees * t + rim.sweep * t * t), aside(-along.y, along.x);
        // Near rows 0 and 1 lie on one side and 2 and 3 on the other; from afar it is row 0
        // against row 1.
        const float side = row * 2 < (near ? 3 : 1) ? -1 : 1;
        const bool flank = near && (row == 0 || row == 3);
        const float half = glm::mix(rim.spokeWidth.x, rim.spokeWidth.y, t) / 2 * (near && !flank ? 0.7f : 1.1f);
        // Starts under the hub cap and ends 0.02 past the inner edge of the lip, which hides both
        // ends.
        const Vec2 point = along * glm::mix(rim.hub * 0.6f, 1.02f - rim.lip, t) + aside * side * half;
        const Vec2 lean = aside * side * (flank ? 1.5f : 0.2f);
        return SurfacePoint{{point.x, flank ? -0.14f : glm::mix(0.03f, -0.01f, t), point.y}, {lean.x, 1, lean.y}};
    });
}

void DrawRim(MeshBuilder& builder, const RimDesign& rim, Detail detail, int sides) {
    const auto metal = [&](const Color& color) {
        return Surface{.color = color, .gloss = 0.8f, .metal = rim.metal, .emission = 0.06f};
    };

    const float inner = 1 - rim.lip;
    builder.Use(rim.glowingLip ? Glowing(rim.lipColor) : metal(rim.lipColor));
    if (detail == Detail::Near) {
        builder.Lathe({{1.02f, -0.03f}, {0.97f, 0.04f}, {inner, 0}, {inner - 0.03f, -0.2f}}, sides);
        // These discs close the wheel behind the spokes. They must stay deeper than the flanks,
        // which go down to -0.14.
        builder.Use(kVoid).Lathe({{inner + 0.06f, -0.2f}, {0, -0.2f}}, 10);
        builder.Use(Matt(0x565c68)).Lathe({{0.6f, -0.17f}, {0, -0.17f}}, sides * 2 / 3);
        builder.Use(metal(rim.hubColor))
            .Lathe({{rim.hub, -0.1f}, {rim.hub * 0.92f, 0.05f}, {0, 0.1f}}, rim.hub > 0.4f ? sides : sides / 2);
    } else {
        builder.Lathe({{1.02f, 0.02f}, {inner, 0.03f}}, sides);
        builder.Use(kVoid).Lathe({{inner + 0.05f, -0.02f}, {0, -0.02f}}, sides);
        builder.Use(metal(rim.hubColor)).Lathe({{rim.hub, 0.035f}, {0, 0.08f}}, rim.hub > 0.4f ? 10 : 6);
    }
    builder.Use(metal(rim.color)).Around({0, 1, 0}, rim.spokes, [&] {
        DrawSpoke(builder, rim, rim.fork / 2, detail);
        // Without a fork both arms would fall in the same place, so only one is drawn.
        if (rim.fork > 0) DrawSpoke(builder, rim, -rim.fork / 2, detail);
    });
}

void OnBothSides(MeshBuilder& builder, float offset, float radius, const MeshBuilder::Shapes& wheel) {
    for (const float side : {-1.f, 1.f}) {
        // The right-hand frame applies first: it scales the wheel, turns its outer face from y to
        // z and moves it out by `offset`. The left one then mirrors it, so swept spokes are
        // reflected on the other side.
        builder.Within(Frame(Vec3(0), Vec3(0), {1, 1, side}) * Frame({0, 0, offset}, {90, 0, 0}, Vec3(radius)), wheel);
    }
}

}  // namespace

// Dropping x moves the point from the wheel's face to the car's middle line.
Vec3 AxleCentre(const Hull& car, int axle) { return car.WheelFace(axle) * Vec3(0, 1, 1); }

Mat4 AxleFrame(const Hull& car, int axle) { return Frame(AxleCentre(car, axle), kAxleAngles); }

void DrawTyres(MeshBuilder& builder, const Hull& car, int axle, Detail detail) {
    const RoadWheelDesign& wheels = car.design.wheels;
    const Vec3 face = car.WheelFace(axle);
    OnBothSides(builder, face.x, face.y,
                [&] { DrawTyre(builder, wheels, wheels.width / face.y, detail, Sides(car, detail)); });
}

void DrawRims(MeshBuilder& builder, const Hull& car, int axle, const RimDesign& rim, Detail detail, float standOff) {
    const Vec3 face = car.WheelFace(axle);
    // `standOff` is added outside the scaled frame, so it keeps its length whatever the wheel's
    // size.
    OnBothSides(builder, face.x + standOff, face.y * car.design.wheels.rimShare,
                [&] { DrawRim(builder, rim, detail, Sides(car, detail)); });
}

void DrawLooseWheel(MeshBuilder& builder, const RimDesign& rim) {
    RoadWheelDesign wheel;
    wheel.rimShare = 0.8f;
    builder.At(Vec3(0), {90, 0, 0}, [&] {
        DrawTyre(builder, wheel, 0.6f, Detail::Near, kIconSides);
        builder.At(Vec3(0), Vec3(0), Vec3(wheel.rimShare), [&] { DrawRim(builder, rim, Detail::Near, kIconSides); });
    });
}

}  // namespace Art
