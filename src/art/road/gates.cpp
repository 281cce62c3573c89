/*
 * Builds the gates that stand across the road: money, paint, and the coatings of car and wheel.
 * The frames are drawn once into cached meshes, so a gate's colour comes from its material's paint
 * and not from its geometry. Money and paint gates carry a `GateTint`, which follows the colour of
 * the pane or curtain and passes it to the frame; the two coating gates share one fixed blue
 * material instead. `AddFrame` also records the box through which the camera must not see, so
 * frames should be added through it.
 */
#include "art/road/gates.hpp"

#include "art/geometry/mesh_cache.hpp"
#include "art/road/gate_frame.hpp"
#include "engine/render/clear_sight.hpp"

namespace Art {
namespace {

using namespace Trim;

// Posts and bar overlap the pane's edges, so no gap shows: the pane ends 0.2 inside the gate's
// half width, and the post covers from 0.33 to 0.03 inside it. Likewise the pane's top, 0.2 below
// the gate's height, lies within the bar.
constexpr float kPostX = kGateWidth / 2 - 0.18f;
constexpr float kBarY = kGateHeight - 0.14f;
constexpr float kTubeRadius = 0.15f;
// For the parts that take on the gate's colour: the frame, and the details of the signs that
// should match it.
constexpr Surface kPainted{kWhite, 0.7f, 0, 0.35f, 1};
constexpr Color kSwatchFrameColor = Color::Hex(0x3c8cff);

/// Keeps a gate's frame and lettering in the colour that the game gives its pane.
class GateTint : public Component {
public:
    // Called without a check, so it must be set before the component starts. `label` may stay
    // empty, as on the paint gate.
    std::function<Color()> source;
    Ref<MeshView> frame;
    Ref<WorldLabel> label;

    // Matches the colours at the start too, without waiting for a late frame.
    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override {
        // The pane is translucent but its frame is solid, so alpha is dropped; a change in alpha
        // alone then counts as no change.
        const Color color = source().WithAlpha(1);
        if (frame->material->paint == color) return;
        // Frames begin on the standard material, which others use as well, so the paint goes to a
        // material of this view's own.
        frame->OwnMaterial().paint = color;
        if (!label) return;
        TextStyle style = label->Style();
        style.outlineColor = color.Darker(0.66f);
        label->SetStyle(style);
    }
};

/// Denser towards the road, brighter at the rim, with two slanting gleams.
const Sprite& GlassSprite() {
    // Nearly white, between 0.93 and 1 before the gleams overlap, so the hue is left to the
    // panel's colour.
    static const Sprite sprite = Sprite::Of(Texture::Deferred(128, 128, [] {
        return Image::Generate(128, 128, [](Vec2 uv) {
            // A diagonal stripe of half-width `half` round the line y = 0.9x + `middle`. Its edge
            // fades over 0.016, about two of the 128 pixels.
            const auto band = [&](float middle, float half) {
                return 1 - glm::smoothstep(half - 0.008f, half + 0.008f, std::abs(uv.y - uv.x * 0.9f - middle));
            };
            const float gleam = band(0.56f, 0.07f) + band(0.4f, 0.02f);
            // The y term is not an absolute value, so the sides and the top get a rim and the foot
            // of the pane gets none. At the middle of the top edge alpha is 0.52 + 0.16 for the
            // gleam + 0.14 for the rim = 0.82.
            const float rim = glm::smoothstep(0.36f, 0.5f, std::max(std::abs(uv.x - 0.5f), uv.y - 0.5f));
            const float brightness = 0.93f + 0.07f * gleam;
            return Color{brightness, brightness, brightness, Lerp(0.9f, 0.52f, uv.y) + 0.16f * gleam + 0.14f * rim};
        });
    }));
    return sprite;
}

/// Runs of wet paint; it tiles.
const TexturePtr& PaintTexture() {
    static const TexturePtr texture = Texture::Deferred(
        128, 64,
        [] {
            return Image::Generate(128, 64, [](Vec2 uv) {
                constexpr int kRuns = 11;
                // A whole number of runs fits the width, and height enters through `fract`, so the
                // pattern meets itself at the borders. The run's number shifts each drip: runs 1,
                // 2 and 3 move by 0.37, 0.48 and 0.33 of the height.
                const float run = std::floor(uv.x * kRuns);
                const Vec2 within(glm::fract(uv.x * kRuns) - 0.5f,
                                  (glm::fract(uv.y + run * run * 0.37f) - 0.5f) * kRuns);
                // Distance to an upright segment 4.8 run widths long, which gives a drip with
                // round ends. It fades out at 0.4, short of the cell's border at 0.5, so
                // neighbouring runs join without a seam.
                const float distance = glm::length(Vec2(within.x, std::max(std::abs(within.y) - 2.4f, 0.0f)));
                const float drip = 1 - glm::smoothstep(0.28f, 0.4f, distance);
                const float brightness = 0.88f + 0.12f * drip;
                return Color{brightness, brightness, brightness, 0.62f + 0.33f * drip};
            });
        },
        {.repeat = true});
    return texture;
}

void SprayCan(MeshBuilder& mesh) {
    mesh.Use(kPainted).Cylinder({0, -0.5f, 0}, {0, 0.3f, 0}, 0.27f, 0.27f, 12);
    // A band 0.01 wider than the can, to lie clear of its surface. It stays white while the can
    // takes the gate's paint.
    mesh.Use(Plastic(kWhite)).Lathe({{0.28f, -0.25f}, {0.28f, 0.05f}}, 12);
    mesh.Use(kSteel).Lathe({{0.28f, 0.3f}, {0.24f, 0.42f}, {0.1f, 0.52f}, {0, 0.53f}}, 12);
    mesh.Use(kCharcoal).Box({-0.03f, 0.6f, 0}, {0.2f, 0.16f, 0.14f});
}

void PaintFrame(MeshBuilder& mesh) {
    DrawGateFrame(mesh);
    mesh.Mirrored([&] { mesh.At({1.2f, kGateHeight + 0.48f, 0}, {0, 0, 24}, [&] { SprayCan(mesh); }); });
    mesh.Use(kPainted).Sphere({0, kGateHeight + 0.42f, 0}, 0.36f, 12);
    // Completes the ball into a drop: 0.18 above its centre the ball is 0.31 in radius, just where
    // the cone begins with that radius.
    mesh.Cylinder({0, kGateHeight + 0.6f, 0}, {0, kGateHeight + 1.12f, 0}, 0.31f, 0, 12);
    for (const Vec2& drip :
         {Vec2(-1.1f, 0.5f), Vec2(-0.7f, 0.25f), Vec2(0.1f, 0.38f), Vec2(0.75f, 0.6f), Vec2(1.15f, 0.28f)}) {
        // Set 0.06 to the front, yet with a top of radius 0.08 that is still inside the bar's
        // 0.15, so the drip seems to run out of it and thickens downwards.
        mesh.Capsule({drip.x, kBarY, -0.06f}, {drip.x, kBarY - drip.y, -0.06f}, 0.08f, 0.11f, 6);
    }
}

void CarSignFrame(MeshBuilder& mesh) {
    DrawGateFrame(mesh);
    mesh.At({0, kGateHeight + 0.2f, 0}, {}, [&] {
        const Outline body{{-1.15f, 0},    {1.15f, 0},     {1.12f, 0.4f},  {0.55f, 0.48f},
                           {0.25f, 0.88f}, {-0.6f, 0.88f}, {-0.85f, 0.5f}, {-1.15f, 0.45f}};
        mesh.Use(Plastic(kWhite)).Extrude(RoundCorners(body, 0.14f, 2), 0.3f);
        // Deeper than the body, 0.34 against 0.3, so that the windows show on its face.
        mesh.Use(kPainted).Extrude({{-0.66f, 0.5f}, {0.38f, 0.5f}, {0.17f, 0.77f}, {-0.5f, 0.77f}}, 0.34f);
        mesh.Mirrored([&] {
            mesh.Use(kCharcoal).Cylinder({0.66f, 0.05f, -0.2f}, {0.66f, 0.05f, 0.2f}, 0.26f, 0.26f, 12);
            mesh.Use(kGold).Cylinder({0.66f, 0.05f, -0.23f}, {0.66f, 0.05f, 0.23f}, 0.12f, 0.12f, 8);
        });
    });
}

void WheelSignFrame(MeshBuilder& mesh) {
    DrawGateFrame(mesh);
    mesh.At({0, kGateHeight + 0.62f, 0}, {}, [&] {
        // The backing disc lies behind the wheel and reaches 0.12 below the gate's height, into
        // the bar, so the sign does not float.
        mesh.Use(Plastic(kWhite)).Cylinder({0, 0, 0.05f}, {0, 0, 0.15f}, 0.74f, 0.74f, 20);
        // A torus lies flat, so it is turned 90 degrees to face the road. The spokes after it keep
        // the charcoal.
        mesh.Use(kCharcoal).At({}, {90, 0, 0}, [&] { mesh.Torus({}, 0.52f, 0.1f, 18, 6); });
        mesh.Box({}, {1, 0.16f, 0.1f}).Box({0, -0.25f, 0}, {0.16f, 0.5f, 0.1f});
        mesh.Use(kGold).Ellipsoid({}, {0.2f, 0.2f, 0.12f}, 10);
    });
}

/// A gate hides all that it spans, from its feet to the top of its frame, with the pane and the sign that hangs before
/// it: the camera, which rides behind the wheel, never sees the hands through any of it.
Ref<MeshView> AddFrame(SceneObject& root, MeshPtr frame, MaterialPtr material = Material::Standard()) {
    constexpr float kSignReach = 0.4f;  // The lettering, and the badge of a slot machine, hang before the pane.
    // Read before the frame is moved away below.
    const Bounds& bounds = frame->LocalBounds();
    // The minimum is taken per axis: the box reaches down to the ground at least and 0.4 to the
    // front, and keeps the frame's own extent where that is larger.
    root.Add<SightBoxes>().boxes.push_back({glm::min(bounds.min, Vec3(0, 0, -kSignReach)), bounds.max});
    return AddMeshView(root, "Frame", std::move(frame), std::move(material));
}

GateModel AddPaneAndLabel(SceneObject& root) {
    // Raised by half its height, so the pane stands on the ground.
    WorldSprite& panel = root.AddChild("Panel", kUp * (kPaneSize.y / 2)).Add<WorldSprite>();
    panel.size = kPaneSize;
    AddBlob(root, {kGateWidth + 0.5f, 1.1f}, 0.25f);
    // The label starts empty, 0.2 before the pane so that the glass does not cover it.
    return {
        root, panel,
        AddLettering(root, "Label", "", {0, kGateHeight * 0.56f, -0.2f}, {kPaneSize.x - 0.3f, 1.6f}, kCharcoal.color)};
}

GateModel BuildSwatchGate(SceneObject& parent, std::string name, MeshPtr frame) {
    // One material for all swatch gates. They have no `GateTint`, so the frame stays blue whatever
    // colour the panel is given; painting this material would recolour them all.
    static const MaterialPtr material = MakeMaterial({.paint = kSwatchFrameColor});
    SceneObject& root = parent.AddChild(std::move(name));
    AddFrame(root, std::move(frame), material);
    const GateModel gate = AddPaneAndLabel(root);
    gate.panel->color = kWhite.WithAlpha(0.9f);
    gate.label->FontSized(0.85f).Wrapped().Tall(2.2f);
    return gate;
}

}  // namespace

void DrawGateFrame(MeshBuilder& mesh) {
    constexpr float kBend = 0.4f;
    std::vector<Vec3> path{{-kPostX, 0, 0}};
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step <= 4; ++step) {
            // Quarter circles in steps of 22.5 degrees: 180 to 90 on the left, then 90 to 0 on the
            // right. The path thus climbs the left post, crosses as the bar between the two bends
            // and comes down on the right, 12 points in all.
            const Vec2 turn = OnCircle((side < 0 ? 180 : 90) - 22.5f * step) * kBend;
            path.emplace_back(side * (kPostX - kBend) + turn.x, kBarY - kBend + turn.y, 0);
        }
    }
    path.emplace_back(kPostX, 0, 0);
    mesh.Use(kPainted).Tube(path, kTubeRadius, 8);
    mesh.Mirrored([&] {
        mesh.At({kPostX, 0, 0}, {}, [&] {
            mesh.Use(Plastic(kWhite)).Lathe({{0.2f, 0}, {0.2f, 0.32f}, {0.14f, 0.4f}}, 8);
        });
    });
}

GateModel BuildPanedGate(SceneObject& parent, std::string name, MeshPtr frame, Color color) {
    SceneObject& root = parent.AddChild(std::move(name));
    const GateModel gate = AddPaneAndLabel(root);
    gate.panel->sprite = GlassSprite();
    gate.panel->color = color;
    GateTint& tint = root.Add<GateTint>();
    // Reads the panel at each call, so whoever recolours the gate needs to set the panel's colour
    // and nothing else.
    tint.source = [panel = gate.panel] { return panel->color; };
    tint.frame = AddFrame(root, std::move(frame));
    tint.label = gate.label;
    return gate;
}

GateModel BuildMoneyGate(SceneObject& parent) {
    return BuildPanedGate(parent, "MoneyGate", CachedMesh("road/gate", DrawGateFrame), kGoodGateColor);
}

PaintGateModel BuildPaintGate(SceneObject& parent) {
    SceneObject& root = parent.AddChild("PaintGate");
    // The curtain's material is made anew for each gate, so colouring one leaves the others alone.
    // `tint.source` reads that material, since this pane is a mesh and not a sprite.
    const Ref<MeshView> curtain = AddMeshView(
        root, "Curtain", Mesh::UnitQuad(),
        MakeMaterial(
            {.shading = Shading::Unlit, .blend = Blend::Transparent, .texture = PaintTexture(), .twoSided = true}));
    curtain->Object().SetLocalPosition(kUp * (kPaneSize.y / 2)).SetLocalScale(Vec3(kPaneSize, 1));
    GateTint& tint = root.Add<GateTint>();
    tint.source = [curtain] { return curtain->material->color; };
    tint.frame = AddFrame(root, CachedMesh("road/paint gate", PaintFrame));
    AddBlob(root, {kGateWidth + 0.5f, 1.1f}, 0.25f);
    // Just under the bar and before the curtain. The pitch of 90 degrees points the anchor's
    // forward axis straight down.
    return {root, curtain, root.AddChild("SprayAnchor", {0, kBarY - 0.2f, -0.2f}).SetLocalEuler({90, 0, 0})};
}

GateModel BuildCarCoatingGate(SceneObject& parent) {
    // The key stands for the drawing: another frame needs another key.
    return BuildSwatchGate(parent, "CarCoatingGate", CachedMesh("road/car coating gate", CarSignFrame));
}

GateModel BuildWheelCoatingGate(SceneObject& parent) {
    return BuildSwatchGate(parent, "WheelCoatingGate", CachedMesh("road/wheel coating gate", WheelSignFrame));
}

}  // namespace Art
