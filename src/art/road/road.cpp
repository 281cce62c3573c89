/*
 * Lays out a road from repeated segments over one long strip of land, and dresses a stretch of it
 * as a speed zone. `BuildRoad` picks a cached mesh for each segment from a few roadside variants,
 * mirrors every other one and swaps in simpler meshes with distance. Flat layers that overlap are
 * kept apart by small differences in height: the land lies lowest, then the asphalt, the painted
 * lines and the arrows.
 */
#include "art/road/road.hpp"

#include <fmt/format.h>

#include "art/geometry/mesh_cache.hpp"
#include "art/world/idle_motion.hpp"
#include "engine/render/mesh_view.hpp"

namespace Art {
namespace {

constexpr float kEdge = kRoadWidth / 2;
constexpr float kKerbWidth = 0.45f;
constexpr float kVergeEnd = 5.0f;
constexpr float kPaintHeight = 0.008f;
constexpr float kLandReach = 260.0f;
constexpr int kSegmentsBehindStart = 2;
constexpr int kRoadsideVariants = 3;
constexpr float kRoadsideDistantFrom = 40.0f;
constexpr float kLostInFogFrom = 230.0f;
constexpr float kHoopSpacing = 7.5f;
constexpr Color kSpeedColor = Color::Hex(0x2ee6ff);

/// A level strip from `left` to `right`, centred on `z`.
void Strip(MeshBuilder& mesh, Color color, float left, float right, float y, float length, float z = 0) {
    mesh.Use({color}).Quad({(left + right) / 2, y, z}, kRight * (right - left), kForward * length);
}

void Kerb(MeshBuilder& mesh, Color color, float z, float length) {
    const Vec2 section[] = {{0, 0}, {0.07f, 0.16f}, {kKerbWidth - 0.07f, 0.16f}, {kKerbWidth, 0}};
    const Vec2 normals[] = {{-1, 0.2f}, {-0.3f, 1}, {0.3f, 1}, {1, 0.2f}};
    // Four points of the section make three faces. The normals lean between those of neighbouring
    // faces, so that the kerb shades as if it were rounded.
    mesh.Use({color}).Grid(3, 1, [&](int column, int row) {
        return SurfacePoint{{kEdge + section[column].x, section[column].y, z + (row - 0.5f) * length},
                            Vec3(normals[column], 0)};
    });
}

/// The same either way round in x.
void Segment(MeshBuilder& mesh, const Landscape& landscape) {
    // Keep this even: colours alternate from stone to stone, and a segment ending on white must be
    // followed by one starting in the landscape's colour. At six, a stone and a centre dash are
    // 2.5 long.
    constexpr int kKerbStones = 6;
    constexpr float kStone = kRoadSegmentLength / kKerbStones;
    for (int stone = 0; stone < kKerbStones; ++stone) {
        const float z = (stone + 0.5f) * kStone - kRoadSegmentLength / 2;
        if (stone % 2) Strip(mesh, kWhite, -0.09f, 0.09f, kPaintHeight, kStone, z);
        mesh.Mirrored([&] { Kerb(mesh, stone % 2 ? kWhite : landscape.kerb, z, kStone); });
    }
    mesh.Mirrored([&] {
        Strip(mesh, kWhite, kEdge - 0.36f, kEdge - 0.22f, kPaintHeight, kRoadSegmentLength);
        Strip(mesh, landscape.verge, kEdge + kKerbWidth, kVergeEnd, 0, kRoadSegmentLength);
        // Darker where the wheels run.
        mesh.Use({landscape.asphalt}).Grid(2, 1, [](int column, int row) {
            // The half road has points at x = 0, 1.875 and 3.75. Only the middle one is darkened,
            // and the tint fades from there to both sides.
            const float wear = column == 1 ? 0.94f : 1.0f;
            return SurfacePoint{
                {column * kEdge / 2, 0, (row - 0.5f) * kRoadSegmentLength}, kUp, {}, {wear, wear, wear, 1}};
        });
    });
}

/// A segment of road with its roadside: one draw call for each stretch.
MeshPtr StretchMesh(const Landscape& landscape, int variant, bool distant) {
    // The key has to name whatever changes the drawing. Two landscapes with the same name would
    // share a mesh.
    return CachedMesh(fmt::format("road/stretch/{}/{}/{}", landscape.name, variant, distant), [&](MeshBuilder& mesh) {
        Segment(mesh, landscape);
        StrewRoadside(mesh, landscape, kRoadSegmentLength, variant, distant);
    });
}

/// One unit long, to be stretched along the road.
MeshPtr LandMesh(const Landscape& landscape) {
    return CachedMesh("road/land/" + landscape.name, [&](MeshBuilder& mesh) {
        constexpr float kLevel = -0.03f;
        constexpr float kShore = Landscape::kShore;
        // With water the ground stops at the shore, and foam, shallows and open water carry on out
        // to `kLandReach`.
        const float dry = landscape.water ? kShore : kLandReach;
        Strip(mesh, landscape.ground, -dry, dry, kLevel, 1);
        if (!landscape.water) return;
        mesh.Mirrored([&] {
            Strip(mesh, kWhite, kShore, kShore + 0.6f, kLevel, 1);
            Strip(mesh, landscape.water->Lighter(0.4f), kShore + 0.6f, kShore + 3, kLevel, 1);
            Strip(mesh, *landscape.water, kShore + 3, kLandReach, kLevel, 1);
        });
    });
}

const TexturePtr& ArrowTexture() {
    static const TexturePtr texture = Texture::Deferred(
        64, 64,
        [] {
            return Image::Generate(64, 64, [](Vec2 uv) {
                const float across = std::abs(uv.x - 0.5f);
                // Distance from the middle of a stripe's period, from 0 to 0.5. Adding `across`
                // shifts the stripes more towards the sides, which bends them into arrows: at
                // `across` = 0.3 the pattern is 0.27 of a period lower than in the centre. Since
                // `fract` wraps, the pattern joins up where the texture repeats in y.
                const float stripe = std::abs(glm::fract(uv.y + across * 0.9f) - 0.5f);
                const float arrow = glm::smoothstep(0.27f, 0.29f, stripe) * (1 - glm::smoothstep(0.38f, 0.4f, across));
                return Lerp(Color::Hex(0x1868f0, 0.6f), kSpeedColor.Lighter(0.35f), arrow);
            });
        },
        {.repeat = true});
    return texture;
}

void Hoop(MeshBuilder& mesh) {
    const auto arch = [](float radius) {
        // The arch runs from -12 to 192 degrees, a little past a half circle. At radius 4.5 its
        // feet end at 0.9 - 0.94, just below the road.
        return SamplePath(18, [=](float t) { return Vec3(OnCircle(-12 + 204 * t) * radius + Vec2(0, 0.9f), 0); });
    };
    mesh.Use({Color::Hex(0x2858e0), 0.5f}).Tube(arch(4.5f), 0.17f, 6);
    mesh.Use({.color = kSpeedColor, .emission = 1}).Tube(arch(4.3f), 0.11f, 5);
}

}  // namespace

SceneObject& BuildRoad(SceneObject& parent, float length, const Landscape& landscape) {
    SceneObject& road = parent.AddChild("Road");
    AddMeshView(road, "Land", LandMesh(landscape))
        ->Object()
        .SetLocalPosition(kForward * (length / 2))
        .SetLocalScale({1, 1, length + 2 * kLandReach});

    // Rounding up covers a broken length with a whole segment: 100 gives seven from the origin on,
    // ending at 105.
    for (int i = -kSegmentsBehindStart; i < CeilToInt(length / kRoadSegmentLength); ++i) {
        const Vec3 centre = kForward * ((i + 0.5f) * kRoadSegmentLength);
        // Every other stretch is mirrored, which doubles the distance after which the scenery repeats.
        const int variant = (i + kSegmentsBehindStart) % kRoadsideVariants;
        const Ref<MeshView> stretch = AddMeshView(road, "Stretch", StretchMesh(landscape, variant, false));
        // The remainder of a negative odd number is -1, which still counts as true here. Mirroring
        // changes just the roadside, because the segment itself is symmetrical.
        stretch->Object().SetLocalPosition(centre).SetLocalScale({i % 2 ? -1 : 1, 1, 1});
        stretch->detailLevels = {{kRoadsideDistantFrom, StretchMesh(landscape, variant, true)},
                                 {kLostInFogFrom, nullptr}};
    }
    return road;
}

SceneObject& BuildSpeedZone(SceneObject& parent, float length) {
    constexpr float kArrowLength = 4.0f;
    SceneObject& zone = parent.AddChild("SpeedZone");
    // Two arrows side by side, each 4 units long whatever the length of the zone.
    const MaterialPtr arrows = MakeMaterial({.shading = Shading::Unlit,
                                             .blend = Blend::Transparent,
                                             .texture = ArrowTexture(),
                                             .textureScale = {2, length / kArrowLength},
                                             .order = -110});
    SceneObject& surface = AddMeshView(zone, "Arrows", Mesh::UnitQuad(), arrows)->Object();
    // The unit quad stands upright; turned by 90 degrees it lies flat, and its y scale becomes the
    // length along the road.
    surface.SetLocalPosition({0, 2 * kPaintHeight, length / 2})
        .SetLocalEuler({90, 0, 0})
        .SetLocalScale({kRoadWidth - 0.8f, length, 1});
    surface.Add<TextureDrift>().speed = {0, -1.5f};
    // The end counts too: a zone of 30 gets five hoops, at 0, 7.5, 15, 22.5 and 30.
    for (float z = 0; z <= length; z += kHoopSpacing) {
        AddMeshView(zone, "Hoop", CachedMesh("road/hoop", Hoop))->Object().SetLocalPosition(kForward * z);
    }
    return zone;
}

}  // namespace Art
