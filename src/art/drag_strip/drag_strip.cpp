/*
 * Lays out the drag strip as scene objects along z and builds its start lights. BuildDragStrip
 * walks from behind the start to past the finish one stretch at a time, placing track and then
 * either stands or an avenue, with hoops on the way. Place puts each cached mesh at its z.
 * BuildStartLights does not need the strip but uses the same gantry position, so both expect the
 * same parent space.
 */
#include "art/drag_strip/drag_strip.hpp"

#include <fmt/format.h>

#include "art/drag_strip/trackside.hpp"
#include "art/geometry/mesh_cache.hpp"
#include "art/theme/sprites.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/ui/widgets.hpp"

namespace Art {
namespace {

using namespace Trackside;

constexpr float kStartLineZ = 3.4f;
constexpr float kGantryZ = 15;
/// The cars drive on for a second after the finish.
constexpr float kRunOff = 420;
constexpr float kCrowdSeenTo = 110;
constexpr float kAvenueSeenTo = 380;
constexpr std::array kHoopColors{Rgb(0x2ee6ff), Rgb(0xff5ad0), Rgb(0xffd23c)};

/// One unit long, and open where the track lies.
void Land(MeshBuilder& mesh) {
    mesh.Mirrored([&] {
        constexpr float kApron = 2.2f;
        mesh.Use({Rgb(0xf0d9a4)}).Quad(kRight * (kHalfWidth + kApron / 2), kRight * kApron, kForward);
        mesh.Use({Rgb(0x62c45c)}).Grid(2, 1, [](int column, int row) {
            const float reaches[] = {kHalfWidth + kApron, 60, kDragStripSight};
            return SurfacePoint{{reaches[column], 0, row - 0.5f}};
        });
    });
}

MeshView& Place(SceneObject& strip, std::string name, MeshPtr mesh, float z) {
    MeshView& view = *AddMeshView(strip, std::move(name), std::move(mesh));
    view.Object().SetLocalPosition(kForward * z);
    view.castsShadow = false;
    return view;
}

void PlaceStands(SceneObject& strip, float z) {
    const MeshPtr full = CachedMesh("drag/stands", [](MeshBuilder& mesh) { Stands(mesh, true); });
    const MeshPtr empty = CachedMesh("drag/empty stands", [](MeshBuilder& mesh) { Stands(mesh, false); });
    // A quarter of a stretch either way centres one stand on each half. Past kCrowdSeenTo the
    // empty mesh takes over.
    for (const float offset : {-kStretchLength / 4, kStretchLength / 4}) {
        Place(strip, "Stands", full, z + offset).detailLevels = {{kCrowdSeenTo, empty}};
    }
}

void PlaceHoop(SceneObject& strip, int number, float z) {
    // The colour is part of the mesh's key, so three meshes serve any number of hoops. The number
    // must not be negative, which holds because hoops are placed where z > 0.
    const std::size_t color = number % kHoopColors.size();
    const auto draw = [color](MeshBuilder& mesh) { Hoop(mesh, kHoopColors[color]); };
    Place(strip, "Hoop", CachedMesh(fmt::format("drag/hoop/{}", color), draw), z);
}

}  // namespace

SceneObject& BuildDragStrip(SceneObject& parent, float length) {
    SceneObject& strip = parent.AddChild("DragStrip");
    // The land is one unit long and scaled about its middle, so it reaches from kDragStripSight
    // before the start to the same distance past the finish.
    Place(strip, "Land", CachedMesh("drag/land", Land), length / 2)
        .Object()
        .SetLocalScale({1, 1, length + 2 * kDragStripSight});

    for (int stretch = -2; stretch * kStretchLength < length + kRunOff; ++stretch) {
        // This is the middle of the stretch. Stretches -2 and -1 lie behind the start, and the
        // loop goes on until one would begin beyond the run-off, so the track covers all of it.
        const float z = (stretch + 0.5f) * kStretchLength;
        Place(strip, "Track", CachedMesh("drag/track", Track), z);
        // At the start this picks stretches -1 and 0, whose middles are half a stretch away, and
        // the finish is treated alike. Stands take the avenue's place there, and no hoop is hung.
        if (std::abs(z) < kStretchLength || std::abs(z - length) < kStretchLength) {
            PlaceStands(strip, z);
            continue;
        }
        Place(strip, "Avenue", CachedMesh("drag/avenue", Avenue), z).detailLevels = {{kAvenueSeenTo, nullptr}};
        if (z > 0 && z < length) PlaceHoop(strip, stretch, z + kStretchLength / 10);
    }
    Place(strip, "StartLine", CachedMesh("drag/start line", StartLine), kStartLineZ);
    Place(strip, "StartGantry", CachedMesh("drag/start gantry", StartGantry), kGantryZ);
    return strip;
}

StartLightCovers BuildStartLights(SceneObject& parent) {
    struct Lamp {
        const char* coverName;
        Color color;
    };
    constexpr Lamp kLamps[] = {
        {"redLightBlock", Rgb(0xff3848)}, {"yellowLightBlock", Rgb(0xffd21f)}, {"greenLightBlock", Rgb(0x3cf060)}};

    Canvas& board = AddWorldCanvas(parent, "startLights", {640, 240}, 6.4f);
    board.Object().SetLocalPosition({0, kBeamHeight, kGantryZ - 0.8f});
    const Sprite& disc = SpriteOf(Decor::Circle);
    StartLightCovers covers;
    for (int i = 0; i < 3; ++i) {
        const Color color = kLamps[i].color;
        Widget& lamp = board.AddWidget("lamp").At(205.0f * (i - 1), 0).Sized(200);
        lamp.AddPicture("light", disc).Fill().Tinted(color);
        lamp.AddPicture("glow", SpriteOf(Decor::Glow)).Fill(8).Tinted(color.Lighter(0.85f));
        // Added after the light and its glow, the cover lies over them, and hiding it shows the
        // light. The lens is its child and goes with it, while the glint belongs to the lamp and
        // stays. The covers keep the order of kLamps.
        Picture& cover = lamp.AddPicture(kLamps[i].coverName, disc).Fill(-2).Tinted(Rgb(0x14172a)).Into(covers[i]);
        cover.AddPicture("lens", disc).Fill(14).Tinted(Lerp(Rgb(0x14172a), color, 0.24f));
        lamp.AddPicture("glint", disc).At(-36, 46).Sized(52, 28).Rotated(35).Tinted(kWhite.WithAlpha(0.35f));
    }
    return covers;
}

}  // namespace Art
