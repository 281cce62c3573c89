#include "art/road/finish.hpp"

#include <fmt/format.h>

#include "art/geometry/mesh_cache.hpp"
#include "art/road/road.hpp"
#include "art/road/trim.hpp"
#include "art/world/dice.hpp"
#include "engine/render/mesh_view.hpp"

namespace Art {
namespace {

using namespace Trim;

constexpr float kSquareRadius = 12.0f;
constexpr float kPodiumHeight = 0.3f;
constexpr float kExitDistance = 30.0f;
constexpr float kBannerY = 5.3f;
/// From the podium to the nearest of the scenery round the square: beyond the 40 units at which the sell-or-keep
/// camera circles it.
constexpr float kSceneryDistance = 44.0f;
constexpr Color kInk = Color::Hex(0x23283c);
constexpr Color kBlue = Color::Hex(0x3478f5);
constexpr Color kPartyColors[] = {Color::Hex(0xff4860), Color::Hex(0xffc424), Color::Hex(0x2cc8f5),
                                  Color::Hex(0x58dc50), Color::Hex(0xb068ff)};

/// A chequerboard of squares spanned by `right` and `up`.
void Chequers(MeshBuilder& mesh, Vec3 centre, Vec3 right, Vec3 up, int columns, int rows) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            mesh.Use({.color = (row + column) % 2 ? kInk : kWhite, .emission = 0.4f});
            mesh.Quad(centre + right * (column - (columns - 1) / 2.0f) + up * (row - (rows - 1) / 2.0f), right, up);
        }
    }
}

void Balloons(MeshBuilder& mesh, int firstColor) {
    const Vec3 places[] = {{0, 2, 0}, {0.5f, 1.45f, 0.1f}, {-0.45f, 1.35f, -0.2f}};
    for (int i = 0; i < 3; ++i) {
        mesh.Use({kWhite}).Tube({Vec3(0), places[i]}, 0.015f, 3);
        mesh.Use(Plastic(kPartyColors[(firstColor + i) % std::size(kPartyColors)]))
            .Ellipsoid(places[i], {0.38f, 0.46f, 0.38f}, 10);
    }
}

/// The chequers across the road.
void Line(MeshBuilder& mesh) {
    constexpr float kSquare = kRoadWidth / 12;
    Chequers(mesh, kUp * 0.016f, kRight * kSquare, kForward * kSquare, 12, 4);
}

/// The posts and the banner over the line, and their balloons.
void Arch(MeshBuilder& mesh) {
    constexpr float kPost = kRoadWidth / 2 + 0.7f;
    mesh.Use(Plastic(kPartyColors[0])).RoundedBox({0, kBannerY, 0}, {2 * kPost + 0.9f, 1.7f, 0.6f}, 0.2f);
    mesh.Around(kUp, 2, [&] {
        mesh.Mirrored([&] { Chequers(mesh, {3.6f, kBannerY, -0.31f}, kRight * 0.42f, kUp * 0.42f, 5, 3); });
    });
    for (const float side : {-1.0f, 1.0f}) {
        mesh.At({side * kPost, 0, 0}, {}, [&] {
            for (int band = 0; band < 6; ++band) {
                mesh.Use(Plastic(band % 2 ? kPartyColors[0] : kWhite))
                    .Lathe({{0.28f, band * 0.76f}, {0.28f, (band + 1) * 0.76f}}, 10);
            }
            mesh.Use(kGold).Lathe({{0.48f, 0}, {0.48f, 0.3f}, {0.28f, 0.5f}}, 10);
            mesh.At({0, kBannerY + 0.5f, 0}, {}, [&] { Balloons(mesh, side < 0 ? 1 : 3); });
        });
    }
}

void FlatRing(MeshBuilder& mesh, const Surface& surface, float inner, float outer, float y) {
    mesh.Use(surface).Lathe({{outer, y}, {inner, y}}, 48);
}

void Podium(MeshBuilder& mesh) {
    constexpr float kRim = kPodiumRadius;
    mesh.Use(Plastic(kBlue)).Lathe({{kRim + 0.9f, 0}, {kRim + 0.8f, 0.12f}, {kRim + 0.2f, 0.2f}}, 48);
    mesh.Use(kGold).Lathe({{kRim + 0.2f, 0.2f}, {kRim + 0.14f, kPodiumHeight}, {kRim - 0.1f, kPodiumHeight}}, 48);
    FlatRing(mesh, {Color::Hex(0xeef2fb)}, 0, kRim - 0.1f, kPodiumHeight);
    mesh.Use(kBulb).Around(kUp, 24, [&] { mesh.Ellipsoid({kRim + 0.52f, 0.16f, 0}, {0.12f, 0.07f, 0.12f}, 6); });
}

/// Paved in rays round the podium, and edged with a kerb.
void Square(MeshBuilder& mesh) {
    constexpr int kRays = 24;
    constexpr float kLevel = 0.02f;
    for (int ray = 0; ray < kRays; ++ray) {
        mesh.Use({Color::Hex(ray % 2 ? 0x9cc4fa : 0xc0dafc)}).Grid(2, 1, [&](int column, int row) {
            const Vec2 out =
                OnCircle(360.0f * (ray + column * 0.5f) / kRays) * (row ? kSquareRadius - 0.7f : kPodiumRadius);
            return SurfacePoint{{out.x, kLevel, out.y}};
        });
    }
    FlatRing(mesh, {kWhite}, kSquareRadius - 0.7f, kSquareRadius - 0.4f, kLevel);
    FlatRing(mesh, {kBlue}, kSquareRadius - 0.4f, kSquareRadius, kLevel);
}

/// Balloons tied to a low post, for the edge of the square.
void Bunch(MeshBuilder& mesh, int firstColor) {
    mesh.Use(kGold).Lathe({{0.25f, 0}, {0.2f, 0.2f}, {0, 0.3f}}, 8);
    Balloons(mesh, firstColor);
}

/// Units from which a bunch is too small to be worth a draw of its own, as the road's end comes into view.
constexpr float kBunchSeenTo = 150;
/// A bunch on the edge of the square at each of these bearings, except where the lanes meet it.
constexpr float kBunchBearings[] = {-66, -22, 22, 66, 114, 158, 202, 246};

/// The lanes into and out of the square, and scenery beyond the reach of a camera that circles the podium, so that
/// it only ever stands behind the car. The podium is at the origin.
void Grounds(MeshBuilder& mesh, const Landscape& landscape) {
    constexpr float kLaneStart = kSquareRadius - 1.5f;
    for (const float end : {-kPodiumDistance, kSceneryDistance + 40}) {
        const float start = std::copysign(kLaneStart, end);
        const Vec3 middle = kForward * ((start + end) / 2);
        const Vec3 along = kForward * std::abs(end - start);
        mesh.Use({landscape.asphalt}).Quad(middle, kRight * kRoadWidth, along);
        mesh.Mirrored(
            [&] { mesh.Use({kWhite}).Quad(middle + kRight * (kRoadWidth / 2 + 0.2f), kRight * 0.4f, along); });
    }
    Dice dice(1);
    const Landscape::Scatter& tall = landscape.scatter.front();
    mesh.Mirrored([&] {
        for (float z = kSceneryDistance; z < kSceneryDistance + 40; z += 6) {
            const Vec3 place{dice.Between(8, 12.5f), 0, z + 2};
            const Color color = dice.Pick(tall.colors);
            PlaceProp(mesh, landscape, *tall.prop, color, place, z * 40, dice.Between(0.95f, 1.25f), true);
        }
        for (float bearing = -50; bearing < 65; bearing += 16) {
            const Vec2 out = OnCircle(bearing) * dice.Between(kSceneryDistance, kSceneryDistance + 8);
            const Landscape::Scatter& scatter = landscape.water ? landscape.scatter.back() : tall;
            PlaceProp(mesh, landscape, *scatter.prop, dice.Pick(scatter.colors), {out.x, 0, out.y}, bearing * 9, 1,
                      true);
        }
    });
}

}  // namespace

FinishArchModel BuildFinishArch(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Finish");
    AddMeshView(root, "Line", CachedMesh("road/finish line", Line));
    const Ref<MeshView> arch = AddMeshView(root, "Arch", CachedMesh("road/finish arch", Arch));
    const Ref<WorldLabel> banner =
        AddLettering(arch->Object(), "Banner", "FINISH", {0, kBannerY, -0.4f}, {4.8f, 1.5f}, Color::Hex(0x7a0c28));
    return {root, arch->Object(), banner};
}

FinishModel BuildFinish(SceneObject& parent, const Landscape& landscape) {
    FinishModel finish{BuildFinishArch(parent)};
    SceneObject& square = finish.root->AddChild("Square", kForward * kPodiumDistance);
    AddMeshView(square, "Podium", CachedMesh("road/podium", Podium))->castsShadow = false;
    AddMeshView(square, "Paving", CachedMesh("road/square", Square));
    AddMeshView(square, "Grounds",
                CachedMesh("road/grounds/" + landscape.name, [&](MeshBuilder& mesh) { Grounds(mesh, landscape); }));
    finish.props.push_back(finish.arch);
    for (int i = 0; i < std::ssize(kBunchBearings); ++i) {
        const MeshPtr mesh = CachedMesh(fmt::format("road/balloon bunch/{}", i % std::size(kPartyColors)),
                                        [i](MeshBuilder& builder) { Bunch(builder, i); });
        const Vec2 out = OnCircle(kBunchBearings[i]) * (kSquareRadius - 0.2f);
        const Ref<MeshView> bunch = AddMeshView(square, "Balloons", mesh);
        bunch->detailLevels = {{kBunchSeenTo, nullptr}};
        finish.props.push_back(bunch->Object().SetLocalPosition({out.x, 0, out.y}));
    }
    finish.stand = square.AddChild("Stand", kUp * kPodiumHeight);
    finish.exit = square.AddChild("carTargetTransform", kForward * kExitDistance);
    return finish;
}

}  // namespace Art
