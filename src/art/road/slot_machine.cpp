/*
 * Builds a gate with a slot machine on top, its three reels turning without end. The cabinet,
 * drawn together with the gate's frame, is one cached mesh, while the reels are separate objects
 * that share another, so that they can spin. `BuildPanedGate` supplies the root, pane and label;
 * the label is then moved up to make room for the video badge.
 */
#include "art/geometry/mesh_cache.hpp"
#include "art/road/gate_frame.hpp"
#include "art/theme/sprites.hpp"
#include "art/world/idle_motion.hpp"

namespace Art {
namespace {

using namespace Trim;

constexpr Color kPurple = Color::Hex(0xa04cff);
constexpr Color kRed = Color::Hex(0xf02c48);
constexpr float kReelY = kGateHeight + 0.75f;
constexpr float kReelRadius = 0.66f;
// Reels are 0.82 wide, which leaves a gap of 0.1 between them.
constexpr float kReelPitch = 0.92f;

void Seven(MeshBuilder& mesh) {
    mesh.Use(Plastic(kRed))
        .Polygon({{-0.25f, 0.28f},
                  {0.26f, 0.28f},
                  {0.26f, 0.14f},
                  {0.03f, -0.28f},
                  {-0.17f, -0.28f},
                  {0.06f, 0.12f},
                  {-0.25f, 0.12f}});
}

void Star(MeshBuilder& mesh) { mesh.Use(Plastic(Color::Hex(0xffae10))).Polygon(StarOutline(5, 0.33f, 0.16f)); }

void Gem(MeshBuilder& mesh) {
    mesh.Use(Plastic(Color::Hex(0x20a8f5)))
        .Polygon({{-0.3f, 0.07f}, {-0.16f, 0.24f}, {0.16f, 0.24f}, {0.3f, 0.07f}, {0, -0.27f}});
}

void Reel(MeshBuilder& mesh) {
    mesh.Use({.color = kWhite, .emission = 0.55f})
        .Cylinder(kRight * -0.41f, kRight * 0.41f, kReelRadius, kReelRadius, 16);
    float angle = 0;
    for (const auto symbol : {Seven, Star, Gem, Seven, Star, Gem}) {
        // The angle is advanced before the symbol is drawn, so they sit at 60, 120 and so on up to
        // 360 degrees. As the three shapes come twice, the same one is found half a turn further
        // on.
        mesh.At({}, {angle += 60, 0, 0},
                [&] { mesh.At(kForward * -(kReelRadius + 0.01f), {}, [&] { symbol(mesh); }); });
    }
}

void Cabinet(MeshBuilder& mesh) {
    DrawGateFrame(mesh);
    mesh.At({0, kReelY, 0}, {}, [&] {
        mesh.Use(Plastic(kRed)).RoundedBox({0, 0, 0.1f}, {kGateWidth - 0.2f, 1.7f, 0.9f}, 0.2f);
        // The panel's front is 0.41 before the reels' axis, so drums of radius 0.66 bulge through
        // it over about 0.52 above and below the middle, inside the panel's 0.57.
        mesh.Use(kCharcoal).Box({0, 0, -0.35f}, {2.9f, 1.14f, 0.06f});
        std::vector<Vec3> bezel;
        for (const Vec2& corner : RoundedRectOutline({2.95f, 1.2f}, 0.16f, 2)) bezel.emplace_back(corner, -0.4f);
        // The outline doesn't repeat its first corner; without this the tube would stay open.
        bezel.push_back(bezel.front());
        mesh.Use(kGold).Tube(bezel, 0.07f, 6);
        mesh.At({0, 1.25f, 0}, {}, [&] { mesh.Extrude(StarOutline(5, 0.6f, 0.3f), 0.22f, 0.05f); });
        mesh.Mirrored([&] {
            for (const float x : {0.7f, 1.08f, 1.46f}) mesh.Use(kBulb).Sphere({x, 0.93f, -0.1f}, 0.13f, 6);
        });
        mesh.Use(kSteel).Tube({{1.7f, -0.3f, 0}, {1.95f, -0.25f, 0}, {2.02f, 0.1f, -0.05f}, {2.05f, 0.85f, -0.2f}},
                              0.055f, 6);
        mesh.Use(Plastic(kRed)).Sphere({2.05f, 0.95f, -0.22f}, 0.2f, 10);
    });
    mesh.Use(kBulb).Mirrored([&] {
        for (float y = 0.75f; y < 3; y += 0.52f) mesh.Sphere({kGateWidth / 2 - 0.18f, y, -0.14f}, 0.085f, 5);
    });
}

}  // namespace

GateModel BuildSlotMachineGate(SceneObject& parent) {
    const GateModel gate = BuildPanedGate(parent, "SlotMachineGate", CachedMesh("road/slot machine", Cabinet), kPurple);
    for (int i = -1; i <= 1; ++i) {
        const Ref<MeshView> reel = AddMeshView(*gate.root, "Reel", CachedMesh("road/reel", Reel));
        reel->castsShadow = false;
        // The reels start a symbol apart and turn at -235, -190 and -145 degrees a second, so they
        // don't move in step.
        reel->Object().SetLocalPosition({i * kReelPitch, kReelY, 0.03f}).SetLocalEuler({60 * i, 0, 0});
        reel->Object().Add<IdleMotion>().spin = {-190 + 45 * i, 0, 0};
    }
    gate.label->Object().SetLocalPosition({0, 2.45f, -0.2f});
    gate.label->FontSized(1.1f);

    SceneObject& badge = gate.root->AddChild("VideoBadge", {0, 1.2f, -0.35f});
    badge.Add<IdleMotion>().bobHeight = 0.06f;
    WorldSprite& picture = badge.Add<WorldSprite>();
    picture.sprite = SpriteOf(Icon::Video);
    picture.size = Vec2(1.4f);
    return gate;
}

}  // namespace Art
