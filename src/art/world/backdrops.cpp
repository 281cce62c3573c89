/*
 * Builds rings of distant scenery that move with the main camera. BuildRing makes six sectors from
 * two cached meshes, each filled by one of the draw functions Clouds, Skyline and Mountains. Those
 * place their shapes with OnRing inside a 60 degree slice centred on bearing 0, and end with
 * BakeHaze, which works on the vertices present by then. The Dice rolls come from a fixed seed, so
 * adding, removing or reordering one changes whatever is laid out after it.
 */
#include "art/world/backdrops.hpp"

#include <array>

#include <fmt/format.h>

#include "art/geometry/mesh_cache.hpp"
#include "art/world/dice.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/mesh_view.hpp"

namespace Art {
namespace {

/// The ring is cut into sectors so that those out of view are not drawn. Two of them take turns.
constexpr int kSectorCount = 6;
constexpr float kSectorAngle = 360.0f / kSectorCount;
// The ring copies the camera's position, so it has to run after the camera has moved or it would
// trail by a frame.
constexpr int kAfterCamerasMove = 1000;

using DrawSector = void (*)(MeshBuilder& mesh, Dice& dice);

// One per ring. All sectors share its material, so a single assignment each frame recolours the
// haze of the whole ring.
class Horizon : public Component {
public:
    /// Its paint is the haze.
    MaterialPtr material = MakeMaterial({.shading = Shading::Unlit, .fog = false});

    void OnLateFrame() override {
        material->paint = Environment::Current().fogColor;
        if (const Ref<Camera> camera = Camera::Main()) {
            const Vec3 eye = camera->Object().Position();
            // Only x and z follow the camera; the height stays, so the scenery does not rise with
            // a climbing camera. Without a main camera the ring stays where it is.
            Object().SetPosition({eye.x, Object().Position().y, eye.z});
        }
    }
};

SceneObject& BuildRing(SceneObject& parent, const std::string& name, DrawSector draw) {
    SceneObject& ring = parent.AddChild(name);
    Horizon& horizon = ring.Add<Horizon>();
    horizon.order = kAfterCamerasMove;
    for (int sector = 0; sector < kSectorCount; ++sector) {
        // The key holds the name and the sector's parity but not `draw`, so each draw function
        // needs a name of its own. The sector count must stay even, or two equal sectors would
        // meet.
        const MeshPtr mesh = CachedMesh(fmt::format("backdrop/{}/{}", name, sector % 2), [&](MeshBuilder& builder) {
            Dice dice(7 + sector % 2);
            draw(builder, dice);
        });
        const Ref<MeshView> view = AddMeshView(ring, "Sector", mesh, horizon.material);
        view->Object().SetLocalEuler({0, sector * kSectorAngle, 0});
        view->castsShadow = false;
    }
    return ring;
}

/// Runs `shapes` in a frame that faces the ring's centre from that bearing, distance and height.
void OnRing(MeshBuilder& mesh, float bearing, float distance, float height, const MeshBuilder::Shapes& shapes) {
    // Bearing 0 lies on +z, and the frame turns with the bearing, so a shape's -z side looks at
    // the centre.
    mesh.At(AroundAxis(kUp, bearing) * Vec3(0, height, distance), {0, bearing, 0}, shapes);
}

/// Bakes light into the colours, and fades them into haze from `clearHeight` down to the ground. What is above keeps
/// `leastHaze`.
void BakeHaze(MeshBuilder& mesh, float clearHeight, float leastHaze, float shade) {
    const Vec3 toSun = glm::normalize(Vec3(0.55f, 0.7f, -0.45f));
    mesh.EditVertices([&](Vertex& vertex) {
        Surface& surface = vertex.surface;
        // Runs from 0 facing the sun to 1 facing away. A surface with an emission of 1, such as a
        // tower's window, is not shaded at all.
        const float unlit = (1 - glm::dot(vertex.normal, toSun)) * 0.5f * (1 - surface.emission);
        const Color lit = Lerp(surface.color, surface.color * Color::Hex(0x5868b0), unlit * shade);
        // With a clear height of 50 and a least haze of 0.15, a vertex at 25 gets 0.575.
        surface.paint = Lerp(1.0f, leastHaze, InverseLerp(0, clearHeight, vertex.position.y));
        // At the ground the paint is 1 and the colour pure white, so nothing of the shape's own
        // colour is left in the haze.
        surface.color = Lerp(lit, kWhite, surface.paint);
    });
}

void Cloud(MeshBuilder& mesh, Dice& dice, float size) {
    for (int puff = -2; puff <= 2; ++puff) {
        // The radius falls from the middle puff outwards: 1, 0.75 and 0.5 of `size`, plus up to
        // 0.16.
        const float radius = size * (1 - 0.25f * std::abs(puff) + dice.Between(0, 0.16f));
        mesh.Ellipsoid({puff * size * 0.78f, radius * 0.62f, 0}, {radius * 1.15f, radius * 0.85f, radius * 0.7f},
                       puff % 2 || !puff ? 16 : 12);
    }
}

void Clouds(MeshBuilder& mesh, Dice& dice) {
    // Bearing, height and size. Two are low and small, which reads as far away.
    constexpr std::array<std::array<float, 3>, 6> kPlaces{
        {{-13, 78, 9.5f}, {4, 108, 8}, {14, 66, 9}, {-5, 36, 6}, {27, 30, 7}, {-25, 52, 8}}};
    for (const auto& [bearing, height, size] : kPlaces) {
        // The bearings with their drift reach from -27 to 29, so each cloud's centre stays within
        // the sector's 30 degrees either side.
        const float drift = dice.Between(-2, 2);
        OnRing(mesh, bearing + drift, 270, height * dice.Between(0.88f, 1.08f),
               [&, size = size] { Cloud(mesh, dice, size); });
    }
    BakeHaze(mesh, 60, 0.1f, 0.42f);
}

void Tower(MeshBuilder& mesh, Dice& dice, Vec2 size, Color color) {
    mesh.Use({color}).Box({0, size.y / 2, 0}, {size.x, size.y, size.x});
    // One roll decides both additions, so a spire never appears without the block it stands on.
    const float top = dice.Between(0, 1);
    if (top > 0.45f) mesh.Box({0, size.y + 2.5f, 0}, {size.x * 0.6f, 5, size.x * 0.6f});
    if (top > 0.75f) mesh.Cylinder({0, size.y + 5, 0}, {0, size.y + 17, 0}, 0.8f, 0, 4);
    // Rows start 4 below the roof and stop above 9, near the haze: a tower of 26 gets rows at 22,
    // 17 and 12.
    for (float y = size.y - 4; y > 9; y -= 5) {
        for (const float column : {-0.28f, 0.0f, 0.28f}) {
            mesh.Use({.color = dice.Between(0, 1) < 0.2f ? Color::Hex(0xfff0b8) : color.Lighter(0.5f), .emission = 1});
            // Lies on the side that OnRing turns to the centre, 0.3 in front of the wall so that
            // the two do not flicker.
            mesh.Quad({column * size.x, y, -size.x / 2 - 0.3f}, kRight * size.x * 0.17f, kUp * 2.6f);
        }
    }
}

void Skyline(MeshBuilder& mesh, Dice& dice) {
    constexpr std::array kColors{Color::Hex(0x5c86e8), Color::Hex(0x9a7ce8), Color::Hex(0x48b0dc),
                                 Color::Hex(0xe888b8)};
    constexpr int kTowers = 16;
    for (int i = 0; i < kTowers; ++i) {
        const bool behind = i % 2;
        // Braces evaluate from left to right, which fixes the order of the two rolls. Arguments in
        // parentheses would leave that order to the compiler.
        const Vec2 size{dice.Between(14, 20), behind ? dice.Between(55, 92) : dice.Between(26, 54)};
        const Color color = dice.Pick(kColors).Lighter(behind ? 0.25f : 0);
        // Bearings run from -28.125 to 28.125 in steps of 3.75, and the gap to the next sector's
        // first tower is the same, so the seam does not show.
        OnRing(mesh, ((i + 0.5f) / kTowers - 0.5f) * kSectorAngle, behind ? 290 : 250, 0, [&] {
            mesh.At({}, {0, dice.Between(-22, 22), 0}, [&] { Tower(mesh, dice, size, color); });
        });
    }
    BakeHaze(mesh, 50, 0.15f, 0.8f);
}

void Peak(MeshBuilder& mesh, Dice& dice, float radius, float height, Color rock) {
    constexpr int kSides = 9;
    const Vec3 summit(dice.Between(-4, 4), height, 0);
    std::array<Vec3, kSides> feet;
    std::array<Vec3, kSides> snowLine;
    for (int side = 0; side < kSides; ++side) {
        const Vec2 out = OnCircle(360.0f * side / kSides) * radius * dice.Between(0.85f, 1.1f);
        feet[side] = {out.x, 0, out.y * 0.5f};
        // Different heights on odd and even sides make the snow line jagged.
        snowLine[side] = Lerp(feet[side], summit, side % 2 ? 0.6f : 0.74f);
    }
    for (int side = 0; side < kSides; ++side) {
        const int next = (side + 1) % kSides;
        // The snow line's points lie on the edges from foot to summit, so rock and snow on one
        // side share a plane and this one normal.
        const Vec3 normal = glm::cross(summit - feet[side], feet[next] - feet[side]);
        mesh.Use({rock}).Grid(1, 2, [&](int column, int row) {
            const int edge = column ? next : side;
            return SurfacePoint{Lerp(feet[edge], snowLine[edge], row * 0.5f), normal};
        });
        // Of the peaks Mountains makes, the far ones are at least 58 high and get snow; the near
        // ones stay below 50 and remain bare.
        mesh.Use({height > 50 ? kWhite : rock})
            .Triangle({snowLine[side], normal}, {snowLine[next], normal}, {summit, normal});
    }
}

void HotAirBalloon(MeshBuilder& mesh, Color color) {
    const std::array<Vec2, 6> profile{{{1.4f, 0}, {4, 3.6f}, {6, 8}, {5.5f, 12}, {3.2f, 14.5f}, {0, 15.3f}}};
    constexpr int kGores = 12;
    for (int gore = 0; gore < kGores; ++gore) {
        mesh.Use({gore % 2 ? color : kWhite}).Grid(1, 8, [&](int column, int row) {
            const Vec2 point = Spline(profile, row / 8.0f);
            const Vec2 out = OnCircle(360.0f * (gore + column) / kGores) * point.x;
            // The normal points away from a centre 8.5 up, which rounds the shading as on a ball.
            return SurfacePoint{{out.x, point.y, out.y}, {out.x, point.y - 8.5f, out.y}};
        });
    }
    mesh.Use({Color::Hex(0x96633c)}).Box({0, -2.6f, 0}, {2.2f, 1.7f, 2.2f});
    // Each strut spans -1.9 to 0.1, so it overlaps both the basket's top at -1.75 and the
    // balloon's mouth at 0.
    mesh.Mirrored([&] { mesh.Box({1, -0.9f, 0}, {0.25f, 2, 0.25f}); });
}

void Mountains(MeshBuilder& mesh, Dice& dice) {
    constexpr int kPeaks = 6;
    for (int i = 0; i < kPeaks; ++i) {
        const bool behind = i % 2 == 0;
        const float height = behind ? dice.Between(58, 82) : dice.Between(30, 44);
        // The peaks stand 10 degrees apart, from -25 to 25, with far and near ones alternating.
        OnRing(mesh, ((i + 0.5f) / kPeaks - 0.5f) * kSectorAngle, behind ? 290 : 255, 0,
               [&] { Peak(mesh, dice, behind ? 66 : 50, height, Color::Hex(behind ? 0x7080dc : 0x48a8a8)); });
    }
    OnRing(mesh, -11, 230, dice.Between(75, 95), [&] { HotAirBalloon(mesh, Color::Hex(0xff4860)); });
    OnRing(mesh, 12, 300, dice.Between(95, 120), [&] { HotAirBalloon(mesh, Color::Hex(0xffb020)); });
    BakeHaze(mesh, 45, 0.08f, 0.75f);
}

}  // namespace

SceneObject& BuildClouds(SceneObject& parent) { return BuildRing(parent, "clouds", Clouds); }
SceneObject& BuildSkyline(SceneObject& parent) { return BuildRing(parent, "skyline", Skyline); }
SceneObject& BuildMountains(SceneObject& parent) { return BuildRing(parent, "mountains", Mountains); }

}  // namespace Art
