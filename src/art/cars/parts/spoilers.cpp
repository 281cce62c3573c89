/*
 * Builds car spoilers from a few shared parts: `Plates` sets a flat outline on both sides, `Legs`
 * and `EndPlates` supply it with outlines, and `Blade` lofts the wing. `SpoilerMesh` looks up a
 * drawing function by name in `SpoilerShapes` and passes it to `CachedMesh`. Here x runs across
 * the car, y up and z forward. Parts are joined only by matching numbers, so moving a blade means
 * moving its legs, end plates and lights as well.
 */
#include "art/cars/parts/spoilers.hpp"

#include "art/cars/body/finishes.hpp"
#include "art/geometry/mesh_cache.hpp"

namespace Art {
namespace {

using namespace Finish;

// How far the feet reach below the origin. Shapes that stand on the car's panel share it, so they
// all sink equally deep.
constexpr float kFootDepth = -0.16f;

/// A plate along the car at `x` on both sides; its outline is in (z, y).
void Plates(MeshBuilder& builder, float x, const Outline& outline, float thickness, const Surface& surface) {
    builder.Mirrored([&] {
        // The -90 degree turn about y carries the outline's own x axis onto the car's z, and
        // leaves the thickness to run across the car.
        builder.Use(surface).At({x, 0, 0}, {0, -90, 0}, [&] { builder.Extrude(outline, thickness); });
    });
}

// `trail` shifts only the upper edge backward. With a height of 0.2 and a trail of 0.08, the top
// spans z from -0.02 to -0.14 while the foot stays between 0.14 and -0.04.
void Legs(MeshBuilder& builder, float height, float trail, const Surface& surface) {
    Plates(builder, 0.46f,
           {{0.14f, kFootDepth}, {0.06f - trail, height}, {-0.06f - trail, height}, {-0.04f, kFootDepth}}, 0.04f,
           surface);
}

/// An aerofoil across the car. `bend` moves its tips up (x) and back (y).
void Blade(MeshBuilder& builder, Vec3 centre, Vec2 size, const Surface& surface, Vec2 bend = Vec2(0)) {
    // Points are (z, y) as shares of the chord, `size.y`, which scales the thickness too. The rear
    // edge is the raised one: a chord of 0.3 puts it 0.06 above the centre and 0.15 behind it.
    static const Outline kSection{{0.5f, -0.06f}, {0.34f, 0.03f},  {-0.1f, 0.06f},
                                  {-0.5f, 0.2f},  {-0.2f, -0.05f}, {0.25f, -0.13f}};
    // A straight blade needs only its two end rings; a bent one needs rings between them to show
    // the curve.
    const int segments = bend == Vec2(0) ? 1 : 6;
    std::vector<std::vector<Vec3>> rings;
    for (int i = 0; i <= segments; ++i) {
        // `across` runs from -1 to 1. Its square is 0 in the middle and 1 at both tips, so the
        // bend is symmetrical and leaves the centre where the caller put it.
        const float across = 2.f * i / segments - 1, out = across * across;
        auto& ring = rings.emplace_back();
        for (const Vec2& point : kSection) {
            ring.push_back(centre +
                           Vec3(across * size.x / 2, point.y * size.y + bend.x * out, point.x * size.y - bend.y * out));
        }
    }
    builder.Use(surface).Loft(rings);
}

// `centre` and `size` are in (z, y), like the outline. A centre of (-0.12, 0.38) and a size of
// (0.48, 0.22) put the lower front corner at (0.12, 0.314).
void EndPlates(MeshBuilder& builder, float x, Vec2 centre, Vec2 size, const Surface& surface) {
    Outline outline{{0.5f, -0.3f}, {0.42f, 0.2f}, {-0.55f, 0.55f}, {-0.42f, -0.5f}};
    for (Vec2& corner : outline) corner = centre + corner * size;
    Plates(builder, x, outline, 0.035f, surface);
}

void Ducktail(MeshBuilder& builder) {
    std::vector<std::vector<Vec3>> rings;
    for (const float x : {-0.8f, -0.7f, -0.35f, 0.f, 0.35f, 0.7f, 0.8f}) {
        // The lip is about 0.146 high at x = 0.7 and only 0.06 at 0.8, so it ends in a short,
        // steep drop. `ahead` brings the rear edge forward towards the sides.
        const float rise = std::abs(x) > 0.75f ? 0.06f : 0.17f - 0.05f * x * x, ahead = 0.12f * x * x;
        rings.push_back({{x, -0.1f, 0.3f},
                         {x, 0.01f - 0.08f * x * x, 0.1f},
                         {x, rise, ahead - 0.22f},
                         {x, rise - 0.04f, ahead - 0.25f},
                         {x, kFootDepth, ahead - 0.1f}});
    }
    builder.Use(kPaint).Loft(rings);
}

void Hoop(MeshBuilder& builder) {
    Blade(builder, {0, 0.22f, -0.1f}, {1.5f, 0.3f}, kPaint, {-0.03f, 0});
    Plates(builder, 0.72f, {{0.34f, kFootDepth}, {0.06f, 0.2f}, {-0.24f, 0.25f}, {-0.04f, kFootDepth}}, 0.08f, kPaint);
    // Lies along the blade's rear edge, which is at y = 0.28 and z = -0.25 in the middle.
    builder.Use(Glowing(0xff2a2a)).Box({0, 0.265f, -0.245f}, {0.5f, 0.025f, 0.02f});
}

void Sport(MeshBuilder& builder) {
    Legs(builder, 0.2f, 0.08f, kCarbon);
    Blade(builder, {0, 0.21f, -0.1f}, {1.76f, 0.32f}, kCarbon, {0.03f, 0.08f});
}

void Touring(MeshBuilder& builder) {
    Legs(builder, 0.35f, 0.1f, kSteel);
    Blade(builder, {0, 0.36f, -0.12f}, {1.8f, 0.38f}, kCarbon);
    EndPlates(builder, 0.91f, {-0.12f, 0.38f}, {0.48f, 0.22f}, kPaint);
}

// The tubes rise ahead of the blade, arch over it to 0.54 and come down on its upper side, so the
// blade hangs from them.
void SwanNeck(MeshBuilder& builder) {
    builder.Mirrored([&] {
        builder.Use(Lacquer(0xff3038))
            .Tube(
                SmoothPath(
                    {{0.42f, kFootDepth, 0.16f}, {0.42f, 0.36f, 0.16f}, {0.42f, 0.54f, -0.04f}, {0.42f, 0.42f, -0.2f}},
                    6),
                0.034f, 5);
    });
    Blade(builder, {0, 0.39f, -0.18f}, {1.94f, 0.42f}, kIvory, {0.06f, 0});
    EndPlates(builder, 0.98f, {-0.18f, 0.44f}, {0.54f, 0.3f}, Lacquer(0xff3038));
}

void Biplane(MeshBuilder& builder) {
    Legs(builder, 0.24f, 0.06f, kCarbon);
    Blade(builder, {0, 0.24f, -0.06f}, {1.8f, 0.34f}, kPaint);
    Blade(builder, {0, 0.5f, -0.2f}, {1.8f, 0.36f}, kCarbon);
    // Tall enough to join both blades: the plate reaches from y = 0.17 to about 0.63, and the
    // blades lie at 0.24 and 0.5.
    EndPlates(builder, 0.91f, {-0.13f, 0.39f}, {0.54f, 0.44f}, Lacquer(0x22b8ff));
}

void Crown(MeshBuilder& builder) {
    Legs(builder, 0.5f, 0.16f, kCarbon);
    Blade(builder, {0, 0.47f, -0.16f}, {2, 0.46f}, kGold, {0.16f, 0.16f});
    // Centred on the bent tips, not on the middle of the blade: the bend takes them from z = -0.16
    // to -0.32 and from y = 0.47 to 0.63.
    EndPlates(builder, 1.01f, {-0.32f, 0.66f}, {0.6f, 0.34f}, kCarbon);
    builder.Use(Lacquer(0xff2858)).Sphere({0, 0.53f, -0.1f}, 0.07f, 6);
}

void Feathers(MeshBuilder& builder) {
    builder.Use(kGold).Pebble({0, 0.02f, 0}, {0.3f, 0.15f, 0.13f}, 0.7f, 8);
    builder.Mirrored([&] {
        for (int feather = 0; feather < 4; ++feather) {
            const float length = 0.5f - 0.06f * feather;
            builder.Use({.color = Rgb(0xffffff), .gloss = 0.4f, .emission = 0.35f})
                .At({0.16f, 0.08f, 0}, {-20, 12, 52.f - 14 * feather}, [&] {
                    // `length` sets both how far out the centre lies and the size along x, so
                    // feathers of different lengths still start from the same root.
                    builder.Ellipsoid({length, 0, 0}, {length, 0.1f, 0.04f}, 6);
                });
        }
    });
}

void BatWings(MeshBuilder& builder) {
    const Outline wing{{0, -0.1f},    {0.3f, 0.08f},  {0.46f, 0.06f}, {0.56f, 0.24f}, {0.78f, 0.2f},
                       {0.84f, 0.4f}, {1.12f, 0.44f}, {0.56f, 0.72f}, {0, 0.16f}};
    builder.Mirrored([&] {
        builder.At(Vec3(0), {-24, 10, 0}, [&] {
            builder.Use(Lacquer(0x8a3cf0)).Extrude(wing, 0.035f);
            // The struts run between corners of `wing`, with their coordinates repeated here;
            // change the two together.
            builder.Use(kCarbon).Tube({{0, 0.14f, 0}, {0.56f, 0.72f, 0}, {1.12f, 0.44f, 0}}, 0.036f, 4);
            for (const Vec3& tip : {Vec3(0.46f, 0.06f, 0), Vec3(0.78f, 0.2f, 0)})
                builder.Tube({{0.56f, 0.72f, 0}, tip}, 0.028f, 4);
        });
    });
    builder.Use(kCarbon).Pebble({0, 0, 0}, {0.16f, 0.17f, 0.13f}, 0.8f, 6);
}

void Rockets(MeshBuilder& builder) {
    Legs(builder, 0.24f, 0.04f, kSteel);
    Blade(builder, {0, 0.25f, -0.05f}, {1.3f, 0.28f}, kSteel);
    builder.Mirrored([&] {
        // Inside this frame the local y axis points forward along the car, so the profiles below
        // give (radius, distance forward) and the flame has the lowest values.
        builder.Within(FrameAlong({0.68f, 0.3f, -0.05f}, {0, 0, 1}), [&] {
            builder.Use(kIvory).Lathe({{0, -0.34f}, {0.11f, -0.34f}, {0.15f, -0.1f}, {0.14f, 0.18f}}, 8);
            builder.Use(Lacquer(0xff3038)).Lathe({{0.14f, 0.18f}, {0.09f, 0.34f}, {0, 0.46f}}, 8);
            builder.Around({0, 1, 0}, 2, [&] { builder.Box({0.17f, -0.26f, 0}, {0.14f, 0.2f, 0.02f}); });
            builder.Use(Glowing(0xffb020)).Lathe({{0, -0.74f}, {0.1f, -0.44f}, {0.07f, -0.34f}}, 6);
        });
    });
}

void Rainbow(MeshBuilder& builder) {
    float radius = 0.72f;
    for (const std::uint32_t color : {0xff4048, 0xffc828, 0x48d858, 0x3898ff}) {
        const auto arc =
            SamplePath(9, [&](float t) { return Vec3(OnCircle(180 * t) * Vec2(radius, radius - 0.1f), 0); });
        builder.Use({.color = Rgb(color), .gloss = 0.6f, .emission = 0.4f}).Tube(arc, 0.052f, 4);
        // Each band is nested inside the last: the radii are 0.72, 0.635, 0.55 and 0.465. The
        // ellipsoids and spheres below cover the ends on both sides.
        radius -= 0.085f;
    }
    builder.Mirrored([&] {
        builder.Use({.emission = 0.45f})
            .Ellipsoid({0.66f, -0.02f, 0}, {0.2f, 0.17f, 0.16f}, 7)
            .Sphere({0.45f, 0, 0}, 0.13f, 6);
    });
}

void Neon(MeshBuilder& builder) {
    Legs(builder, 0.36f, 0.04f, kCarbon);
    Blade(builder, {0, 0.36f, -0.04f}, {1.8f, 0.36f}, kCarbon, {0.04f, 0.24f});
    for (const float z : {0.14f, -0.23f}) {
        const auto edge = SamplePath(6, [&](float t) {
            const float across = 2 * t - 1;
            // Repeats the blade's centre, half span and bend (0.04 up, 0.24 back), so that the
            // tubes follow its curved edges. The -0.25 slope lifts the rear tube, as the blade's
            // section does its rear edge.
            return Vec3(0.9f * across, 0.38f - 0.25f * z + 0.04f * across * across,
                        z - 0.04f - 0.24f * across * across);
        });
        builder.Use(Glowing(z > 0 ? 0x30f0ff : 0xff40e0)).Tube(edge, 0.03f, 4);
    }
    Plates(builder, 0.92f,
           {{0.02f, 0.24f}, {-0.24f, 0.52f}, {-0.2f, 0.56f}, {-0.66f, 0.82f}, {-0.46f, 0.52f}, {-0.52f, 0.44f}}, 0.04f,
           Glowing(0xfff040));
}

}  // namespace

const std::map<std::string, SpoilerShape>& SpoilerShapes() {
    static const std::map<std::string, SpoilerShape> shapes{
        {"ducktail", Ducktail}, {"hoop", Hoop},       {"sport", Sport},     {"touring", Touring},
        {"swanNeck", SwanNeck}, {"biplane", Biplane}, {"crown", Crown},     {"feathers", Feathers},
        {"batWings", BatWings}, {"rockets", Rockets}, {"rainbow", Rainbow}, {"neon", Neon}};
    return shapes;
}

// An unknown name throws `std::out_of_range` from `at`, before the cache is asked. The prefix
// keeps these keys apart from those of other meshes.
MeshPtr SpoilerMesh(const std::string& shape) { return CachedMesh("spoiler/" + shape, SpoilerShapes().at(shape)); }

}  // namespace Art
