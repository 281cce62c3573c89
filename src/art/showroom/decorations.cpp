/*
 * Draws the showroom's set pieces from simple solids and hands each out twice, as a solid object
 * and as a ghost. BuildDecoration finds a drawing by its name and passes it to the fittings, which
 * put off running it until a piece is first shown. The drawings work in the decoration's own
 * space, with y up from the floor and the front towards -z. Use picks the surface for the shapes
 * that follow it, so the order of calls decides the colours.
 */
#include "art/showroom/decorations.hpp"

#include <map>
#include <stdexcept>

#include "art/showroom/fittings.hpp"

namespace Art::Hall {
namespace {

const Surface kWater{.color = Rgb(0x35c8ff), .gloss = 1, .emission = 0.45f};
const Surface kLacquer{.color = Rgb(0x1d2030), .gloss = 1};

// The field is 0.3 narrower than the border, which leaves a ring of the border's colour showing,
// and 0.03 higher, so that the two tops do not share a plane.
void DrawRug(MeshBuilder& mesh, Color border, Color field) {
    DrawDisc(mesh.Use({border, 0.1f}), kDecorationRadius, 0.05f);
    DrawDisc(mesh.Use({field, 0.1f}), kDecorationRadius - 0.3f, 0.08f);
}

// `at` is the middle of the cup's foot. The coffee ends at 0.23, just above the cup's top at 0.22,
// and is narrower, so a white rim shows around it.
void DrawCup(MeshBuilder& mesh, Vec3 at) {
    mesh.Use(kWhiteGloss).Cylinder(at, at + kUp * 0.22f, 0.1f, 0.14f, 8);
    mesh.Use({Rgb(0x6b3b1c)}).Cylinder(at + kUp * 0.2f, at + kUp * 0.23f, 0.11f, 0.11f, 8);
}

void DrawSofa(MeshBuilder& mesh, int seats, Color color) {
    const float width = seats * 1.05f;
    mesh.Use({color, 0.35f}).RoundedBox({0, 0.35f, 0}, {width, 0.5f, 1.1f}, 0.15f);
    mesh.RoundedBox({0, 0.85f, 0.45f}, {width + 0.3f, 1.2f, 0.36f}, 0.17f);
    mesh.Mirrored([&] { mesh.RoundedBox({width / 2 + 0.12f, 0.55f, 0}, {0.36f, 0.9f, 1.2f}, 0.17f); });
    mesh.Use({Lerp(color, kWhite, 0.3f), 0.35f});
    for (int seat = 0; seat < seats; ++seat) {
        // Centres the row on x = 0: three seats give a width of 3.15 and cushions at -1.05, 0 and
        // 1.05. Each is 0.1 narrower than its place, which leaves a gap between neighbours.
        mesh.RoundedBox({(seat + 0.5f) * 1.05f - width / 2, 0.68f, -0.1f}, {0.95f, 0.26f, 0.9f}, 0.12f);
    }
}

void DrawLounge(MeshBuilder& mesh) {
    DrawRug(mesh, Rgb(0xffc857), Rgb(0xfff0cf));
    mesh.At({0, 0, 1.45f}, Vec3(0), [&] { DrawSofa(mesh, 3, Rgb(0xff5468)); });
    // A sofa with one seat serves as an armchair. It faces -z by itself, so the yaw turns it
    // towards the table, and the mirroring adds its partner at x = -1.75.
    mesh.Mirrored([&] { mesh.At({1.75f, 0, -0.6f}, {0, 100, 0}, [&] { DrawSofa(mesh, 1, Rgb(0x1fc2c9)); }); });
    mesh.Use(kGold).Cylinder({0, 0, -0.5f}, {0, 0.6f, -0.5f}, 0.35f, 0.1f);
    // The top is 0.12 thick and starts at 0.6, so the cups stand at 0.72. Move them along with it.
    mesh.Use(kWood).At({0, 0.6f, -0.5f}, Vec3(0), [&] { DrawDisc(mesh, 0.75f, 0.12f, 20); });
    DrawCup(mesh, {0.25f, 0.72f, -0.6f});
    DrawCup(mesh, {-0.3f, 0.72f, -0.3f});
    mesh.Use(kGold).Cylinder({2.3f, 0, 1}, {2.3f, 2.3f, 1}, 0.05f, 0.05f, 6);
    mesh.Use({.color = Rgb(0xffeeb0), .emission = 0.8f}).Cylinder({2.3f, 2.2f, 1}, {2.3f, 2.8f, 1}, 0.48f, 0.28f);
    DrawPottedPlant(mesh, {-2.3f, 0, 1}, 0.9f);
}

// `y` is the height of both the rim and the water; the bowl hangs 0.5 below it.
void DrawBasin(MeshBuilder& mesh, float y, float radius) {
    mesh.Use(kWhiteGloss).Lathe({{0.25f, y - 0.5f}, {radius * 0.85f, y - 0.25f}, {radius, y}}, 20);
    mesh.Torus({0, y, 0}, radius, 0.09f, 20, 6);
    mesh.Use(kWater).Lathe({{radius, y}, {0, y}}, 20);
}

void DrawFountain(MeshBuilder& mesh) {
    DrawDisc(mesh.Use(kWhiteGloss), kDecorationRadius - 0.1f, 0.45f);
    mesh.Torus({0, 0.5f, 0}, kDecorationRadius - 0.3f, 0.24f, 32, 8);
    // The water's edge, at 2.4, lies inside the rim's tube, which covers radii from 2.26 to 2.74,
    // so no gap shows between them.
    DrawDisc(mesh.Use(kWater), kDecorationRadius - 0.4f, 0.52f);
    mesh.Use(kWhiteGloss).Cylinder({0, 0.4f, 0}, {0, 2.9f, 0}, 0.42f, 0.16f);
    DrawBasin(mesh, 1.6f, 1.3f);
    DrawBasin(mesh, 2.6f, 0.7f);
    mesh.Use(kGold).Sphere({0, 3.15f, 0}, 0.32f);
    mesh.Use({.color = Rgb(0xb5ecff), .gloss = 1, .emission = 0.6f}).Around(kUp, 8, [&] {
        // A jet leaves the lower basin near its rim, at (1.2, 1.6) for t = 0, peaks near t = 0.27
        // and lands at (1.95, 0.5) for t = 1, just under the pool's surface at 0.52. The ripple
        // below is centred on the same x.
        mesh.Tube(SamplePath(7, [](float t) { return Vec3(1.2f + 0.75f * t, 1.6f + t * (1.3f - 2.4f * t), 0); }), 0.06f,
                  5);
        mesh.Torus({1.95f, 0.53f, 0}, 0.2f, 0.04f, 8, 4);
    });
}

void DrawCoffeeBar(MeshBuilder& mesh) {
    DrawRug(mesh, Rgb(0x9a6238), Rgb(0xf2d3a4));
    mesh.Use({Rgb(0x2fc7a5), 0.6f}).RoundedBox({0, 0.65f, 0.2f}, {3.8f, 1.3f, 1.2f}, 0.15f);
    // The counter's top is at 1.36 + 0.07 = 1.43, the height at which the cake and the cups start.
    mesh.Use(kWood).RoundedBox({0, 1.36f, 0.15f}, {4.1f, 0.14f, 1.5f}, 0.06f);
    mesh.Use({Rgb(0xf0343f), 1}).RoundedBox({-1.1f, 1.85f, 0.45f}, {1.1f, 0.85f, 0.6f}, 0.12f);
    mesh.Use(kChrome).Box({-1.1f, 1.95f, 0.1f}, {0.8f, 0.2f, 0.25f});
    mesh.Use({Rgb(0xff9ac4), 0.5f}).Cylinder({1.2f, 1.43f, 0.1f}, {1.2f, 1.8f, 0.1f}, 0.42f, 0.42f, 14);
    mesh.Use({Rgb(0xe8233d), 1}).Sphere({1.2f, 1.9f, 0.1f}, 0.12f, 8);
    for (const float x : {-1.3f, 0.f, 1.3f}) {
        // Squeezes the stools' spacing to cups at -0.85, -0.2 and 0.45, clear of the cake, which
        // begins at x = 0.78.
        DrawCup(mesh, {x * 0.5f - 0.2f, 1.43f, -0.3f});
        mesh.Use(kChrome).Cylinder({x, 0, -1.3f}, {x, 0.8f, -1.3f}, 0.22f, 0.06f, 8);
        mesh.Use({Rgb(0xffb52e), 0.6f}).Ellipsoid({x, 0.85f, -1.3f}, {0.42f, 0.16f, 0.42f});
    }
    mesh.Use(kWhiteGloss).Mirrored([&] { mesh.Cylinder({1.85f, 0, 1.6f}, {1.85f, 3.3f, 1.6f}, 0.07f, 0.07f, 6); });
    for (int stripe = 0; stripe < 7; ++stripe) {
        // Seven stripes run from -1.8 to 1.8. Their radius of 0.3 is half their spacing, so
        // neighbours touch and the awning has no gaps.
        const float x = (stripe - 3) * 0.6f;
        mesh.Use({Rgb(stripe % 2 ? 0xffffff : 0xff5468), 0.3f})
            .Capsule({x, 3.35f, 1.8f}, {x, 3.05f, 0.9f}, 0.3f, 0.3f, 8);
    }
}

void DrawSlotCarTrack(MeshBuilder& mesh) {
    DrawDisc(mesh.Use({Rgb(0xf0343f), 0.8f}), kDecorationRadius - 0.1f, 0.7f);
    DrawDisc(mesh.Use({Rgb(0x62d65e)}), kDecorationRadius - 0.25f, 0.75f);
    mesh.Use({Rgb(0x454c63), 0.3f}).Lathe({{2.3f, 0.78f}, {1.25f, 0.78f}}, 32);
    // The dashes lie midway between the track's edges at 1.25 and 2.3, and 0.02 above its surface.
    mesh.Use(kLamp).Around(kUp, 16, [&] { mesh.Quad({0, 0.8f, 1.78f}, {0.35f, 0, 0}, {0, 0, 0.06f}); });
    constexpr std::uint32_t kColors[] = {0xffd21f, 0x1fa8ff, 0xff5468, 0xffffff};
    for (int car = 0; car < 4; ++car) {
        // Turning about the track's middle places the cars at 20, 103, 186 and 269 degrees, each
        // along its lane. Odd cars take the inner lane and even ones the outer, about 0.25 to
        // either side of the dashes.
        mesh.At(Vec3(0), {0, 20.f + car * 83, 0}, [&] {
            const Vec3 at(0, 0.95f, car % 2 ? 1.52f : 2.03f);
            mesh.Use({Rgb(kColors[car]), 1}).RoundedBox(at, {0.85f, 0.24f, 0.4f}, 0.1f);
            mesh.Use(kLacquer).RoundedBox(at + Vec3(-0.06f, 0.15f, 0), {0.4f, 0.2f, 0.33f}, 0.08f);
        });
    }
    mesh.Use(kWhiteGloss).Cylinder({0, 0.7f, 0}, {0, 3.2f, 0}, 0.06f, 0.06f, 6);
    for (int square = 0; square < 12; ++square) {
        const int column = square % 4, row = square / 4;
        // The flag's squares alternate by the parity of column plus row. The first column starts
        // at x = 0.05, within the pole's radius of 0.06, so the flag is attached to it.
        mesh.Use((column + row) % 2 ? kLacquer : kWhiteGloss)
            .Box({0.22f + column * 0.34f, 3 - row * 0.34f, 0}, {0.34f, 0.34f, 0.05f});
    }
    DrawProp(mesh, "pine", Rgb(0x2fa85a), {-0.6f, 0.75f, 0.3f}, 0.25f);
    DrawProp(mesh, "tree", Rgb(0x45bd55), {0.5f, 0.75f, -0.45f}, 0.22f);
}

void DrawPalmGarden(MeshBuilder& mesh) {
    DrawDisc(mesh.Use(kWood), kDecorationRadius - 0.1f, 0.4f);
    DrawDisc(mesh.Use({Rgb(0xffe7ad)}), kDecorationRadius - 0.35f, 0.45f);
    // Stretches the round pond to about 1.43 by 0.94. The height keeps its scale of 1, so the
    // water stays at 0.49, above the sand at 0.45.
    mesh.Use(kWater).At({0.2f, 0, -0.9f}, Vec3(0), {1.3f, 1, 0.85f}, [&] { DrawDisc(mesh, 1.1f, 0.49f, 20); });
    DrawProp(mesh, "palm", Rgb(0x35b957), {-1.1f, 0.4f, 0.9f}, 0.62f);
    DrawProp(mesh, "palm", Rgb(0x58cf5a), {1.3f, 0.4f, 0.8f}, 0.48f, 140);
    DrawProp(mesh, "bush", Rgb(0x3fc257), {0.1f, 0.4f, 1.5f}, 0.6f);
    DrawProp(mesh, "rock", Rgb(0xb9c0d4), {-1.7f, 0.4f, -0.5f}, 0.4f);
    DrawProp(mesh, "flowers", Rgb(0xff5fa2), {1.7f, 0.45f, 0}, 0.6f);
    // The tube reaches from 0.42 to 0.68, so the ring sits partly in the water.
    mesh.Use({Rgb(0xff5468), 0.8f}).Torus({0.5f, 0.55f, -0.95f}, 0.33f, 0.13f, 14, 6);
}

void DrawTrophy(MeshBuilder& mesh) {
    DrawRug(mesh, Rgb(0xffc529), Rgb(0xd8233f));
    DrawDisc(mesh.Use(kWhiteGloss), 1.8f, 0.4f);
    DrawDisc(mesh.Use(kLacquer), 1.15f, 1.05f);
    // The profile climbs the outside to the rim at 3.9, then turns inwards and goes down to the
    // middle at 2.8, which gives the bowl a wall and a floor.
    mesh.Use(kGold).Lathe({{0.8f, 1.05f},
                           {0.7f, 1.25f},
                           {0.22f, 1.5f},
                           {0.2f, 2},
                           {0.75f, 2.4f},
                           {1.1f, 3.1f},
                           {1.2f, 3.9f},
                           {1.1f, 3.9f},
                           {0.9f, 3.1f},
                           {0, 2.8f}},
                          24);
    mesh.Mirrored([&] {
        // Both ends of the handle start inside the bowl's wall: at y = 3.6 the wall spans about
        // 1.03 to 1.16, and the path begins at 1.1.
        mesh.Tube(SmoothPath({{1.1f, 3.6f, 0}, {1.75f, 3.6f, 0}, {1.6f, 2.85f, 0}, {0.75f, 2.45f, 0}}, 10), 0.11f);
    });
    // The tilt leans the star's top outwards, as the bowl widens upwards.
    mesh.Use(kLamp).At({0, 3.15f, -1.13f}, {-12, 0, 0}, [&] { mesh.Extrude(StarOutline(5, 0.42f, 0.2f), 0.1f); });
    mesh.Around(kUp, 10, [&] { mesh.Sphere({0, 0.42f, 1.5f}, 0.1f, 6); });
}

void DrawPiano(MeshBuilder& mesh) {
    DrawRug(mesh, Rgb(0x7a2fe0), Rgb(0xe3cdff));
    const Outline body =
        RoundCorners({{-1.3f, -0.7f}, {1.3f, -0.7f}, {1.3f, 0.4f}, {0.2f, 0.9f}, {0, 2.1f}, {-1.3f, 2.1f}}, 0.5f);
    // The outline is drawn upright, and the turn by 90 degrees lays it flat, so its y becomes z.
    // The straight edge at -0.7 is the keyboard's side, and the legs below use the same
    // coordinates.
    mesh.Use(kLacquer).At({0, 1.25f, 0}, {90, 0, 0}, [&] { mesh.Extrude(body, 0.5f, 0.04f); });
    mesh.Use(kGold).At({0, 1.5f, 0.05f}, {90, 0, 0}, {0.86f, 0.86f, 1}, [&] { mesh.Extrude(body, 0.04f); });
    // The lid hinges on its left edge. The inner shift of 1.3 moves that edge of the outline onto
    // the axis before the outer turn opens it by 38 degrees.
    mesh.Use(kLacquer).At({-1.3f, 1.55f, 0}, {0, 0, 38}, [&] {
        mesh.At({1.3f, 0, 0}, {90, 0, 0}, [&] { mesh.Extrude(body, 0.07f); });
    });
    // The stick ends at x = 0.6, y = 3, where the open lid has risen to about 3.03; a new lid
    // angle needs a new end here. These shapes, the legs, the black keys and the bench's feet all
    // still use the lacquer set above.
    mesh.Cylinder({1, 1.5f, 0}, {0.6f, 3, 0}, 0.03f, 0.03f, 5).Box({0, 1.1f, -0.9f}, {2.5f, 0.2f, 0.6f});
    for (const Vec2& leg : {Vec2(-1.05f, -0.5f), Vec2(1.05f, -0.5f), Vec2(-0.65f, 1.7f)}) {
        mesh.Cylinder({leg.x, 0, leg.y}, {leg.x, 1.1f, leg.y}, 0.08f, 0.15f, 8);
    }
    for (int key = 0; key < 13; ++key) {
        // Leaving out keys 2, 6 and 9 groups the black keys by twos and threes, as on a real
        // keyboard.
        if (key % 7 != 2 && key % 7 != 6) mesh.Box({(key - 6) * 0.17f, 1.28f, -0.84f}, {0.09f, 0.06f, 0.26f});
    }
    mesh.Mirrored([&] { mesh.Box({0.55f, 0.3f, -1.85f}, {0.12f, 0.6f, 0.5f}); });
    mesh.Use(kWhiteGloss).Box({0, 1.22f, -0.93f}, {2.3f, 0.08f, 0.48f});
    mesh.Use({Rgb(0xd8233f), 0.4f}).RoundedBox({0, 0.68f, -1.85f}, {1.5f, 0.24f, 0.65f}, 0.1f);
}

}  // namespace

// Both objects get the same name and drawing, so they share one cached mesh and differ in material
// and shadow. Neither is deactivated here; that is left to the caller.
Decoration BuildDecoration(SceneObject& parent, const std::string& name) {
    static const std::map<std::string, Drawing> kDrawings = {{"Lounge", DrawLounge},
                                                             {"Fountain", DrawFountain},
                                                             {"CoffeeBar", DrawCoffeeBar},
                                                             {"SlotCarTrack", DrawSlotCarTrack},
                                                             {"PalmGarden", DrawPalmGarden},
                                                             {"Trophy", DrawTrophy},
                                                             {"Piano", DrawPiano}};
    const auto drawing = kDrawings.find(name);
    // The check comes before a child is added, so an unknown name leaves `parent` as it was. The
    // match is case-sensitive.
    if (drawing == kDrawings.end()) throw std::invalid_argument("No decoration is called \"" + name + "\".");
    return {AddPiece(parent, name, drawing->second).Object(),
            AddShadowlessPiece(parent, name, drawing->second, GhostMaterial()).Object()};
}

}  // namespace Art::Hall
