/*
 * Models a set of desert buildings and props from simple solids, each standing on y = 0 with its
 * front towards -z and taking one main colour from the caller. `DesertModels` exposes them as a
 * table of names and drawing functions. `Use` sets the surface for what is drawn after it,
 * including shapes drawn by helpers such as `Spire` and `Arch`, so the order of calls decides the
 * colours.
 */
#include "art/diorama/models.hpp"

namespace Art::DioramaModels {
namespace {

constexpr Color kShade = Rgb(0x6b3a24);
constexpr Color kTurquoise = Rgb(0x1fc4c0);
constexpr Color kClay = Rgb(0xd9693a);

/// A point over a square, with flat faces.
void Spire(MeshBuilder& mesh, Vec3 foot, float width, float height) {
    const float half = width / 2;
    // At right angles to the side facing -z, whose slope runs along (0, height, half): the
    // products cancel. Sharing it between all three corners keeps the face flat, and `Around`
    // turns it for the other sides.
    const Vec3 normal(0, half, -height);
    mesh.At(foot, {}, [&] {
        mesh.Around(kUp, 4, [&] {
            mesh.Triangle({{-half, 0, -half}, normal}, {{half, 0, -half}, normal}, {kUp * height, normal});
        });
    });
}

void Pyramid(MeshBuilder& mesh, Color color) {
    constexpr int kCourses = 8;
    constexpr float kRise = 0.33f;
    for (int course = 0; course < kCourses; ++course) {
        // Widths go from 3.7 down to 0.9, which leaves room for the 0.8 wide gold tip on top, at y
        // = 2.64.
        const float width = 3.7f - 0.4f * course;
        mesh.Use(Toy(color.Lighter(0.14f * (course % 2))))
            .RoundedBox({0, kRise * (course + 0.5f), 0}, {width, kRise, width}, 0.04f);
    }
    Spire(mesh.Use(kGold), kUp * (kRise * kCourses), 0.8f, 0.7f);
    mesh.Use(Toy(kCream)).RoundedBox({0, 0.48f, -1.6f}, {0.9f, 0.96f, 0.7f}, 0.04f);
    mesh.Use(Toy(kTurquoise)).RoundedBox({0, 1, -1.6f}, {1.05f, 0.14f, 0.82f}, 0.04f);
    // Reaches z = -1.97, just ahead of the porch front at -1.95; otherwise the porch would hide
    // it.
    mesh.Use({kShade}).Box({0, 0.36f, -1.93f}, {0.46f, 0.72f, 0.08f});
}

void Obelisk(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color)).RoundedBox({0, 0.12f, 0}, {0.56f, 0.24f, 0.56f}, 0.04f);
    mesh.RoundedBox({0, 0.95f, 0}, {0.3f, 1.5f, 0.3f}, 0.03f);
    mesh.Use(Toy(kTurquoise));
    // Slightly wider than the 0.3 shaft, so the bands stand out from it and their faces don't
    // coincide with its own.
    for (const float y : {0.5f, 1.3f, 1.48f}) mesh.Box({0, y, 0}, {0.32f, 0.08f, 0.32f});
    Spire(mesh.Use(kGold), {0, 1.7f, 0}, 0.32f, 0.35f);
}

void ClayHouse(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color)).RoundedBox({0, 0.65f, 0}, {1.6f, 1.3f, 1.5f}, 0.1f, 2);
    mesh.Use(Toy(color.Darker(0.1f))).RoundedBox({0, 1.3f, 0}, {1.72f, 0.14f, 1.62f}, 0.06f);
    mesh.Use(Toy(kTurquoise, 0.7f))
        .Lathe({{0.5f, 1.35f}, {0.64f, 1.6f}, {0.62f, 1.85f}, {0.42f, 2.12f}, {0.12f, 2.32f}, {0, 2.5f}}, 20);
    mesh.Use(kGold).Sphere({0, 2.52f, 0}, 0.08f, 8);
    Arch(mesh.Use(Toy(kClay)), {0, 0, -0.73f}, {0.66f, 1});
    // Smaller than the clay arch and 0.03 further forward, so the clay one is left as a frame. The
    // windows below keep this dark surface.
    Arch(mesh.Use({kShade}), {0, 0, -0.76f}, {0.46f, 0.88f});
    mesh.Mirrored([&] {
        Arch(mesh, {0.55f, 0.62f, -0.72f}, {0.2f, 0.36f});
        // The quarter turn points the arch at -x, and the mirroring adds the one on the opposite
        // wall.
        mesh.At({}, {0, 90, 0}, [&] { Arch(mesh, {0, 0.55f, -0.77f}, {0.32f, 0.5f}); });
    });
}

void Tower(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color)).Cylinder({}, {0, 2.9f, 0}, 0.48f, 0.34f, 16);
    mesh.Use(Toy(kClay))
        .Cylinder({0, 1.95f, 0}, {0, 2.2f, 0}, 0.4f, 0.58f, 16)
        .Torus({0, 2.9f, 0}, 0.36f, 0.06f, 16, 6);
    mesh.Use(kGold).Lathe({{0.3f, 2.9f}, {0.43f, 3.12f}, {0.36f, 3.36f}, {0.1f, 3.58f}, {0, 3.85f}}, 16);
    // The tower narrows as it rises, so window depth depends on height: the radius is about 0.37
    // here and 0.43 at y = 1.1, where the single window sits further out.
    mesh.Use({kShade}).Around(kUp, 4, [&] { Arch(mesh, {0, 2.3f, -0.32f}, {0.2f, 0.42f}); });
    Arch(mesh, {0, 1.1f, -0.39f}, {0.18f, 0.36f});
}

void Stall(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(kWood)).RoundedBox({0, 0.23f, -0.1f}, {1.2f, 0.46f, 0.7f}, 0.04f);
    mesh.Use({kDarkWood}).Mirrored([&] {
        for (const float z : {-0.2f, 0.45f})
            mesh.Cylinder({0.58f, 0, z}, {0.58f, 1.32f + 0.25f * z, z}, 0.035f, 0.035f, 6);
    });
    mesh.At({0, 1.35f, 0.12f}, {-14, 0, 0}, [&] {
        for (int stripe = -3; stripe <= 3; ++stripe) {
            // For negative odd stripes the remainder is -1, which still counts as true, so the
            // colours alternate right across the awning.
            mesh.Use(Toy(stripe % 2 ? color : kWhite)).Box({0.2f * stripe, 0, 0}, {0.2f, 0.05f, 0.9f});
            mesh.Cylinder({0.2f * stripe, -0.04f, -0.46f}, {0.2f * stripe, -0.04f, -0.42f}, 0.1f, 0.1f, 10);
        }
    });
    constexpr Color kFruit[] = {Rgb(0xff8a2a), Rgb(0x6fd23c), Rgb(0xff4560)};
    for (int heap = 0; heap < 3; ++heap) {
        // Heaps sit at x = -0.38, 0 and 0.38, each with one fruit resting on a ring of three.
        mesh.Use(Toy(kFruit[heap], 0.5f)).At({0.38f * (heap - 1), 0.53f, -0.25f}, {}, [&] {
            mesh.Sphere({0, 0.11f, 0}, 0.085f, 8).Around(kUp, 3, [&] { mesh.Sphere({0.09f, 0, 0}, 0.085f, 8); });
        });
    }
}

void Pavilion(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(kCream)).Cylinder({}, {0, 0.8f, 0}, 0.85f, 0.8f, 16);
    Gores(mesh, {{0.98f, 0.62f}, {1, 0.78f}, {0.58f, 1.02f}, {0.22f, 1.32f}, {0, 1.65f}}, 12, color, kWhite);
    Arch(mesh.Use({kShade}), {0, 0, -0.82f}, {0.5f, 0.66f});
    mesh.Use(Toy(kGold.color)).Box({0, 0.02f, -1.2f}, {0.72f, 0.04f, 0.72f});
    // Its top is at 0.055 against 0.04 for the gold mat, so the gold shows only as a border.
    mesh.Use(Toy(color)).Box({0, 0.03f, -1.2f}, {0.54f, 0.05f, 0.54f});
    Pennant(mesh, {0, 1.55f, 0}, 0.5f, kTurquoise);
}

void Camel(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color)).Ellipsoid({0, 0.85f, 0}, {0.28f, 0.28f, 0.55f}, 14);
    mesh.Tube(SmoothPath({{0, 0.85f, -0.4f}, {0, 0.88f, -0.7f}, {0, 1.12f, -0.82f}, {0, 1.42f, -0.82f}}, 8), 0.11f);
    mesh.Capsule({0, 1.47f, -0.82f}, {0, 1.42f, -1.06f}, 0.15f, 0.11f);
    mesh.Capsule({0, 0.92f, 0.52f}, {0, 0.58f, 0.63f}, 0.025f, 0.045f, 6);
    for (const float z : {-0.22f, 0.24f}) mesh.Ellipsoid({0, 1.12f, z}, {0.17f, 0.26f, 0.18f}, 10);
    mesh.Mirrored([&] {
        mesh.Sphere({0.12f, 1.6f, -0.76f}, 0.05f, 6);
        // The lower end is as high as its radius, 0.06, so the feet just touch the ground.
        for (const float z : {-0.32f, 0.34f}) mesh.Capsule({0.15f, 0.06f, z}, {0.15f, 0.72f, z}, 0.06f, 0.085f, 6);
    });
    // A little wider than the body, 0.305 against 0.28, so that the cloth shows on the flanks,
    // between the two humps.
    mesh.Use(Toy(Rgb(0xe8384f))).Pebble({0, 0.93f, 0}, {0.305f, 0.235f, 0.2f}, 0.6f);
    mesh.Use(kGold).Mirrored([&] { mesh.Sphere({0.3f, 0.74f, 0}, 0.05f, 6); });
    Eyes(mesh, {0.115f, 1.53f, -0.9f}, 0.032f);
}

void Pots(MeshBuilder& mesh, Color color) {
    const auto pot = [&](Color glaze) {
        mesh.Use(Toy(glaze, 0.4f))
            .Lathe({{0.1f, 0}, {0.22f, 0.18f}, {0.23f, 0.32f}, {0.1f, 0.48f}, {0.15f, 0.58f}, {0.09f, 0.56f}}, 12);
        // Closes the mouth with a dark disc just above the end of the turned-in lip, so the pot
        // looks hollow.
        mesh.Use({kShade}).Lathe({{0.1f, 0.565f}, {0, 0.565f}}, 8);
        mesh.Use(Toy(kCream)).Torus({0, 0.27f, 0}, 0.22f, 0.025f, 12, 4);
    };
    // The large pot is always clay; the caller's colour goes to the small one beside it.
    pot(kClay);
    mesh.At({0.38f, 0, -0.15f}, {}, Vec3(0.7f), [&] { pot(color); });
}

void Balloon(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(kWood)).RoundedBox({0, 0.14f, 0}, {0.36f, 0.28f, 0.36f}, 0.05f);
    mesh.Use({kDarkWood}).Around(kUp, 4, [&] {
        // The ropes end 0.17 out along both x and z, which is 0.24 from the middle: the radius of
        // the envelope's mouth.
        mesh.Cylinder({0.14f, 0.25f, 0.14f}, {0.17f, 0.62f, 0.17f}, 0.015f, 0.015f, 4);
    });
    std::vector<Vec2> envelope{{0.24f, 0.58f}, {0.5f, 0.88f}};
    // Adds an arc from -30 to 90 degrees about y = 1.6. Its last point falls on the axis at y =
    // 2.45, which closes the top.
    for (int step = -2; step <= 6; ++step) envelope.push_back(Vec2(0, 1.6f) + OnCircle(15.0f * step) * 0.85f);
    Gores(mesh, envelope, 12, color, kCream);
}

constexpr Model kModels[] = {{"pyramid", Pyramid}, {"obelisk", Obelisk}, {"clay house", ClayHouse},
                             {"tower", Tower},     {"stall", Stall},     {"pavilion", Pavilion},
                             {"camel", Camel},     {"pots", Pots},       {"balloon", Balloon}};

}  // namespace

std::span<const Model> DesertModels() { return kModels; }

}  // namespace Art::DioramaModels
