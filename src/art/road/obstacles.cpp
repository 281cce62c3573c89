/*
 * Builds the things that stand or float on the road, each as a root with a movable body and a hit
 * box in that body's space. The plain obstacles go through `BuildPiece`, which takes both the hit
 * box and the ground shadow from the mesh's bounds. The spikes extend such a piece with a second,
 * animated mesh, while the key is put together by hand because it hovers and has a halo.
 */
#include "art/road/obstacles.hpp"

#include "art/geometry/mesh_cache.hpp"
#include "art/road/trim.hpp"
#include "art/theme/sprites.hpp"
#include "art/world/idle_motion.hpp"
#include "engine/render/clear_sight.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/world_sprite.hpp"

namespace Art {
namespace {

using namespace Trim;

constexpr Color kWarningRed = Color::Hex(0xf5323c);
constexpr Color kWarningYellow = Color::Hex(0xffcc1c);
constexpr Color kOrange = Color::Hex(0xff7418);
constexpr float kKeyHeight = 1.5f;
constexpr float kSpikeHeight = 0.85f;

/// A white board with slanting red stripes, through which it is the same from both sides.
void StripedBoard(MeshBuilder& mesh, float y, float height) {
    mesh.Use(Plastic(kWhite)).RoundedBox({0, y, 0}, {2.4f, height, 0.2f}, 0.05f);
    // The stripes overshoot the board by 0.004 above and below, and by 0.0075 at the front and
    // back, so their faces don't coincide with the white.
    const float low = y - height / 2 - 0.004f;
    const float high = y + height / 2 + 0.004f;
    for (const float x : {-1.1f, -0.51f, 0.08f, 0.67f}) {
        mesh.Use(Plastic(kWarningRed))
            .Extrude({{x, low}, {x + 0.28f, low}, {x + 0.45f, high}, {x + 0.17f, high}}, 0.215f);
    }
}

void Barrier(MeshBuilder& mesh) {
    StripedBoard(mesh, 1.12f, 0.44f);
    StripedBoard(mesh, 0.56f, 0.34f);
    mesh.Mirrored([&] {
        mesh.Use(kSteel).Box({0.92f, 0.75f, 0}, {0.13f, 1.4f, 0.13f});
        mesh.Use(kCharcoal)
            .RoundedBox({0.92f, 0.08f, 0}, {0.34f, 0.16f, 0.8f}, 0.05f)
            .Box({0.92f, 1.44f, 0}, {0.2f, 0.1f, 0.16f});
        mesh.Use({kWarningYellow, 1, 0, 0.8f}).Ellipsoid({0.92f, 1.62f, 0}, {0.17f, 0.17f, 0.1f}, 10);
    });
}

void SpeedBump(MeshBuilder& mesh) {
    constexpr int kBlocks = 7;
    constexpr float kHalfWidth = 1.5f;
    constexpr float kBlock = 2 * kHalfWidth / kBlocks;
    for (int block = 0; block < kBlocks; ++block) {
        mesh.Use(block % 2 ? kCharcoal : Plastic(kWarningYellow));
        const bool end = block == 0 || block == kBlocks - 1;
        // The outer blocks curve down to the road and need four steps across; the ones between are
        // straight in x, so one is enough.
        mesh.Sheet(end ? 4 : 1, 8, [&](float u, float v) {
            const float x = (block + u) * kBlock - kHalfWidth;
            // Zero over the inner blocks, rising to 1 across an end block. With blocks 3/7 wide, x
            // = 1.07 gives 0 and x = 1.5 gives 1.
            const float beyond = Clamp01((std::abs(x) - kHalfWidth + kBlock) / kBlock);
            // A half circle over the road, shrunk along a quarter circle towards the ends. The
            // extra 0.0001 keeps the root's argument positive and leaves 1% of the hump at the tip
            // instead of a single point.
            const Vec2 hump = OnCircle(180 * (1 - v)) * std::sqrt(1.0001f - beyond * beyond);
            return Vec3(x, 0.4f * hump.y, 0.6f * hump.x);
        });
    }
}

template <class Draw>
void AtEachSpike(Draw draw) {
    for (int row = 0; row < 2; ++row) {
        // Five spikes in front and four behind, the second row shifted by half a gap: x runs from
        // -0.88 to 0.88, then from -0.66 to 0.66. Their feet at 0.17 rest on the top of the dark
        // plate.
        for (int column = 0; column < 5 - row; ++column)
            draw(Vec3((column - 2 + row * 0.5f) * 0.44f, 0.17f, row * 0.5f - 0.25f));
    }
}

void SpikePlate(MeshBuilder& mesh) {
    mesh.Use(Plastic(kWarningRed)).RoundedBox({0, 0.07f, 0}, {2.5f, 0.16f, 1.3f}, 0.06f);
    mesh.Use(kCharcoal).Box({0, 0.1f, 0}, {2.24f, 0.14f, 1.04f});
    // The marks reach y = 0.155, above the red plate at 0.15 but under the dark one at 0.17, so
    // they show just on the rim.
    for (int mark = -2; mark <= 2; ++mark)
        mesh.Use(Plastic(kWhite)).Box({mark * 0.48f, 0.08f, 0}, {0.22f, 0.15f, 1.31f});
}

void Spikes(MeshBuilder& mesh) {
    AtEachSpike([&](Vec3 foot) { mesh.Use(kSteel).Cylinder(foot, foot + kUp * kSpikeHeight, 0.18f, 0, 8); });
}

void Cone(MeshBuilder& mesh) {
    mesh.Use(Plastic(kOrange.Darker(0.12f))).RoundedBox({0, 0.06f, 0}, {0.95f, 0.12f, 0.95f}, 0.05f);
    // Radius and height of a point on the cone's flank. Bands and tip share it, so they meet
    // without a step: y = 0.1 gives radius 0.365.
    const auto at = [](float y) { return Vec2(0.39f - 0.25f * y, y); };
    const float bands[] = {0.1f, 0.36f, 0.56f, 0.74f, 0.94f};
    for (int band = 0; band < 4; ++band)
        mesh.Use(Plastic(band % 2 ? kWhite : kOrange)).Lathe({at(bands[band]), at(bands[band + 1])}, 14);
    mesh.Use(Plastic(kOrange)).Lathe({at(0.94f), at(1.18f), {0.06f, 1.24f}, {0, 1.25f}}, 14);
}

void Key(MeshBuilder& mesh) {
    mesh.Use(kGold).At({}, {0, 0, 24}, [&] {
        mesh.At({0, 0.45f, 0}, {90, 0, 0}, [&] { mesh.Torus({}, 0.29f, 0.11f, 16, 8); });
        mesh.Capsule({0, 0.15f, 0}, {0, -0.75f, 0}, 0.095f, 0.095f, 8).Torus({0, 0.02f, 0}, 0.11f, 0.055f, 10, 5);
        mesh.RoundedBox({0.19f, -0.66f, 0}, {0.36f, 0.15f, 0.13f}, 0.04f)
            .RoundedBox({0.15f, -0.4f, 0}, {0.28f, 0.15f, 0.13f}, 0.04f);
    });
}

RoadPiece BuildPiece(SceneObject& parent, const std::string& name, void (*draw)(MeshBuilder&)) {
    SceneObject& root = parent.AddChild(name);
    // The name is also the mesh's cache key, so different shapes need different names.
    const Ref<MeshView> view = AddMeshView(root, "Body", CachedMesh("road/" + name, draw));
    const Bounds& bounds = view->mesh->LocalBounds();
    AddBlob(view->Object(), Vec2(bounds.Size().x, bounds.Size().z) + 0.6f);
    return {root, view->Object(), bounds, {}};
}

}  // namespace

RoadPiece BuildBarrier(SceneObject& parent) { return BuildPiece(parent, "Barrier", Barrier); }
RoadPiece BuildSpeedBump(SceneObject& parent) { return BuildPiece(parent, "SpeedBump", SpeedBump); }
RoadPiece BuildCone(SceneObject& parent) { return BuildPiece(parent, "Cone", Cone); }

RoadPiece BuildGroundSpikes(SceneObject& parent) {
    RoadPiece piece = BuildPiece(parent, "GroundSpikes", SpikePlate);
    const Ref<MeshView> spikes = AddMeshView(*piece.body, "Spikes", CachedMesh("road/spikes", Spikes));
    // The hit box takes the spikes at full height and stays that way while they move.
    piece.hitBox.Include(spikes->mesh->LocalBounds());
    // They never sink out of sight, because they hurt whether up or down.
    const Vec3 up(0);
    const Vec3 down(0, -kSpikeHeight * 0.5f, 0);
    // Up until 0.7, down by 1.1, held until 1.28, then back up in 0.12 seconds. Ending at `up`
    // lets the loop start over without a jump.
    piece.animator = piece.root->Add<Animator>().AddState(
        "Stab", AnimationClip::Looping(1.4f).Position(
                    spikes->Object(), {{0.7f, up}, {1.1f, down}, {1.28f, down}, {1.4f, up, Ease::OutBack}}));
    return piece;
}

RoadPiece BuildChestKey(SceneObject& parent) {
    SceneObject& root = parent.AddChild("ChestKey");
    SceneObject& body = root.AddChild("Body", kUp * kKeyHeight);
    constexpr float kBob = 0.12f;
    constexpr float kHaloSize = 3;
    body.Add<IdleMotion>().bobHeight = kBob;
    AddMeshView(body, "Key", CachedMesh("road/key", Key));

    SceneObject& halo = body.AddChild("Halo", kForward * 0.6f);
    halo.Add<IdleMotion>().spin = {0, 0, 30};
    WorldSprite& rays = halo.Add<WorldSprite>();
    rays.sprite = SpriteOf(Decor::Rays);
    rays.size = Vec2(kHaloSize);
    rays.color = Color::Hex(0xfff4b0);
    // The shadow hangs on the root, not the body, so it stays on the road while the key bobs.
    AddBlob(root, Vec2(1.4f), 0.3f).round = true;
    // What it hides is the key and the turning halo behind it, as far as the halo's corners reach as it bobs.
    const float reach = kHaloSize / std::numbers::sqrt2_v<float> + kBob;
    root.Add<SightBoxes>().boxes.push_back(
        {{-reach, std::max(kKeyHeight - reach, 0.0f), -0.5f}, {reach, kKeyHeight + reach, halo.LocalPosition().z}});
    return {root, body, {Vec3(-0.7f, -0.9f, -0.5f), Vec3(0.7f, 0.9f, 0.5f)}, {}};
}

}  // namespace Art
