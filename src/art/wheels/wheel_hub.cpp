/*
 * Builds the hub as two stacked cushions with a column behind and an emblem in front, and supplies
 * the gem that the rim extras share. HubOutline and AddEmblem work at unit scale; AddHub brings
 * them to size, the outline through AddCushion and the emblem through a scaled frame. Everything
 * is layered along z, with the driver on the negative side.
 */
#include <cmath>

#include "art/wheels/wheel_pieces.hpp"

namespace Art {
namespace {

/// Within a square of side 1.
Outline HubOutline(HubShape shape) {
    switch (shape) {
        case HubShape::Nut:
            return EllipseOutline(Vec2(0.5f), 6);
        case HubShape::Round:
            return EllipseOutline(Vec2(0.5f), 28);
        case HubShape::Pad:
            return RoundedRectOutline(Vec2(1), 0.32f, 5);
        case HubShape::Shield:
            return RoundCorners(
                {{-0.56f, 0.46f}, {-0.46f, -0.16f}, {-0.2f, -0.54f}, {0.2f, -0.54f}, {0.46f, -0.16f}, {0.56f, 0.46f}},
                0.2f);
        case HubShape::Hexagon:
            return RoundCorners(EllipseOutline({0.54f, 0.58f}, 6), 0.08f, 2);
        case HubShape::Panel:
            return RoundCorners(
                {{-0.5f, 0.5f}, {-0.5f, -0.2f}, {-0.32f, -0.5f}, {0.32f, -0.5f}, {0.5f, -0.2f}, {0.5f, 0.5f}}, 0.12f);
    }
    // Reached only by a value outside the enum; the outline is then empty.
    return {};
}

/// A cushion over the outline, rising from z = `back` to `face`.
void AddCushion(MeshBuilder& mesh, const Outline& outline, Vec2 size, float back, float face) {
    constexpr float kShoulder = 0.055f;
    std::vector<std::vector<Vec3>> rings;
    const auto addRing = [&](float inset, float z) {
        auto& ring = rings.emplace_back();
        for (const Vec2& corner : outline) ring.emplace_back(corner * (size - 2 * inset), z);
    };
    // Every ring has one point per outline corner, in the same order, so the loft can join them
    // one to one.
    addRing(0, back);
    for (const float degrees : {0.0f, 35.0f, 70.0f, 90.0f}) {
        const Vec2 round = OnCircle(degrees);
        // Traces a quarter circle from the side wall to the face. At 0 degrees the ring has full
        // size and lies 0.055 behind the face; at 90 it is inset by 0.055 and level with it.
        addRing(kShoulder * (1 - round.x), face + kShoulder * (1 - round.y));
    }
    // The last ring is 0.22 smaller than `size` and slightly raised. `size` must exceed that on
    // both axes, or the ring turns inside out.
    addRing(kShoulder * 2, face - 0.004f);
    mesh.Loft(rings);
}

Outline HeartOutline() {
    Outline outline;
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const float t = glm::radians(static_cast<float>(degrees));
        const float height = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Cubing with `pow` keeps the sine's sign, which gives both lobes. Adding 2 centres the
        // curve: the notch is at 7/16 and the tip at -15/16.
        outline.emplace_back(std::pow(std::sin(t), 3.0f), (height + 2) / 16);
    }
    return outline;
}

/// Within a circle of radius 1.
void AddEmblem(MeshBuilder& mesh, EmblemShape shape) {
    constexpr float kDepth = 0.35f;
    switch (shape) {
        case EmblemShape::None:
            break;
        case EmblemShape::Dot:
            mesh.Ellipsoid({0, 0, 0}, {0.8f, 0.8f, 0.35f}, 16);
            break;
        case EmblemShape::Star:
            mesh.Extrude(StarOutline(5, 1.05f, 0.48f), kDepth, 0.08f);
            break;
        case EmblemShape::Gem:
            AddGem(mesh, {0, 0, 0}, 0.85f);
            break;
        case EmblemShape::Heart:
            mesh.Extrude(HeartOutline(), kDepth);
            break;
        case EmblemShape::Bolt:
            mesh.Extrude(
                {{0.35f, 1.05f}, {-0.62f, -0.15f}, {-0.08f, -0.15f}, {-0.35f, -1.05f}, {0.62f, 0.2f}, {0.08f, 0.2f}},
                kDepth);
            break;
        case EmblemShape::Crown:
            mesh.Extrude({{-0.7f, -0.6f},
                          {0.7f, -0.6f},
                          {0.95f, 0.5f},
                          {0.42f, 0.05f},
                          {0, 0.8f},
                          {-0.42f, 0.05f},
                          {-0.95f, 0.5f}},
                         kDepth, 0.06f);
            break;
        case EmblemShape::Flag:
            // With five columns to a row, an odd number, taking every second square makes a
            // chequered pattern without a separate test.
            for (int square = 0; square < 15; square += 2) {
                const Vec2 cell(square % 5 - 2, square / 5 - 1);
                // The term in `cell.x` shears the flag, so its columns climb from -0.08 on the
                // left to 0.08 on the right.
                mesh.Box({cell * 0.38f + Vec2(0, cell.x * 0.04f), 0}, {0.38f, 0.38f, kDepth / 2});
            }
            break;
    }
}

}  // namespace

void AddGem(MeshBuilder& mesh, Vec3 position, float radius) {
    constexpr int kFacets = 6;
    const auto corner = [&](int index, float reach, float height) {
        return position + radius * Vec3(reach * OnCircle(360.0f * static_cast<float>(index) / kFacets), -height);
    };
    // Each turn draws one sloping side and its slice of the flat table. No back is drawn, so the
    // gem has to sit on something.
    for (int i = 0; i < kFacets; ++i) {
        // Neighbouring sides differ in shade, which holds all the way round only while kFacets is
        // even.
        const float shade = i % 2 ? 0.72f : 0.92f;
        const Vec3 slope(OnCircle(360.0f * (static_cast<float>(i) + 0.5f) / kFacets), -0.9f), front(0, 0, -1);
        // All corners of a side share one normal, so it is lit as a flat face.
        const auto facet = [&](Vec3 point) { return SurfacePoint{point, slope, {}, {shade, shade, shade, 1}}; };
        const Vec3 a = corner(i, 1, 0), b = corner(i + 1, 1, 0), c = corner(i + 1, 0.55f, 0.5f),
                   d = corner(i, 0.55f, 0.5f);
        mesh.Triangle(facet(a), facet(b), facet(c)).Triangle(facet(a), facet(c), facet(d));
        mesh.Triangle({c, front}, {d, front}, {corner(0, 0, 0.5f), front});
    }
}

void AddHub(MeshBuilder& mesh, const WheelDesign& wheel) {
    const WheelDesign::Hub& hub = wheel.hub;
    const Outline outline = HubOutline(hub.shape);
    // The trim is 0.11 larger than the finish and its face lies 0.05 further back, which leaves a
    // border 0.055 wide on each side.
    AddCushion(mesh.Use(hub.trim), outline, hub.size + 0.04f, 0.12f, kHubFace + 0.05f);
    AddCushion(mesh.Use(hub.finish), outline, hub.size - 0.07f, 0, kHubFace);
    mesh.Use(wheel.spokes.finish).Cylinder({0, 0, 0.1f}, {0, 0, 0.3f}, 0.15f, 0.11f);
    // Ends 0.05 in front of the hub's face, as the end of a shaft through the nut.
    if (hub.shape == HubShape::Nut) mesh.Use(hub.trim).Cylinder({0, 0, 0}, {0, 0, kHubFace - 0.05f}, 0.07f, 0.065f);

    // A hub 0.5 high gives 0.135; the cap takes over from a height of about 0.67.
    const float emblemRadius = std::min(hub.size.y * 0.27f, 0.18f);
    mesh.Use(wheel.emblemFinish).At({0, 0, kHubFace}, Vec3(0), Vec3(emblemRadius), [&] {
        AddEmblem(mesh, wheel.emblem);
    });
}

}  // namespace Art
