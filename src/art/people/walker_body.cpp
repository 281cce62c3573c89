/*
 * Draws the male and the female walker and lays out the one skeleton that carries both. `Dress`
 * looks up a gender's wardrobe and draws the body piece by piece, each in a builder of its own and
 * hung on a single bone. Pieces and bones read the same joint constants, given in the space of the
 * whole figure at rest, so cloth and bone stay together when a joint is moved. Limbs are modelled
 * on the right and mirrored to the left. A builder keeps its surface until the next `Use`, so the
 * order of drawing also decides the colours.
 */
#include "art/people/walker_body.hpp"

#include "art/geometry/mesh_builder.hpp"
#include "art/people/wardrobe.hpp"

namespace Art {
namespace {

const Vec3 kShoulderAt{0.225f, 1.02f, 0}, kElbowAt{0.27f, 0.83f, 0}, kWristAt{0.29f, 0.67f, 0};
const Vec3 kHipAt{0.105f, 0.6f, 0}, kKneeAt{0.105f, 0.36f, 0}, kAnkleAt{0.105f, 0.12f, 0};
// The bare head spans 1.10 to 1.74 in height. Hair and cap are laid over it with a lift above 1,
// which brings the figure to about 1.8.
const Vec3 kHeadCentre{0, 1.42f, 0.01f}, kHeadRadii{0.35f, 0.32f, 0.32f};

Vec3 Left(Vec3 right) { return {-right.x, right.y, right.z}; }

/// The point of the head's skin that lies `right` and `up` degrees from the middle of the face, times `lift`.
Vec3 OnHead(float right, float up, float lift = 1) {
    // The angles turn a unit vector before the radii stretch it, so a lift of 1 lands exactly on
    // the ellipsoid: `OnHead(0, 90)` is the crown, at 1.42 + 0.32 = 1.74. `up` is negated because
    // a positive pitch turns forward downwards.
    return kHeadCentre + lift * kHeadRadii * (FromEuler({-up, right, 0}) * kForward);
}

/// Draws with the origin on the head's skin and z pointing out of it.
void OnFace(MeshBuilder& mesh, float right, float up, const MeshBuilder::Shapes& shapes) {
    mesh.At(OnHead(right, up), {-up, right, 0}, shapes);
}

void AddFace(MeshBuilder& mesh, const Wardrobe& look, Gender gender) {
    mesh.Use(look.skin).Ellipsoid(kHeadCentre, kHeadRadii, 22).Sphere(OnHead(0, -13, 0.99f), 0.036f, 8);
    mesh.Mirrored([&] {
        mesh.Use(look.skin).Ellipsoid(OnHead(90, -10), {0.045f, 0.07f, 0.05f}, 8);
        OnFace(mesh, 22, -3, [&] {
            mesh.Use(look.eyes).Ellipsoid(Vec3(0), {0.042f, 0.06f, 0.02f}, 10);
            if (gender == Gender::Female)
                mesh.Capsule({0.025f, 0.03f, 0}, {0.068f, 0.052f, -0.003f}, 0.013f, 0.006f, 5);
            // The gleam has to stand proud of the eye: its tip is at 0.013 + 0.014 = 0.027, while
            // the eye's surface there is at about 0.018.
            mesh.Use({.emission = 1}).Sphere({0.008f, 0.024f, 0.013f}, 0.014f, 6);
        });
        mesh.Use(look.hair).Tube(SmoothPath({OnHead(13, 14), OnHead(22, 16), OnHead(31, 13)}, 4),
                                 gender == Gender::Male ? 0.015f : 0.01f, 5);
        Surface blush = look.skin;
        blush.color = Lerp(blush.color, Color::Hex(0xff6f7a), 0.45f);
        // Sunk by 0.006 with a depth of 0.014, the blush rises just 0.008 above the skin and reads
        // as a tint.
        OnFace(mesh, 38, -20, [&] { mesh.Use(blush).Ellipsoid({0, 0, -0.006f}, {0.058f, 0.04f, 0.014f}, 10); });
    });
    mesh.Use({.color = Color::Hex(0xa8323c)})
        .Tube(SmoothPath({OnHead(-15, -24), OnHead(-8, -29), OnHead(0, -30.5f), OnHead(8, -29), OnHead(15, -24)}, 8),
              0.012f, 5);
}

/// A shell over the top of the head, down to `edge(degrees round from the face)` degrees above its equator.
void AddScalp(MeshBuilder& mesh, float lift, const std::function<float(float)>& edge) {
    // Rows 0 and 1 share the height of the edge, one under the skin and one at `lift`; rows 1 to 7
    // then climb evenly to 90 degrees, where all columns meet at the crown.
    constexpr int kColumns = 28, kRows = 7;
    mesh.Grid(kColumns, kRows, [&](int column, int row) {
        // Runs from -180 to 180, so the first and last columns meet at the back of the head.
        // `edge` must give both the same height or the shell gapes there; the edges below ensure
        // it by using the absolute angle.
        const float round = 360.0f * static_cast<float>(column) / kColumns - 180;
        const float up = Lerp(edge(round), 90.0f, static_cast<float>(std::max(row - 1, 0)) / (kRows - 1));
        // The lowest row tucks into the head, which gives the shell a thickness.
        const Vec3 point = row == 0 ? OnHead(round, up - 5, 0.96f) : OnHead(round, up, lift);
        // The tucked row's normal is tilted 60 degrees further down, so the rim is shaded as an
        // underside.
        return SurfacePoint{point, OnHead(round, row == 0 ? up - 60 : up) - kHeadCentre};
    });
}

void AddCap(MeshBuilder& mesh, const Wardrobe& look) {
    // Hair ends 30 degrees up over the face, at -4 beside the ears and at -38 behind. The cap's
    // edge starts at 29 in front, so it covers the hairline on the forehead and lets hair show at
    // the sides and back.
    AddScalp(mesh.Use(look.hair), 1.06f,
             [](float round) { return Lerp(30.0f, -38.0f, glm::smoothstep(45.0f, 135.0f, std::abs(round))); });
    // Still in the hair's surface, so this has to come before the switch to the cap's.
    mesh.Mirrored([&] { mesh.Capsule(OnHead(72, 20), OnHead(74, -6), 0.05f, 0.025f, 6); });
    AddScalp(mesh.Use(look.cap), 1.13f, [](float round) { return Lerp(29.0f, 2.0f, std::abs(round) / 180); });
    mesh.At(OnHead(0, 29, 1.12f), {-6, 0, 0}, [&] { mesh.Ellipsoid({0, 0, -0.03f}, {0.27f, 0.028f, 0.25f}, 14); });
    mesh.Use(look.stripe).Sphere(OnHead(0, 90, 1.13f), 0.035f, 8);
    mesh.At(OnHead(0, 50, 1.12f), {-50, 0, 0}, [&] { mesh.Extrude(StarOutline(5, 0.09f, 0.042f), 0.025f); });
}

void AddFringe(MeshBuilder& mesh, const Wardrobe& look) {
    AddScalp(mesh.Use(look.hair), 1.1f,
             [](float round) { return Lerp(42.0f, -42.0f, glm::smoothstep(10.0f, 125.0f, std::abs(round))); });
    const auto lock = [&](const std::vector<Vec3>& keys, float thickness) {
        // The factor starts at about 0.6, swells to 1.15 some two fifths along and ends at 0.15: a
        // lock of 0.08 goes from 0.048 through 0.092 to a tip of 0.012.
        mesh.Tube(SmoothPath(keys, 8),
                  [thickness](float t) { return thickness * (0.15f + std::sin(kPi * (0.15f + 0.85f * t))); });
    };
    // Both locks start at nearly the same point right of the middle, which makes the parting, and
    // sweep down to opposite temples.
    lock({OnHead(18, 58), OnHead(-18, 39), OnHead(-52, 20), OnHead(-70, -14)}, 0.08f);
    lock({OnHead(16, 58), OnHead(42, 36), OnHead(62, 14), OnHead(70, -14)}, 0.068f);
    mesh.Use(look.jewellery).Mirrored([&] { mesh.Sphere(OnHead(88, -25, 1.1f), 0.026f, 6); });
    // The band is part of the head's piece, so it stays put when the ponytail's bone turns.
    mesh.Use(look.cap).Within(FrameAlong(OnHead(180, 42, 1.16f), {0, 0.7f, -0.7f}),
                              [&] { mesh.Torus(Vec3(0), 0.075f, 0.038f, 12, 6); });
}

void AddPonytail(MeshBuilder& mesh, const Wardrobe& look) {
    // Starts on the skin, beneath the hair shell at 1.1, so the open root is hidden. The radius
    // grows from about 0.045 to 0.128 and closes to 0.008 at the tip.
    const Vec3 root = OnHead(180, 42);
    const auto path = SmoothPath({root, root + Vec3(0, 0.11f, -0.15f), root + Vec3(0, -0.04f, -0.28f),
                                  root + Vec3(0, -0.28f, -0.26f), root + Vec3(0, -0.47f, -0.31f)},
                                 12);
    mesh.Use(look.hair).Tube(
        path, [](float t) { return 0.008f + 0.12f * std::sin(kPi * (0.1f + 0.9f * t)); }, 10);
}

void AddJacket(MeshBuilder& mesh, const Wardrobe& look, Gender gender) {
    const float chest = gender == Gender::Male ? 0.235f : 0.21f, waist = gender == Gender::Male ? 0.225f : 0.185f;
    // The lathe turns a round body; the scale of 0.8 along z flattens it front to back, together
    // with the trims drawn inside.
    mesh.At(Vec3(0), Vec3(0), {1, 1, 0.8f}, [&] {
        mesh.Use(look.jacket)
            .Lathe({{0, 0.68f},
                    {waist, 0.69f},
                    {waist + 0.01f, 0.78f},
                    {chest, 0.92f},
                    {chest - 0.015f, 1.03f},
                    {0.14f, 1.1f},
                    {0, 1.12f}},
                   16);
        mesh.Use(look.shirt)
            .Torus({0, 0.69f, 0}, waist - 0.015f, 0.034f, 16, 6)
            .Torus({0, 1.1f, 0}, 0.125f, 0.045f, 14, 6);
        // The strip down the front repeats the lathe's radii as its z, so a change to the jacket's
        // profile must be made here too.
        mesh.Tube({{0, 0.7f, waist},
                   {0, 0.78f, waist + 0.008f},
                   {0, 0.92f, chest},
                   {0, 1.03f, chest - 0.016f},
                   {0, 1.09f, 0.15f}},
                  0.016f, 5);
    });
    // Outside the flattened space, so the factor is applied by hand: 0.76 against the cloth's 0.8
    // sets the star slightly into the back, at 0.179 where a male jacket lies at 0.188.
    mesh.Use(look.stripe).At({0, 0.905f, -chest * 0.76f}, Vec3(0), [&] {
        mesh.Extrude(StarOutline(5, 0.11f, 0.05f), 0.045f);
    });
}

void AddShoe(MeshBuilder& mesh, const Wardrobe& look) {
    mesh.Use(look.shoes).Pebble({kAnkleAt.x, 0.095f, 0.045f}, {0.088f, 0.075f, 0.15f}, 0.8f, 10);
    // Centre and half-height are both 0.03, which puts the sole's underside at 0, on the ground.
    // The toe cap after it shares this surface.
    mesh.Use(look.shirt).Pebble({kAnkleAt.x, 0.03f, 0.048f}, {0.095f, 0.03f, 0.162f}, 0.55f, 12);
    mesh.Ellipsoid({kAnkleAt.x, 0.075f, 0.145f}, {0.068f, 0.052f, 0.06f}, 8);
}

Skin Dress(Gender gender) {
    const Wardrobe& look = WardrobeOf(gender);
    const bool male = gender == Gender::Male;
    // Slims the limbs without moving a joint, so both genders fit the same skeleton.
    const float girth = male ? 1.0f : 0.88f;
    Skin skin;
    const auto piece = [&](int bone, const std::function<void(MeshBuilder&)>& draw, float side = 1) {
        MeshBuilder mesh;
        // A `side` of -1 mirrors the piece across x = 0.
        mesh.At(Vec3(0), Vec3(0), {side, 1, 1}, [&] { draw(mesh); });
        skin.Add(*mesh.Build(), bone);
    };
    // `draw` runs twice and must draw the right side both times. The twin goes to `bone + 1`,
    // which relies on the order of `WalkerBone`.
    const auto pair = [&](int bone, const std::function<void(MeshBuilder&)>& draw) {
        piece(bone, draw);
        piece(bone + 1, draw, -1);
    };

    piece(kHips, [&](MeshBuilder& mesh) {
        mesh.Use(look.trousers).Ellipsoid({0, 0.635f, 0}, {0.205f, 0.125f, 0.16f}, 14);
    });
    piece(kChest, [&](MeshBuilder& mesh) { AddJacket(mesh, look, gender); });
    piece(kHead, [&](MeshBuilder& mesh) { AddFace(mesh, look, gender); });
    piece(kHead, [&](MeshBuilder& mesh) { (male ? AddCap : AddFringe)(mesh, look); });
    // The male keeps this bone in his skeleton with nothing hung on it.
    if (!male) piece(kPonytail, [&](MeshBuilder& mesh) { AddPonytail(mesh, look); });
    // Neighbouring limb pieces end in the same joint with the same radius, 0.072 at the elbow and
    // 0.086 at the knee before girth. The round ends coincide, so a bent joint shows no gap;
    // change such a radius in both pieces.
    pair(kUpperArm, [&](MeshBuilder& mesh) {
        mesh.Use(look.jacket).Capsule(kShoulderAt, kElbowAt, 0.082f * girth, 0.072f * girth);
    });
    pair(kLowerArm, [&](MeshBuilder& mesh) {
        mesh.Use(look.jacket).Capsule(kElbowAt, kWristAt + Vec3(0, 0.04f, 0), 0.072f * girth, 0.066f * girth);
        mesh.Use(look.shirt).Torus(kWristAt, 0.048f * girth, 0.025f, 10, 5);
        mesh.Use(look.skin)
            .Sphere(kWalkerPalm, 0.074f * girth, 10)
            .Sphere(kWalkerPalm + Vec3(-0.025f, 0.015f, 0.06f), 0.03f, 6);
    });
    pair(kThigh, [&](MeshBuilder& mesh) { mesh.Use(look.trousers).Capsule(kHipAt, kKneeAt, 0.103f, 0.086f * girth); });
    pair(kShin, [&](MeshBuilder& mesh) {
        mesh.Use(look.trousers).Capsule(kKneeAt, kAnkleAt + Vec3(0, 0.05f, 0), 0.086f * girth, 0.076f * girth);
    });
    pair(kFoot, [&](MeshBuilder& mesh) { AddShoe(mesh, look); });
    return skin;
}

}  // namespace

// Rows must follow `WalkerBone`, since parents are given by index, and each parent precedes its
// children. Positions are not offsets from the parent: the head is at 1.12 though its parent, the
// chest, is at 0.7.
const Skeleton& WalkerSkeleton() {
    static const Skeleton skeleton = {
        {"hips", -1, {0, 0.62f, 0}},
        {"chest", kHips, {0, 0.7f, 0}},
        {"head", kChest, {0, 1.12f, 0}},
        {"ponytail", kHead, OnHead(180, 42, 1.15f)},
        {"rightUpperArm", kChest, kShoulderAt},
        {"leftUpperArm", kChest, Left(kShoulderAt)},
        {"rightLowerArm", kUpperArm, kElbowAt},
        {"leftLowerArm", kUpperArm + 1, Left(kElbowAt)},
        {"rightThigh", kHips, kHipAt},
        {"leftThigh", kHips, Left(kHipAt)},
        {"rightShin", kThigh, kKneeAt},
        {"leftShin", kThigh + 1, Left(kKneeAt)},
        {"rightFoot", kShin, kAnkleAt},
        {"leftFoot", kShin + 1, Left(kAnkleAt)},
    };
    return skeleton;
}

const Skin& WalkerSkin(Gender gender) {
    // The first call dresses both genders, whichever is asked for.
    static const Skin male = Dress(Gender::Male), female = Dress(Gender::Female);
    return gender == Gender::Male ? male : female;
}

}  // namespace Art
