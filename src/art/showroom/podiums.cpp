/*
 * Builds the places where cars stand, along with their backdrops, stands and covers. Each Build
 * function adds a shadowless piece, whose mesh is shared by name, so accents travel in the
 * material: as paint for the accent surfaces, or as the colour of a glow. The meshes are therefore
 * the same for every accent, and a colour that varies must not be drawn into them.
 */
#include "art/showroom/podiums.hpp"

#include "art/showroom/fittings.hpp"

namespace Art::Hall {
namespace {

constexpr int kSides = 40;
// The plate, the glowing band around it and the white rim meet at radii derived from this, so they
// move together when the podium's size changes.
constexpr float kPlateRadius = kPodiumRadius - 0.32f;
constexpr float kBackdropRadius = kPodiumRadius + 0.45f;

void DrawBand(MeshBuilder& mesh, float outerRadius, float innerRadius, float y) {
    mesh.Lathe({{outerRadius, y}, {innerRadius, y}}, kSides);
}

void DrawPodium(MeshBuilder& mesh) {
    constexpr float kR = kPodiumRadius, kH = kPodiumHeight;
    mesh.Use(kAccentLight).Lathe({{kR - 0.04f, 0}, {kR - 0.04f, 0.2f}}, kSides);
    // The wall starts at 0.18, a little below the top of the light strip at 0.2, so no gap opens
    // between them. The profile stops where the band begins, which keeps the two from overlapping
    // at the same height.
    mesh.Use(kWhiteGloss).Lathe({{kR, 0.18f}, {kR, kH - 0.09f}, {kR - 0.08f, kH}, {kPlateRadius + 0.1f, kH}}, kSides);
    DrawBand(mesh.Use(kAccentLight), kPlateRadius + 0.1f, kPlateRadius, kH);
    // The top brightens towards its middle, as under a spotlight.
    mesh.Use({.gloss = 0.6f, .emission = 0.2f}).Grid(kSides, 1, [](int side, int outer) {
        // For `outer` = 0 the radius is 0, so that whole row falls on the centre and the grid
        // becomes a disc, with the pale tint in the middle.
        const Vec2 point = OnCircle(360.f * side / kSides) * (outer ? kPlateRadius : 0);
        return SurfacePoint{.position = {point.x, kH, point.y}, .tint = Rgb(outer ? 0x46548a : 0xa9bbe8)};
    });
    mesh.Use(kLamp).Around(kUp, 8, [&] {
        mesh.Cylinder({0, kH, kR - 0.55f}, {0, kH + 0.02f, kR - 0.55f}, 0.09f, 0.09f, 6);
    });
}

// With an inner radius of 0 the ring is a disc, faint in the middle and stronger towards the edge.
// It lies 0.03 up to stay clear of the floor.
void DrawOutline(MeshBuilder& mesh) {
    DrawFadingRing(mesh, 0.03f, 0, kPodiumRadius - 0.25f, 0.15f, 0.4f);
    mesh.Around(kUp, 20, [&] { mesh.Quad({0, 0.03f, kPodiumRadius - 0.1f}, {0.56f, 0, 0}, {0, 0, 0.16f}); });
}

// Heights count from the turntable's own origin; the podium's height is not added here.
void DrawTurntable(MeshBuilder& mesh) {
    mesh.Use(kAccentLight).Around(kUp, 12, [&] {
        mesh.Quad({0, 0.025f, kPlateRadius - 0.5f}, {0.5f, 0, 0}, {0, 0, 0.08f});
    });
}

/// Runs `panel` for each upright slat of a backdrop, facing -z, with its place from -1 to 1.
void ForEachSlat(MeshBuilder& mesh, const std::function<void(float place)>& panel) {
    constexpr int kEachSide = 3;
    // Seven slats stand 16 degrees apart, from -48 to 48 degrees.
    for (int slat = -kEachSide; slat <= kEachSide; ++slat) {
        mesh.At(Vec3(0), {0, slat * 16.f, 0}, [&] {
            // The shift happens inside the turn, so each slat moves out along its own direction
            // and keeps facing the centre. The cast matters: dividing whole numbers would give 0
            // for every slat but the outermost.
            mesh.At({0, 0, kBackdropRadius}, Vec3(0), [&] { panel(static_cast<float>(slat) / kEachSide); });
        });
    }
}

void DrawToolChest(MeshBuilder& mesh) {
    mesh.Use({Rgb(0xf0343f), 0.8f}).RoundedBox({0, 0.65f, 0}, {1.3f, 1.2f, 0.7f}, 0.08f);
    mesh.Use(kSlate).RoundedBox({0, 1.28f, 0}, {1.4f, 0.1f, 0.8f}, 0.04f);
    for (const float y : {0.35f, 0.68f, 1.f}) mesh.Use(kChrome).Box({0, y, -0.37f}, {0.9f, 0.07f, 0.06f});
}

void DrawTyreStack(MeshBuilder& mesh) {
    for (int tyre = 0; tyre < 4; ++tyre) {
        mesh.Use({Rgb(tyre == 2 ? 0xffc529 : 0x2c3040), 0.3f}).Torus({0, 0.17f + tyre * 0.33f, 0}, 0.38f, 0.18f, 14, 6);
    }
}

void DrawTuningStudio(MeshBuilder& mesh) {
    ForEachSlat(mesh, [&](float) {
        mesh.Use(kSlate).Box({0, 1.7f, 0}, {0.98f, 3.4f, 0.16f});
        mesh.Use(kAccentLight).Box({0, 3.45f, 0}, {1, 0.16f, 0.24f}).Box({0, 0.55f, 0}, {1, 0.1f, 0.2f});
        mesh.Use(kLamp).Box({0, 1.45f, -0.09f}, {0.08f, 1.3f, 0.04f});
    });
    // The chest and the tyres stand past the last slats at 48 degrees, on the same arc.
    mesh.At(Vec3(0), {0, -68, 0}, [&] { mesh.At({0, 0, kBackdropRadius}, Vec3(0), [&] { DrawToolChest(mesh); }); });
    mesh.At(Vec3(0), {0, 67, 0}, [&] {
        mesh.At({0, 0, kBackdropRadius + 0.1f}, Vec3(0), [&] { DrawTyreStack(mesh); });
    });
}

void DrawStarStage(MeshBuilder& mesh) {
    ForEachSlat(mesh, [&](float place) {
        // The backdrop steps down from 3.5 in the middle to 3, 2.5 and 2 at the ends. Each star
        // hangs 0.5 below the top of its slat.
        const float height = 3.5f - 1.5f * std::abs(place);
        mesh.Use({Rgb(0x7a2fe0), 0.7f, 0, 0.25f}).RoundedBox({0, height / 2, 0}, {0.9f, height, 0.2f}, 0.08f);
        mesh.Use(kGold).At({0, height - 0.5f, -0.14f}, Vec3(0),
                           [&] { mesh.Extrude(StarOutline(5, 0.36f, 0.17f), 0.1f); });
    });
}

void DrawDisplayStand(MeshBuilder& mesh) {
    // The light plate is 0.15 wider and longer than the stand, so a glowing strip of 0.075 shows
    // on every side.
    mesh.Use(kAccentLight).RoundedBox({0, 0.04f, 0}, {2.2f, 0.12f, 4.1f}, 0.05f);
    mesh.Use(kSlate).RoundedBox({0, kDisplayStandHeight / 2, 0}, {2.05f, kDisplayStandHeight, 3.95f}, 0.06f);
}

void DrawDustSheet(MeshBuilder& mesh) {
    // With paint at 1 the sheet takes the material's paint. The wheels use a surface without it
    // and stay dark under every accent.
    mesh.Use({.color = Rgb(0xffffff), .gloss = 0.35f, .paint = 1});
    mesh.Pebble({0, 0.5f, 0}, {0.72f, 0.28f, 1.55f}, 0.45f, 12)
        .Pebble({0, 0.8f, -0.2f}, {0.58f, 0.36f, 0.85f}, 0.7f, 12);
    mesh.Use({Rgb(0x2c3040), 0.3f});
    // One cylinder per axle makes both wheels, whose ends show at the sides. Its radius equals its
    // height above the floor, so it touches y = 0.
    for (const float z : {-0.95f, 0.95f}) mesh.Cylinder({-0.78f, 0.28f, z}, {0.78f, 0.28f, z}, 0.28f, 0.28f, 10);
}

}  // namespace

SceneObject& BuildPodium(SceneObject& parent, Color accent) {
    SceneObject& podium = AddShadowlessPiece(parent, "podium", DrawPodium, {.paint = accent}).Object();
    const auto pool = [](MeshBuilder& mesh) {
        // The light starts 0.1 inside the podium's edge, so no dark gap shows at its foot, and
        // fades to nothing 0.8 outside it.
        DrawFadingRing(mesh, 0.03f, kPodiumRadius - 0.1f, kPodiumRadius + 0.8f, 0.6f, 0);
    };
    // The light is a child of the podium, so it moves and hides along with the object returned.
    AddShadowlessPiece(podium, "podiumLight", pool, GlowMaterial(accent));
    return podium;
}

SceneObject& BuildPodiumOutline(SceneObject& parent) {
    return AddShadowlessPiece(parent, "podiumOutline", DrawOutline, GlowMaterial(Rgb(0x6f86bd))).Object();
}

SceneObject& BuildTurntable(SceneObject& parent, Color accent) {
    return AddShadowlessPiece(parent, "turntable", DrawTurntable, {.paint = accent}).Object();
}

SceneObject& BuildTuningStudio(SceneObject& parent, Color accent) {
    return AddShadowlessPiece(parent, "tuningStudio", DrawTuningStudio, {.paint = accent}).Object();
}

SceneObject& BuildStarStage(SceneObject& parent) {
    return AddShadowlessPiece(parent, "starStage", DrawStarStage).Object();
}

SceneObject& BuildDisplayStand(SceneObject& parent, Color accent) {
    return AddShadowlessPiece(parent, "displayStand", DrawDisplayStand, {.paint = accent}).Object();
}

SceneObject& BuildDustSheet(SceneObject& parent, Color accent) {
    // Mixes the accent 55 percent towards white, which makes the cloth a pale version of it.
    return AddShadowlessPiece(parent, "dustSheet", DrawDustSheet, {.paint = Lerp(accent, kWhite, 0.55f)}).Object();
}

}  // namespace Art::Hall
