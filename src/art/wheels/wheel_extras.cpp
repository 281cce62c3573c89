/*
 * Adds one optional extra to a steering wheel's mesh per AddExtra call. AddExtra puts the accent
 * surface in use before it picks a case, and the helpers either draw with that or switch to their
 * own. Rim extras take their place from the wheel's RimShape, hub extras from the hub's size and
 * kHubFace. The driver looks from the -z side, so subtracting from z brings a part nearer to the
 * eye.
 */
#include <array>
#include <cmath>

#include "art/wheels/wheel_pieces.hpp"

namespace Art {
namespace {

Surface Lamp(std::uint32_t rgb) { return {.color = Color::Hex(rgb), .gloss = 0.8f, .emission = 0.85f}; }
Surface DarkPlastic() { return {.color = Color::Hex(0x14161d), .gloss = 0.5f}; }

// The index is not checked here, so `wheel.rim` must lie within RimShapes().
const RimShape& RimOf(const WheelDesign& wheel) { return RimShapes()[wheel.rim]; }

/// Draws `piece` at even steps along the rim, clear of the hands, with x pointing outward and the origin on the rim's
/// centre line.
void AlongRim(MeshBuilder& mesh, const WheelDesign& wheel, int count, const MeshBuilder::Shapes& piece) {
    const RimShape& rim = RimOf(wheel);
    for (int i = 0; i < count; ++i) {
        // The half step keeps the pieces symmetric about the top with none exactly on it: for 22
        // pieces the first is at 98.2 degrees and the last at 441.8, which is 81.8. Angles
        // therefore run past 360.
        const float angle = 90 + 360 * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const Vec3 point = rim.PointAt(angle), along = rim.PointAt(angle + 1) - point;
        // Taking the absolute x folds the left half onto the right, so one range test clears both
        // hands.
        const float height = glm::degrees(std::atan2(point.y, std::abs(point.x)));
        if (!rim.Covers(angle) || (height > kGripFrom && height < kGripTo)) continue;
        // This turn lays the piece's y along the rim, which leaves x pointing outward. At angle 0
        // the rim runs straight up and the turn is 0; at the top it runs left and the turn is 90.
        mesh.At(point, {0, 0, glm::degrees(std::atan2(-along.x, along.y))}, piece);
    }
}

// Draws in the surface already in use. `thickness` is the tube's radius and has to exceed that of
// the rim beneath, or the band is buried.
void AddBand(MeshBuilder& mesh, const WheelDesign& wheel, float angle, float halfWidth, float thickness) {
    mesh.Tube(RimOf(wheel).Path({angle - halfWidth, angle + halfWidth}), thickness, 12);
}

// The collar ends 0.01 in front of `position` and the cap bulges 0.7 of its radius, so a cap of
// 0.045 stands about 0.02 proud of the collar.
void AddButton(MeshBuilder& mesh, Vec3 position, float radius, const Surface& cap) {
    mesh.Use(DarkPlastic())
        .Cylinder(position + Vec3(0, 0, 0.08f), position - Vec3(0, 0, 0.01f), radius * 1.3f, radius * 1.25f, 10);
    mesh.Use(cap).Ellipsoid(position, {radius, radius, radius * 0.7f}, 8);
}

void AddDial(MeshBuilder& mesh, Vec3 position, const Surface& knob) {
    mesh.Use(knob).Cylinder(position + Vec3(0, 0, 0.16f), position - Vec3(0, 0, 0.04f), 0.095f, 0.075f, 10);
    mesh.Use({.color = Color::Hex(0xffffff), .gloss = 0.5f}).At(position, {0, 0, 30}, [&] {
        // The pointer spans z -0.06 to -0.02 while the knob ends at -0.04, so half of it is sunk
        // and half shows.
        mesh.Box({0, 0.01f, -0.04f}, {0.03f, 0.13f, 0.04f});
    });
}

void AddKeypad(MeshBuilder& mesh, const WheelDesign& wheel) {
    constexpr std::array<std::uint32_t, 6> kKeys = {0xff4040, 0x36d860, 0x3f9bff, 0xffd21f, 0xffffff, 0xff8a2a};
    for (std::size_t key = 0; key < kKeys.size(); ++key) {
        // Even keys go left and odd ones right; the integer division gives the row, so keys 4 and
        // 5 share y = 0.32 - 0.38 = -0.06.
        const Vec2 place(key % 2 ? 0.49f : -0.49f, 0.32f - 0.19f * static_cast<float>(key / 2));
        AddButton(mesh, {place, kHubFace}, 0.055f, Lamp(kKeys[key]));
    }
    for (const float x : {-0.25f, 0.0f, 0.25f})
        AddDial(mesh, {x, -0.27f, kHubFace}, x == 0 ? wheel.hub.trim : wheel.accent);
}

/// A rev counter: bars that grow from left to right over a dark glass.
void AddScreen(MeshBuilder& mesh, const WheelDesign& wheel) {
    constexpr int kBars = 8;
    // The margins leave a border of hub around the glass, so the hub must be wider than 0.26 and
    // taller than 0.3 for the size to stay positive.
    const Vec2 size(std::min(wheel.hub.size.x - 0.26f, 0.72f), std::min(wheel.hub.size.y - 0.3f, 0.42f));
    const Vec3 centre(0, wheel.hub.size.y / 2 - size.y / 2 - 0.12f, kHubFace);
    mesh.Use({.color = Color::Hex(0x0b1c3a), .gloss = 0.6f, .emission = 0.6f}).RoundedBox(centre, {size, 0.04f}, 0.02f);
    for (int bar = 0; bar < kBars; ++bar) {
        const float along = (static_cast<float>(bar) + 0.5f) / kBars, height = size.y * (0.12f + 0.68f * along * along);
        // Every bar starts 0.38 of the glass height below its centre. The last is 0.72 of that
        // height, so it ends 0.34 above the centre, still on the glass. The z offset puts bars
        // 0.005 in front of the glass, whose front is at -0.02.
        const Vec3 middle = centre + Vec3(size.x * 0.86f * (along - 0.5f), height / 2 - size.y * 0.38f, -0.025f);
        mesh.Use(Lamp(bar < 4   ? 0x3df58a
                      : bar < 6 ? 0xffd21f
                                : 0xff4a4a))
            .Quad(middle, {size.x * 0.075f, 0, 0}, {0, height, 0});
    }
}

void AddShiftLights(MeshBuilder& mesh, const WheelDesign& wheel) {
    for (int light = -3; light <= 3; ++light) {
        // Subtracting the angle makes the lights run from left to right: -3 is at 112.5 degrees
        // and 3 at 67.5.
        const Vec3 position =
            RimOf(wheel).PointAt(90 - 7.5f * static_cast<float>(light)) - Vec3(0, 0, wheel.thickness - 0.015f);
        mesh.Use(Lamp(light < -1  ? 0x3df58a
                      : light < 2 ? 0xffd21f
                                  : 0xff4a4a))
            .Ellipsoid(position, {0.042f, 0.042f, 0.03f}, 8);
    }
}

void AddPaddles(MeshBuilder& mesh) {
    const Outline blade = RoundCorners({{0.1f, -0.08f},
                                        {0.46f, -0.08f},
                                        {0.5f, -0.42f},
                                        {0.64f, -0.36f},
                                        {0.69f, 0},
                                        {0.6f, 0.42f},
                                        {0.45f, 0.5f},
                                        {0.44f, 0.08f},
                                        {0.1f, 0.08f}},
                                       0.06f, 2);
    mesh.Mirrored([&] { mesh.At({0, 0, 0.24f}, Vec3(0), [&] { mesh.Extrude(blade, 0.04f); }); });
}

void AddNeon(MeshBuilder& mesh, const WheelDesign& wheel) {
    std::vector<Vec3> path = RimOf(wheel).Path({-146, -34});
    // Moves the line towards the driver until 0.01 of its 0.028 radius shows beyond the rim's
    // face.
    for (Vec3& point : path) point.z -= wheel.thickness - 0.018f;
    // The end bands are 0.003 thicker than the hand wraps that AddRim draws, so they stay visible
    // where they lie over one.
    mesh.Tube(path, 0.028f, 6).Mirrored([&] { AddBand(mesh, wheel, -30, 1.2f, kGripThickness + 0.006f); });
}

}  // namespace

void AddExtra(MeshBuilder& mesh, const WheelDesign& wheel, WheelExtra extra) {
    const float rimFace = -wheel.thickness;
    const Vec2 hubReach = wheel.hub.size / 2.0f;
    mesh.Use(wheel.accent);
    switch (extra) {
        case WheelExtra::Patches:
            for (const float angle : {98.0f, -58.0f, -128.0f})
                AddBand(mesh, wheel, angle, 5, wheel.thickness + wheel.dents * 0.9f);
            break;
        case WheelExtra::Studs:
            AlongRim(mesh, wheel, 22, [&] { mesh.Sphere({0, 0, rimFace + 0.012f}, 0.032f, 6); });
            break;
        case WheelExtra::Gems:
            AlongRim(mesh, wheel, 22, [&] { AddGem(mesh, {0, 0, rimFace + 0.012f}, 0.075f); });
            break;
        case WheelExtra::Ribs:
            AlongRim(mesh, wheel, 26,
                     [&] { mesh.Use(wheel.finish).Torus(Vec3(0), wheel.thickness - 0.014f, 0.026f, 10, 4); });
            break;
        case WheelExtra::Stitches:
            AlongRim(mesh, wheel, 56, [&] { mesh.Box({-0.03f, 0, rimFace + 0.012f}, {0.018f, 0.06f, 0.024f}); });
            break;
        case WheelExtra::Marker:
            AddBand(mesh, wheel, 90, 4.5f, wheel.thickness + 0.003f);
            break;
        case WheelExtra::Neon:
            AddNeon(mesh, wheel);
            break;
        case WheelExtra::Knob:
            mesh.Capsule(RimOf(wheel).PointAt(-65), RimOf(wheel).PointAt(-65) - Vec3(0, 0, 0.22f), 0.04f, 0.11f);
            break;
        case WheelExtra::HornRing:
            mesh.At({0, 0, -0.04f}, {90, 0, 0}, [&] { mesh.Torus(Vec3(0), 0.56f, 0.028f, 36, 6); });
            break;
        case WheelExtra::Bolts:
            // The circle's radius comes from the hub's height alone: a height of 0.5 gives 0.25 -
            // 0.055 = 0.195.
            mesh.Around({0, 0, 1}, 6, [&] { mesh.Sphere({0, hubReach.y - 0.055f, kHubFace + 0.02f}, 0.026f, 6); });
            break;
        case WheelExtra::Buttons:
            for (const float x : {0.1f, 0.24f})
                mesh.Mirrored([&] { AddButton(mesh, {hubReach.x + x, -0.02f, -0.05f}, 0.045f, wheel.accent); });
            break;
        case WheelExtra::Dials:
            // Placed one by one rather than mirrored, because each side has its own colour.
            AddDial(mesh, {hubReach.x + 0.02f, -0.25f, -0.1f}, {.color = Color::Hex(0xff3b30), .gloss = 1});
            AddDial(mesh, {-hubReach.x - 0.02f, -0.25f, -0.1f}, {.color = Color::Hex(0x2f8cff), .gloss = 1});
            break;
        case WheelExtra::Keypad:
            AddKeypad(mesh, wheel);
            break;
        case WheelExtra::Screen:
            AddScreen(mesh, wheel);
            break;
        case WheelExtra::ShiftLights:
            AddShiftLights(mesh, wheel);
            break;
        case WheelExtra::Paddles:
            AddPaddles(mesh);
            break;
    }
}

}  // namespace Art
