/*
 * Builds a wrapped gift box from four hinged walls and a lid, together with the animation that
 * opens it. One clip drives everything: the body swells in pulses, the lid flies off, the walls
 * fall outwards, and the pieces shrink away by `kGone`. The cache keys hold no colour, so the
 * wrapping colour has to come from the material shared by the walls and the lid.
 */
#include <fmt/format.h>

#include "art/geometry/mesh_cache.hpp"
#include "art/road/finish.hpp"
#include "art/road/trim.hpp"
#include "engine/render/mesh_view.hpp"

namespace Art {
namespace {

using namespace Trim;

constexpr Vec3 kSize{3.2f, 2.8f, 6.0f};
constexpr float kWall = 0.08f;
constexpr float kRibbon = 0.6f;
constexpr Surface kPaper{kWhite, 0.4f, 0, 0.25f, 1};
constexpr float kBurst = 1.0f;  ///< Seconds after the trigger.
constexpr float kGone = 2.0f;

/// Hinged along x at its foot, its outside towards -z.
void Wall(MeshBuilder& mesh, float width) {
    const Vec3 middle(0, kSize.y / 2, 0);
    mesh.Use(kPaper).Box(middle, {width, kSize.y, kWall});
    // The lining lies 0.004 clear of the inner face so the two don't flicker. Its negative width
    // turns the quad round to face +z, into the box.
    mesh.Use({.color = Color::Hex(0xffe9c4), .emission = 0.6f})
        .Quad(middle + kForward * (kWall / 2 + 0.004f), kRight * -(width - 0.2f), kUp * (kSize.y - 0.2f));
    mesh.Use(kGold).Box(middle - kForward * (kWall / 2), {kRibbon, kSize.y, 0.05f});
    mesh.Use(Plastic(kWhite)).Mirrored([&] {
        int column = 0;
        // Dots start clear of the ribbon, and odd columns are shifted by half a step. A 3.2 wide
        // wall gets columns at 0.68 and 1.18 on each half: rows 0.4, 1.3, 2.2, then 0.85, 1.75.
        for (float x = 0.68f; x < width / 2 - 0.2f; x += 0.5f, ++column) {
            for (float y = column % 2 ? 0.85f : 0.4f; y < kSize.y - 0.5f; y += 0.9f) {
                mesh.At({x, y, -kWall / 2 - 0.004f}, {}, [&] { mesh.Polygon(EllipseOutline(Vec2(0.15f), 12)); });
            }
        }
    });
}

/// A band of ribbon that leaves the knot along +x and comes back to it.
void Loop(MeshBuilder& mesh, float reach) {
    for (const float side : {1.0f, -1.0f}) {
        mesh.Sheet(1, 14, [&](float u, float v) {
            // `out` goes 0, 1, 0 along the band, closing the loop at the knot. Rounding can leave
            // it just below zero at v = 1, hence the clamp before the root.
            const float out = std::sin(kPi * v);
            const Vec2 point = Vec2(out, 0.36f * std::sin(2 * kPi * v) * std::sqrt(std::max(out, 0.0f))) * reach;
            return Vec3(point, side * (u - 0.5f) * kRibbon * (0.5f + 0.8f * out));
        });
    }
}

void Lid(MeshBuilder& mesh) {
    const Vec3 size(kSize.x + 0.34f, 0.6f, kSize.z + 0.34f);
    mesh.Use(kPaper).RoundedBox({}, size, 0.09f);
    mesh.Use(kGold).RoundedBox({}, {kRibbon, size.y + 0.05f, size.z + 0.05f}, 0.09f);
    // The crossing ribbon is 0.01 taller than the first, so their tops don't coincide in the
    // middle.
    mesh.RoundedBox({}, {size.x + 0.05f, size.y + 0.06f, kRibbon}, 0.09f);
    mesh.Pebble({0, 0.6f, 0}, {0.36f, 0.34f, 0.36f}, 0.7f);
    mesh.Around(kUp, 6, [&] { mesh.At({0, 0.45f, 0}, {0, 0, 24}, [&] { Loop(mesh, 1.65f); }); });
    mesh.Around(kUp, 3, [&] { mesh.At({0, 0.55f, 0}, {0, 30, 58}, [&] { Loop(mesh, 1.25f); }); });
}

void Vanish(AnimationClip& clip, SceneObject& piece) {
    clip.Scale(piece, {{kGone - 0.35f, Vec3(1)}, {kGone, Vec3(0), Ease::InBack}});
}

}  // namespace

GiftBoxModel BuildGiftBox(SceneObject& parent, Color paper) {
    const MaterialPtr material = MakeMaterial({.paint = paper});
    SceneObject& root = parent.AddChild("GiftBox");
    SceneObject& body = root.AddChild("Body");

    // It only ever swells, since a car stands close inside.
    AnimationClip open = AnimationClip::Once(kGone);
    // The box is longer than it is wide, so z gets about half of x's factor: 10% of 3.2 and 5% of
    // 6 both add about 0.3.
    open.Scale(body, {{0, Vec3(1)},
                      {0.15f, {1.1f, 1, 1.05f}},
                      {0.3f, {1, 1.1f, 1}},
                      {0.45f, {1.14f, 1, 1.07f}},
                      {0.6f, {1, 1.16f, 1}},
                      {0.8f, {1.2f, 1, 1.1f}},
                      {kBurst, Vec3(1)}});

    for (int side = 0; side < 4; ++side) {
        const float width = side % 2 ? kSize.z : kSize.x;
        const Quat facing = AroundAxis(kUp, side * 90.0f);
        SceneObject& hinge =
            body.AddChild("Hinge", facing * kForward * -(side % 2 ? kSize.x : kSize.z) / 2.0f).SetLocalRotation(facing);
        const MeshPtr mesh =
            CachedMesh(fmt::format("gift/wall/{}", side % 2), [&](MeshBuilder& builder) { Wall(builder, width); });
        SceneObject& wall = AddMeshView(hinge, "Wall", mesh, material)->Object();
        open.Rotation(wall, {{kBurst - 0.05f, Vec3(0)}, {kBurst + 0.55f, {-88, 0, 0}, Ease::OutBounce}});
        Vanish(open, wall);
    }

    const Vec3 closed = kUp * kSize.y;
    SceneObject& lid =
        AddMeshView(body, "Lid", CachedMesh("gift/lid", Lid), material)->Object().SetLocalPosition(closed);
    // The lid lifts at 0.85, just before the walls let go at 0.95.
    open.Position(lid, {{kBurst - 0.15f, closed}, {kGone, closed + Vec3(1.5f, 11, 2), Ease::OutCubic}});
    open.Rotation(lid, {{kBurst - 0.1f, Vec3(0)}, {kGone, {25, 160, -35}, Ease::OutQuad}});
    Vanish(open, lid);

    Animator& animator = root.Add<Animator>();
    animator.AddState("Closed", {}).AddState("Open", std::move(open));
    animator.AddTransition({.from = "Closed", .to = "Open", .trigger = "UnboxTrigger", .fade = 0});
    return {root, animator};
}

}  // namespace Art
