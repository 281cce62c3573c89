/*
 * Draws the seaside models into a MeshBuilder, from a lighthouse down to a crab, and lists them by
 * name for IslandModels. Repeated parts come from loops, from Around, which turns a part about an
 * axis, and from Mirrored, which repeats it across x. A surface stays in use until the next Use,
 * so later parts often inherit it, and Gores, Pennant and Eyes change it on the way. Buildings
 * stand on y = 0, while the whale dips below it and the gulls circle level with it.
 */
#include "art/diorama/models.hpp"

namespace Art::DioramaModels {
namespace {

void Lighthouse(MeshBuilder& mesh, Color color) {
    mesh.Use({kStone}).Cylinder({}, {0, 0.3f, 0}, 0.95f, 0.9f, 20);
    for (int band = 0; band < 5; ++band) {
        // A band is 0.62 high and narrows by 0.062, so its top radius equals the next one's foot
        // and the tower tapers without steps. Five bands end at 3.4 with a radius of 0.47, just
        // inside the gallery that starts at 3.35.
        const float foot = 0.3f + 0.62f * band;
        const float radius = 0.78f - 0.062f * band;
        mesh.Use(Toy(band % 2 ? kWhite : color, 0.3f))
            .Cylinder(kUp * foot, kUp * (foot + 0.62f), radius, radius - 0.062f, 20);
    }
    mesh.Use(Toy(Rgb(0x2c4f7c))).Cylinder({0, 3.35f, 0}, {0, 3.52f, 0}, 0.52f, 0.75f, 20);
    Arch(mesh, {0, 0.3f, -0.74f}, {0.4f, 0.7f});
    Arch(mesh, {0, 2.25f, -0.54f}, {0.22f, 0.38f});
    mesh.Use(Toy(kWhite)).Torus({0, 3.8f, 0}, 0.7f, 0.025f, 20, 4);
    mesh.Around(kUp, 10, [&] { mesh.Cylinder({0.7f, 3.5f, 0}, {0.7f, 3.8f, 0}, 0.02f, 0.02f, 4); });
    mesh.Around(kUp, 6, [&] { mesh.Box({0.39f, 3.87f, 0}, {0.05f, 0.7f, 0.05f}); });
    mesh.Use(kLamplight).Cylinder({0, 3.52f, 0}, {0, 4.22f, 0}, 0.38f, 0.38f);
    mesh.Use(Toy(color, 0.4f)).Cylinder({0, 4.22f, 0}, {0, 4.72f, 0}, 0.58f, 0, 20);
    mesh.Use(kGold).Sphere({0, 4.74f, 0}, 0.09f, 8);
}

void Hut(MeshBuilder& mesh, Color color) {
    constexpr Color kThatch = Rgb(0xe8b54a);
    mesh.Use({kDarkWood}).Around(kUp, 6, [&] { mesh.Cylinder({0.85f, 0, 0}, {0.85f, 0.45f, 0}, 0.07f, 0.07f, 6); });
    mesh.Use(Toy(kWood)).Cylinder({0, 0.4f, 0}, {0, 0.52f, 0}, 1.1f, 1.1f, 18);
    for (int step = 1; step <= 2; ++step)
        mesh.Box({0, 0.45f - 0.16f * step, -0.98f - 0.2f * step}, {0.6f, 0.07f, 0.24f});
    Gores(mesh, {{0.78f, 0.5f}, {0.78f, 1.7f}}, 20, color, color.Lighter(0.2f));
    Arch(mesh.Use({Rgb(0x5a3020)}), {0, 0.52f, -0.76f}, {0.48f, 0.8f});
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier is narrower but starts 0.36 higher, so the peaks still climb: about 2.56, 2.64
        // and 2.72. The pennant's foot at 2.65 is hidden inside the topmost.
        const float radius = 1.15f - 0.33f * tier;
        const float foot = 1.58f + 0.36f * tier;
        const Color straw = kThatch.Lighter(0.1f * tier);
        Gores(mesh, {{radius, foot - 0.08f}, {radius - 0.04f, foot}, {0, foot + radius * 0.85f}}, 22, straw,
              straw.Darker(0.07f));
    }
    Pennant(mesh, {0, 2.65f, 0}, 0.5f, Rgb(0xff4560));
}

/// It runs from the origin towards -z.
void Jetty(MeshBuilder& mesh, Color color) {
    for (int plank = 0; plank < 7; ++plank) {
        mesh.Use(Toy(color.Lighter(0.1f * (plank % 2)))).Box({0, 0.33f, -0.26f * plank}, {0.75f, 0.06f, 0.23f});
    }
    mesh.Use(Toy(kDarkWood)).Mirrored([&] {
        for (const float z : {-0.1f, -0.8f, -1.55f}) mesh.Cylinder({0.38f, 0, z}, {0.38f, 0.55f, z}, 0.065f, 0.065f, 8);
    });
}

void Sandcastle(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color)).RoundedBox({0, 0.15f, 0}, {0.66f, 0.3f, 0.66f}, 0.04f);
    // The roof is wider than the top of its wall, 1.1 against 0.85 of the radius, so it overhangs,
    // and it adds 1.5 radii to the height. The middle turret thus ends at 0.65 + 0.285 = 0.935,
    // with the pennant's foot inside its roof.
    const auto turret = [&](Vec3 foot, float radius, float height) {
        mesh.Cylinder(foot, foot + kUp * height, radius, radius * 0.85f, 10);
        mesh.Cylinder(foot + kUp * height, foot + kUp * (height + radius * 1.5f), radius * 1.1f, 0, 10);
    };
    mesh.Around(kUp, 4, [&] { turret({0.33f, 0, 0.33f}, 0.13f, 0.42f); });
    turret({}, 0.19f, 0.65f);
    Arch(mesh.Use({kDarkWood}), {0, 0, -0.3f}, {0.18f, 0.24f});
    Pennant(mesh, {0, 0.85f, 0}, 0.42f, Rgb(0x2fa8ff));
}

void BeachBall(MeshBuilder& mesh, Color color) {
    std::vector<Vec2> ball;
    // A half circle from the bottom pole to the top one, since Gores needs a profile that runs
    // upwards for its normals to face out.
    for (int step = -4; step <= 4; ++step) ball.push_back(OnCircle(22.5f * step) * 0.22f);
    mesh.At({0, 0.22f, 0}, {-35, 0, 25}, [&] { Gores(mesh, ball, 6, color, kWhite); });
}

void Surfboard(MeshBuilder& mesh, Color color) {
    // Half the board's length is 0.75 but its middle is 0.55 up, so nearly 0.2 of it is stuck in
    // the ground.
    mesh.At({0, 0.55f, 0}, {8, 0, -8}, [&] {
        mesh.Use(Toy(color, 0.6f)).Ellipsoid({}, {0.21f, 0.75f, 0.05f}, 14);
        // Narrower but thicker than the board, so the stripe comes through on both faces.
        mesh.Use(Toy(kWhite, 0.6f)).Ellipsoid({}, {0.06f, 0.74f, 0.065f}, 10);
    });
}

void Crab(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color, 0.5f)).Ellipsoid({0, 0.15f, 0}, {0.24f, 0.12f, 0.18f});
    mesh.Mirrored([&] {
        mesh.Use(Toy(color, 0.5f)).Capsule({0.18f, 0.15f, -0.08f}, {0.33f, 0.32f, -0.18f}, 0.03f, 0.09f, 8);
        for (const float z : {-0.05f, 0.05f, 0.15f})
            mesh.Tube({{0.18f, 0.13f, z}, {0.33f, 0.13f, z}, {0.39f, 0, z}}, 0.022f, 4);
        mesh.Use(Toy(kWhite)).Sphere({0.08f, 0.3f, -0.08f}, 0.06f, 8);
    });
    // The pupils sit forward of the middles of the whites and stick out by about 0.017; set any
    // deeper, they would vanish inside the white spheres.
    Eyes(mesh, {0.08f, 0.315f, -0.125f}, 0.03f);
}

void Treasure(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color)).RoundedBox({0, 0.18f, 0}, {0.7f, 0.36f, 0.46f}, 0.03f);
    // Placing the lid at the chest's upper back edge makes that edge the hinge. The box is offset
    // by half its depth, 0.23, so that it swings open from there and not about its own middle.
    mesh.At({0, 0.36f, 0.23f}, {70, 0, 0}, [&] { mesh.RoundedBox({0, 0.07f, -0.23f}, {0.7f, 0.16f, 0.46f}, 0.06f); });
    mesh.Use(kGold).Ellipsoid({0, 0.36f, 0}, {0.31f, 0.13f, 0.2f}).Box({0, 0.24f, -0.23f}, {0.1f, 0.13f, 0.04f});
    mesh.Mirrored([&] { mesh.Box({0.24f, 0.18f, 0}, {0.07f, 0.37f, 0.48f}); });
    for (const Vec3& coin : {Vec3(0.2f, 0, -0.42f), Vec3(-0.05f, 0, -0.5f), Vec3(0.47f, 0, -0.25f)}) {
        mesh.Cylinder(coin, coin + kUp * 0.05f, 0.09f, 0.09f, 10);
    }
}

void Whale(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color, 0.5f)).Ellipsoid({0, 0.2f, 0}, {0.52f, 0.5f, 0.72f}, 18);
    const auto taper = [](float t) { return Lerp(0.34f, 0.08f, t); };
    mesh.Tube(SmoothPath({{0, 0.15f, 0.35f}, {0, 0.17f, 0.85f}, {0, 0.4f, 1.1f}, {0, 0.7f, 1.15f}}, 8), taper, 10);
    mesh.Mirrored([&] {
        mesh.At({0.18f, 0.8f, 1.15f}, {0, 0, 30}, [&] { mesh.Ellipsoid({}, {0.26f, 0.11f, 0.11f}, 10); });
        mesh.Ellipsoid({0.58f, 0.08f, 0.05f}, {0.22f, 0.06f, 0.14f}, 8);
    });
    // The belly is smaller than the body but lies 0.14 further forward, so it breaks through at
    // the front and stays hidden at the back.
    mesh.Use(Toy(kWhite)).Ellipsoid({0, 0.06f, -0.14f}, {0.49f, 0.22f, 0.61f}, 16);
    Eyes(mesh, {0.37f, 0.38f, -0.41f}, 0.06f);
    mesh.Use({.color = Rgb(0xdff6ff), .emission = 0.6f}).At({0, 0.65f, -0.1f}, {}, [&] {
        const auto spout = SmoothPath({{0, 0, 0}, {0.04f, 0.35f, 0}, {0.18f, 0.52f, 0}, {0.33f, 0.42f, 0}}, 8);
        mesh.Around(kUp, 5, [&] { mesh.Tube(spout, 0.035f, 5).Sphere(spout.back(), 0.065f, 6); });
    });
}

void Buoy(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color, 0.5f)).Torus({0, 0.07f, 0}, 0.2f, 0.09f, 14, 6).Cylinder({}, {0, 0.6f, 0}, 0.19f, 0.06f, 10);
    mesh.Use(Toy(kWhite)).Cylinder({0, 0.26f, 0}, {0, 0.42f, 0}, 0.145f, 0.11f, 10);
    mesh.Use(kLamplight).Sphere({0, 0.66f, 0}, 0.09f, 8);
}

/// They circle the origin.
void Gulls(MeshBuilder& mesh, Color color) {
    mesh.Around(kUp, 3, [&] {
        // The head points to -z, along the circle, and the roll of 12 degrees lifts the outer wing
        // so that the gull banks into its turn.
        mesh.At({1.35f, 0, 0}, {0, 0, 12}, [&] {
            mesh.Use(Toy(color)).Capsule({0, 0, -0.12f}, {0, 0, 0.16f}, 0.075f, 0.03f, 8);
            mesh.Mirrored([&] { mesh.Tube({{0, 0, 0}, {0.18f, 0.12f, 0}, {0.4f, 0.05f, 0.06f}}, 0.035f, 5); });
            mesh.Use(kGold).Cylinder({0, 0, -0.17f}, {0, -0.01f, -0.28f}, 0.035f, 0, 5);
        });
    });
}

constexpr Model kModels[] = {
    {"lighthouse", Lighthouse}, {"hut", Hut},   {"jetty", Jetty},       {"sandcastle", Sandcastle},
    {"beach ball", BeachBall},  {"crab", Crab}, {"treasure", Treasure}, {"surfboard", Surfboard},
    {"whale", Whale},           {"buoy", Buoy}, {"gulls", Gulls}};

}  // namespace

std::span<const Model> IslandModels() { return kModels; }

}  // namespace Art::DioramaModels
