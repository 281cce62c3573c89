/*
 * Builds the woodland models from simple solids added to a MeshBuilder. Each model function draws
 * one thing in the colour it is given and fixes the other colours itself, and the table at the end
 * pairs names with functions for ForestModels to hand out. Use sets the surface for the parts that
 * follow, so order matters: several parts, and the helper Arch, draw in whatever surface came
 * before. Models with a front turn it towards -z.
 */
#include "art/diorama/models.hpp"

namespace Art::DioramaModels {
namespace {

// The sand-coloured core is thinner but runs 0.015 past both ends, so the cut wood shows as a pale
// disc inside a ring of bark. The two ends must differ, as their direction sets that overhang.
void Log(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, Color bark) {
    const Vec3 tip = Normalized(to - from) * 0.015f;
    mesh.Use(Toy(bark)).Cylinder(from, to, radius, radius, 10);
    mesh.Use(Toy(kSand)).Cylinder(from - tip, to + tip, radius * 0.72f, radius * 0.72f, 8);
}

void Tent(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color)).Extrude({{-0.9f, 0}, {0.9f, 0}, {0, 1.3f}}, 1.7f, 0.05f);
    mesh.At({0, 0, -0.85f}, {}, [&] {
        mesh.Use(Toy(kCream)).Extrude({{-0.62f, 0}, {0.62f, 0}, {0, 1.1f}}, 0.06f);
        mesh.Use({Rgb(0x5a3020)}).Extrude({{-0.34f, 0}, {0.34f, 0}, {0, 0.95f}}, 0.1f);
    });
    Log(mesh, {0, 1.3f, -1}, {0, 1.3f, 1}, 0.05f, kDarkWood);
    Pennant(mesh, {0, 1.3f, -0.8f}, 0.5f, Rgb(0xffd21f));
}

void Campfire(MeshBuilder& mesh, Color color) {
    mesh.Use({kStone}).Around(kUp, 9, [&] { mesh.Pebble({0.42f, 0.07f, 0}, {0.12f, 0.1f, 0.14f}, 0.8f, 8); });
    mesh.Around(kUp, 3, [&] { Log(mesh, {-0.3f, 0.06f, 0}, {0.3f, 0.14f, 0}, 0.06f, kDarkWood); });
    const std::vector<Vec2> flame{{0, 0.1f}, {0.2f, 0.2f}, {0.24f, 0.36f}, {0.13f, 0.6f}, {0, 0.85f}};
    mesh.Use({.color = color, .emission = 1}).Lathe(flame, 10);
    // The inner flame is the same profile at 0.62 of the size, moved 0.13 forward. Its widest
    // point reaches 0.13 + 0.24 * 0.62 = 0.28 from the middle, beyond the outer flame's 0.24, so
    // it shows at the front.
    mesh.Use(kLamplight).At({0, 0.06f, -0.13f}, {}, Vec3(0.62f), [&] { mesh.Lathe(flame, 8); });
}

void LogPile(MeshBuilder& mesh, Color color) {
    for (int row = 0; row < 3; ++row) {
        // Starting at i = row leaves out one more log in each row, and row / 2.0f centres the
        // rest: x is -0.27, 0, 0.27, then -0.135, 0.135, then 0. The 0.27 step is twice the
        // radius, so neighbours touch.
        for (int i = row; i < 3; ++i) {
            const Vec3 middle(0.27f * (i - 1 - row / 2.0f), 0.13f + 0.23f * row, 0);
            Log(mesh, middle - kForward * 0.4f, middle + kForward * 0.4f, 0.135f, color);
        }
    }
}

void Bench(MeshBuilder& mesh, Color color) { Log(mesh, {-0.45f, 0.15f, 0}, {0.45f, 0.15f, 0}, 0.16f, color); }

void Mushrooms(MeshBuilder& mesh, Color color) {
    const auto mushroom = [&] {
        mesh.Use(Toy(kCream)).Cylinder({}, {0, 0.4f, 0}, 0.13f, 0.09f, 8);
        mesh.Use(Toy(color, 0.5f)).Lathe({{0, 0.34f}, {0.34f, 0.34f}, {0.32f, 0.47f}, {0.19f, 0.6f}, {0, 0.64f}}, 14);
        mesh.Use(Toy(kWhite)).Around(kUp, 5, [&] { mesh.Sphere({0.215f, 0.525f, 0}, 0.065f, 6); });
    };
    mushroom();
    mesh.At({0.42f, 0, -0.2f}, {0, 30, -10}, Vec3(0.62f), mushroom);
}

void Cabin(MeshBuilder& mesh, Color roof) {
    for (int course = 0; course < 6; ++course) {
        const float y = 0.12f + 0.23f * course;
        const Color bark = kWood.Darker(0.08f * (course % 2));
        mesh.Mirrored([&] { Log(mesh, {1, y, -1.15f}, {1, y, 1.15f}, 0.13f, bark); });
        // These logs lie 0.05 higher than those of the side walls and run past them, so that the
        // courses cross at the corners.
        for (const float z : {-0.95f, 0.95f}) Log(mesh, {-1.2f, y + 0.05f, z}, {1.2f, y + 0.05f, z}, 0.13f, bark);
    }
    mesh.Use(Toy(kCream)).Extrude({{-1.05f, 1.38f}, {1.05f, 1.38f}, {0, 2.35f}}, 2.05f);
    mesh.Mirrored([&] {
        for (int row = 0; row < 4; ++row) {
            // Rows step down 0.32 for 0.35 out, about 42 degrees, while the boards tilt by 36.
            // Each board's lower edge therefore lies over the top of the next, and a length of
            // 0.58 against a step of 0.47 overlaps them by about 0.11.
            mesh.Use(Toy(roof.Lighter(0.07f * (row % 2))))
                .At({0.17f + 0.35f * row, 2.33f - 0.32f * row, 0}, {0, 0, -36}, [&] {
                    mesh.RoundedBox({}, {0.58f, 0.13f, 2.6f}, 0.05f);
                });
        }
    });
    mesh.Use({kStone}).RoundedBox({0.62f, 2.25f, 0.45f}, {0.4f, 1, 0.4f}, 0.06f);
    mesh.Use(Toy(kWhite)).Sphere({0.64f, 2.95f, 0.45f}, 0.14f, 8).Sphere({0.78f, 3.25f, 0.45f}, 0.2f, 10);
    Arch(mesh.Use(Toy(Rgb(0x2f8fd8))), {-0.42f, 0, -1.08f}, {0.58f, 1.1f});
    mesh.Use(kGold).Sphere({-0.26f, 0.5f, -1.15f}, 0.045f, 6);
    mesh.Use(Toy(kWhite)).Box({0.45f, 0.8f, -1.07f}, {0.62f, 0.56f, 0.08f});
    mesh.Use(kLamplight).Cylinder({0, 1.78f, -1}, {0, 1.78f, -1.05f}, 0.17f, 0.17f);
    // The panes keep the lamplight of the round window above. They stand 0.02 in front of the
    // white frame and leave 0.06 of it between them as a bar.
    for (const float x : {0.32f, 0.58f}) mesh.Box({x, 0.8f, -1.09f}, {0.2f, 0.42f, 0.08f});
}

void Fence(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color)).Box({0, 0.16f, 0.04f}, {1.5f, 0.07f, 0.04f}).Box({0, 0.36f, 0.04f}, {1.5f, 0.07f, 0.04f});
    // Pickets stand from -0.6 to 0.6 and the rails reach 0.15 further, half a gap, so fences set
    // 1.5 apart carry on the 0.3 spacing.
    for (int picket = -2; picket <= 2; ++picket) {
        mesh.At({0.3f * picket, 0, 0}, {}, [&] {
            mesh.Extrude({{-0.07f, 0}, {0.07f, 0}, {0.07f, 0.48f}, {0, 0.58f}, {-0.07f, 0.48f}}, 0.05f);
        });
    }
}

/// Its sails go 3.3 up and 0.95 in front.
void Windmill(MeshBuilder& mesh, Color roof) {
    mesh.Use({kStone}).Cylinder({}, {0, 0.5f, 0}, 1.05f, 1, 20);
    mesh.Use(Toy(kCream)).Cylinder({0, 0.5f, 0}, {0, 3, 0}, 0.93f, 0.62f, 20);
    mesh.Use(Toy(kWood)).Torus({0, 1.55f, 0}, 0.82f, 0.07f, 20, 6);
    mesh.Use(Toy(roof, 0.3f)).Lathe({{0, 2.95f}, {0.8f, 2.95f}, {0.74f, 3.35f}, {0.45f, 3.8f}, {0, 4.05f}}, 20);
    mesh.Use(kGold).Sphere({0, 4.1f, 0}, 0.1f, 8);
    // The shaft ends where the separate sails model has its hub. The sails are 1.7 long, so their
    // tips clear the ground by about 1.6. The dark wood stays in use for the door below.
    mesh.Use({kDarkWood}).Cylinder({0, 3.3f, -0.5f}, {0, 3.3f, -0.95f}, 0.1f, 0.1f, 8);
    Arch(mesh, {0, 0, -1.02f}, {0.55f, 1.05f});
    Arch(mesh.Use(kLamplight), {0, 1.9f, -0.73f}, {0.28f, 0.44f});
}

void Sails(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color)).Sphere({}, 0.17f, 10);
    // A resting angle of 35 degrees keeps the cross from standing upright. The hub stays at the
    // origin, so turning the model about z spins the sails in place.
    mesh.At({}, {0, 0, 35}, [&] {
        mesh.Around(kForward, 4, [&] {
            mesh.Use(Toy(kDarkWood)).Box({0, 0.85f, 0}, {0.08f, 1.7f, 0.08f});
            mesh.Use(Toy(kWhite)).Box({0.24f, 1.05f, 0.02f}, {0.44f, 1.2f, 0.03f});
            mesh.Use(Toy(color));
            for (const float y : {0.7f, 1.1f, 1.5f}) mesh.Box({0.24f, y, 0.02f}, {0.45f, 0.14f, 0.05f});
        });
    });
}

void Deer(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color)).Capsule({0, 0.68f, 0.25f}, {0, 0.7f, -0.22f}, 0.21f, 0.22f);
    mesh.Capsule({0, 0.75f, -0.28f}, {0, 1.15f, -0.4f}, 0.12f, 0.09f);
    mesh.Capsule({0, 1.22f, -0.42f}, {0, 1.15f, -0.63f}, 0.16f, 0.08f);
    mesh.Mirrored([&] {
        mesh.Use(Toy(color)).Capsule({0.1f, 1.3f, -0.38f}, {0.27f, 1.36f, -0.36f}, 0.03f, 0.055f, 6);
        for (const float z : {-0.25f, 0.3f}) mesh.Cylinder({0.12f, 0, z}, {0.12f, 0.62f, z}, 0.04f, 0.075f, 6);
        mesh.Use(Toy(kCream)).Tube({{0.06f, 1.33f, -0.42f}, {0.18f, 1.56f, -0.4f}, {0.16f, 1.78f, -0.36f}}, 0.028f, 5);
        mesh.Tube({{0.17f, 1.54f, -0.4f}, {0.34f, 1.66f, -0.42f}}, 0.025f, 5);
    });
    mesh.Use(Toy(kWhite)).Sphere({0, 0.82f, 0.46f}, 0.08f, 6);
    Eyes(mesh, {0.115f, 1.27f, -0.52f}, 0.03f);
    // The nose sets no surface of its own: it takes the ink that Eyes leaves in use.
    mesh.Sphere({0, 1.16f, -0.71f}, 0.04f, 6);
}

void Duck(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color, 0.3f)).Ellipsoid({0, 0.1f, 0}, {0.19f, 0.15f, 0.26f}).Sphere({0, 0.34f, -0.15f}, 0.13f, 10);
    mesh.Cylinder({0, 0.13f, 0.16f}, {0, 0.28f, 0.34f}, 0.1f, 0, 6);
    mesh.Use(Toy(Rgb(0xff7a1a))).Ellipsoid({0, 0.32f, -0.29f}, {0.07f, 0.03f, 0.08f}, 8);
    Eyes(mesh, {0.085f, 0.38f, -0.23f}, 0.025f);
}

void Camper(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color, 0.7f)).RoundedBox({0, 0.42f, 0}, {0.9f, 0.52f, 1.7f}, 0.16f, 2);
    mesh.Use(Toy(kCream, 0.7f)).RoundedBox({0, 0.76f, 0.02f}, {0.86f, 0.62f, 1.6f}, 0.2f, 2);
    mesh.Use({Rgb(0x2c4f7c), 0.9f}).RoundedBox({0, 0.81f, -0.76f}, {0.6f, 0.24f, 0.08f}, 0.04f);
    // One box makes both windows of a pair: at 0.89 wide it passes through the 0.86 body and shows
    // 0.015 on either side.
    for (const float z : {-0.4f, 0.02f, 0.44f}) mesh.RoundedBox({0, 0.81f, z}, {0.89f, 0.23f, 0.33f}, 0.04f);
    mesh.Mirrored([&] {
        mesh.Use(kLamplight).Sphere({0.26f, 0.46f, -0.82f}, 0.085f, 8);
        for (const float z : {-0.5f, 0.5f}) {
            mesh.Use({kInk}).Cylinder({0.3f, 0.2f, z}, {0.48f, 0.2f, z}, 0.2f, 0.2f, 14);
            mesh.Use(Toy(kWhite)).Cylinder({0.4f, 0.2f, z}, {0.5f, 0.2f, z}, 0.1f, 0.1f, 10);
        }
    });
    mesh.Use(Toy(kWhite, 0.6f)).Capsule({-0.38f, 0.24f, -0.86f}, {0.38f, 0.24f, -0.86f}, 0.055f, 0.055f, 6);
    mesh.Use(Toy(kWood)).RoundedBox({0, 1.16f, 0.25f}, {0.55f, 0.2f, 0.5f}, 0.05f);
    mesh.Use(Toy(Rgb(0xff4560))).Capsule({-0.2f, 1.17f, -0.22f}, {0.2f, 1.17f, -0.22f}, 0.11f, 0.11f, 8);
}

constexpr Model kModels[] = {{"tent", Tent},   {"campfire", Campfire},   {"log pile", LogPile},
                             {"bench", Bench}, {"mushrooms", Mushrooms}, {"cabin", Cabin},
                             {"fence", Fence}, {"windmill", Windmill},   {"sails", Sails},
                             {"deer", Deer},   {"duck", Duck},           {"camper", Camper}};

}  // namespace

std::span<const Model> ForestModels() { return kModels; }

}  // namespace Art::DioramaModels
