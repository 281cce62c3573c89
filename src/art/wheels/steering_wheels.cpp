/*
 * Builds the meshes and textures for the wheels and their rim covers, and hangs them all hidden
 * under one parent. BuildSteeringWheels creates empty views at once; each fetches its mesh through
 * the cache when it is first shown. Overlays are tubes swept along a rim's arcs, and their texture
 * coordinates are what the coating functions shade. Since every overlay holds the same material,
 * changing its texture changes the coating on all of them.
 */
#include "art/wheels/steering_wheels.hpp"

#include <array>

#include <fmt/format.h>

#include "art/geometry/mesh_cache.hpp"
#include "art/wheels/wheel_pieces.hpp"
#include "engine/scene/when_first_shown.hpp"

namespace Art {
namespace {

constexpr float kOverlayThickness = kGripThickness + 0.022f;
// Must be a whole number, or the pattern would break where a closed rim meets itself.
constexpr float kCoatingRepeats = 8;  // Round a whole rim; the texture wraps once round its section.

/// In the coatings, u runs along the rim and v round it, with 0.5 facing the driver.
Color Leather(Vec2 uv) {
    const float fromSeam = std::abs(uv.y - 0.5f);
    // Two rows of stitches run 0.05 either side of the seam. There are 6 to a repeat, each filling
    // 62% of its step, which makes 48 round a whole rim.
    const bool stitch = std::abs(fromSeam - 0.05f) < 0.014f && Wrap(uv.x * 6, 1) < 0.62f;
    if (stitch) return Color::Hex(0xffe9bf);
    // The waves make whole numbers of cycles, 19 and 13, so the texture's opposite edges match.
    const float grain = 0.05f * std::sin(uv.x * 2 * kPi * 19 + 3 * std::sin(uv.y * 2 * kPi * 13));
    return Color::Hex(0xb4652c).Darker(0.05f + grain + 0.45f * glm::smoothstep(0.025f, 0.0f, fromSeam));
}

Color PinkQuilt(Vec2 uv) {
    // Each coordinate is 0 in the middle of a diamond and 1 on its edges. Both are high just where
    // edges cross, which places the white studs, and the larger one deepens the pink towards the
    // edges.
    const Vec2 diamond = glm::abs(glm::fract(Vec2(uv.x + uv.y, uv.x - uv.y) * 3.0f) - 0.5f) * 2.0f;
    if (std::min(diamond.x, diamond.y) > 0.74f) return kWhite;
    return Lerp(Color::Hex(0xff8fc6), Color::Hex(0xf0338f), std::pow(std::max(diamond.x, diamond.y), 3.0f));
}

Color Carbon(Vec2 uv) {
    const Vec2 weave = uv * 12.0f;
    // Each thread passes over two and under two, shifted by one cell per row. The 12 threads are a
    // multiple of 4, so the weave continues across the tile's edge.
    const bool over = (FloorToInt(weave.x) + FloorToInt(weave.y)) % 4 < 2;
    const float sheen = std::sin(kPi * Wrap(over ? weave.y : weave.x, 1));
    return Lerp(Color::Hex(0x14161c), Color::Hex(over ? 0x6a7488 : 0x2c313d), sheen);
}

void AddOverlayArc(MeshBuilder& mesh, const RimShape& rim, const RimShape::Arc& arc) {
    constexpr int kSides = 12;
    // Takes the segment count from Path, so that the cover bends at the same angles as the sampled
    // rim.
    const int segments = static_cast<int>(rim.Path(arc).size()) - 1;
    mesh.Grid(segments, kSides, [&](int segment, int side) {
        const float angle = Lerp(arc.from, arc.to, static_cast<float>(segment) / static_cast<float>(segments));
        // The direction of the rim is estimated from the points one degree before and after.
        const Vec3 along = glm::normalize(rim.PointAt(angle + 1) - rim.PointAt(angle - 1));
        const float round = static_cast<float>(side) / kSides;
        // The turn starts from kForward, so halfway round, where v is 0.5, the surface faces the
        // driver.
        const Vec3 normal = AroundAxis(along, 360 * round) * kForward;
        return SurfacePoint{
            rim.PointAt(angle) + normal * kOverlayThickness, normal, {angle / 360 * kCoatingRepeats, round}};
    });
    // An open arc would show a hollow tube at its ends, so a ball of the same radius closes each.
    if (!arc.IsClosed())
        mesh.Sphere(rim.PointAt(arc.from), kOverlayThickness).Sphere(rim.PointAt(arc.to), kOverlayThickness);
}

/// The view gets its mesh when it is first shown: a run sees few of the wheels.
Ref<MeshView> AddHiddenView(SceneObject& parent, std::string name, std::function<MeshPtr()> make) {
    const Ref<MeshView> view = AddMeshView(parent, std::move(name), nullptr);
    view->castsShadow = false;
    view->SetActive(false);
    // The mesh stays null until this runs, so code that needs one earlier should ask for it by
    // index. The closure holds its own copy of the view reference and of the maker.
    view->Object().Add<WhenFirstShown>().action = [view, make = std::move(make)] { view->mesh = make(); };
    return view;
}

}  // namespace

MeshPtr SteeringWheelMesh(int index) {
    return CachedMesh(fmt::format("steering/wheel/{}", index), [index](MeshBuilder& mesh) {
        // An index without a row makes at() throw.
        const WheelDesign& wheel = WheelDesigns().at(index);
        AddRim(mesh, wheel);
        AddSpokes(mesh, wheel);
        AddHub(mesh, wheel);
        for (const WheelExtra extra : wheel.extras) AddExtra(mesh, wheel, extra);
    });
}

MeshPtr WheelOverlayMesh(int index) {
    return CachedMesh(fmt::format("steering/overlay/{}", index), [index](MeshBuilder& mesh) {
        // The index is a row of rims.json and not a wheel; the cover for a wheel is the one at its
        // design's rim.
        const RimShape& rim = RimShapes().at(index);
        for (const RimShape::Arc& arc : rim.arcs) AddOverlayArc(mesh.Use({.gloss = 0.45f}), rim, arc);
    });
}

TexturePtr WheelCoatingTexture(WheelCoating coating) {
    const auto make = [](Color (*shade)(Vec2)) {
        return Texture::FromImage(Image::Generate(96, 96, shade), {.repeat = true});
    };
    // Follows the order of WheelCoating, which is the index below. The first call makes all three
    // textures.
    static const std::array textures = {make(Leather), make(PinkQuilt), make(Carbon)};
    return textures.at(static_cast<std::size_t>(coating));
}

SteeringWheels BuildSteeringWheels(SceneObject& parent) {
    SteeringWheels wheels;
    for (int i = 0; i < std::ssize(WheelDesigns()); ++i) {
        wheels.models.emplace_back(
            AddHiddenView(parent, "wheelModels", [i] { return SteeringWheelMesh(i); })->Object());
    }
    for (const WheelCoating coating : {WheelCoating::Leather, WheelCoating::Pink, WheelCoating::Carbon}) {
        wheels.coatings.push_back(WheelCoatingTexture(coating));
    }
    const MaterialPtr material = MakeMaterial({.texture = wheels.coatings.front()});
    // The count must not exceed the rows of rims.json, as a missing row would throw when its
    // overlay is first shown, not here.
    for (int i = 0; i < kWheelOverlayCount; ++i) {
        wheels.overlays.push_back(AddHiddenView(parent, "coatingModels", [i] { return WheelOverlayMesh(i); }));
        wheels.overlays.back()->material = material;
    }
    return wheels;
}

}  // namespace Art
