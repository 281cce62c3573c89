/*
 * Builds the fixed scenery of the drag strip by adding shapes to the builder that the caller
 * passes in; nothing is kept between calls. Symmetrical pieces are modelled on the +x side and
 * repeated with x negated, while the gantry's beam and the white start line span the centre and
 * are drawn once. Crowds and palms vary through a `Dice` shared by reference, so the order of
 * draws is part of the result: one more draw shifts whatever is drawn after it.
 */
#include "art/drag_strip/trackside.hpp"

#include "art/drag_strip/drag_strip.hpp"
#include "art/road/trim.hpp"
#include "art/world/dice.hpp"
#include "art/world/props.hpp"

namespace Art::Trackside {
namespace {

using namespace Trim;

// The rubber lies at this height and the start line at twice it, so that neither shares a plane
// with the asphalt at 0.
constexpr float kPaintHeight = 0.012f;
constexpr Color kAsphalt = Rgb(0x5a5f7c);
constexpr Color kRed = Rgb(0xf5405c);
constexpr Color kBlue = Rgb(0x3478f5);
// `Stand` takes the first five by index for its flags, so the list can't be shorter than that.
constexpr std::array kShirts{kRed, kBlue, Rgb(0xffc424), Rgb(0x58dc50), Rgb(0xb068ff), Rgb(0xff8a2a), kWhite};
constexpr std::array kSkins{Rgb(0xffd2ac), Rgb(0xeab084), Rgb(0xb97a50), Rgb(0x84553a)};

void Patch(MeshBuilder& mesh, Color color, Vec3 centre, float width, float length) {
    mesh.Use({color}).Quad(centre, kRight * width, kForward * length);
}

void Floodlight(MeshBuilder& mesh) {
    mesh.Use(kSteel).Cylinder({0, 0, 0}, {0, 9.5f, 0}, 0.2f, 0.11f, 6);
    mesh.At({-0.4f, 9.8f, 0}, {-18, 38, 0}, [&] {
        mesh.Use(kCharcoal).Box({}, {2.1f, 1.4f, 0.4f});
        // The bulbs sit at z = -0.22, just in front of the housing's face at -0.2.
        for (const float y : {-0.33f, 0.33f}) {
            for (const float x : {-0.66f, 0.0f, 0.66f}) mesh.Use(kBulb).Quad({x, y, -0.22f}, kRight * 0.5f, kUp * 0.5f);
        }
    });
}

void Spectator(MeshBuilder& mesh, Dice& dice) {
    const float height = dice.Between(0.6f, 0.95f);
    mesh.Use(Plastic(dice.Pick(kShirts))).Lathe({{0.36f, 0}, {0.34f, height * 0.75f}, {0.1f, height}}, 5);
    // The head's centre is 0.2 above the body and its radius 0.27, so it sinks 0.07 into the neck
    // and leaves no gap.
    mesh.Use({.color = dice.Pick(kSkins), .emission = 0.2f}).Sphere({0, height + 0.2f, 0}, 0.27f, 6);
}

void Stand(MeshBuilder& mesh, Dice& dice, bool withCrowd) {
    constexpr int kRows = 4;
    constexpr float kFront = 6.8f, kTread = 1.15f, kRise = 0.85f, kBack = kFront + kRows * kTread, kRoof = 7.2f;
    for (int row = 0; row < kRows; ++row) {
        // The top of a step: row 0 is at x = 7.375, y = 1.35 and row 3 at x = 10.825, y = 3.9. The
        // box below it is as high as `seat.y`, so each step stands on the ground.
        const Vec3 seat{kFront + (row + 0.5f) * kTread, 0.5f + (row + 1) * kRise, 0};
        mesh.Use(Plastic(row % 2 ? Rgb(0xdfe6fa) : Rgb(0xb9c8f2)));
        mesh.Box({seat.x, seat.y / 2, 0}, {kTread, seat.y, kStandLength});
        // Neighbours are at least 1 apart, more than two body radii of 0.36. Without a crowd the
        // loop ends before its first draw.
        for (float z = 0.8f - kStandLength / 2; withCrowd && z < kStandLength / 2 - 0.5f; z += dice.Between(1, 2)) {
            mesh.At(seat + kForward * z, {}, [&] { Spectator(mesh, dice); });
        }
    }
    mesh.Use(Plastic(kBlue)).Box({kBack + 0.15f, kRoof / 2, 0}, {0.3f, kRoof, kStandLength});
    constexpr int kStripes = 9;
    constexpr float kStripe = kStandLength / kStripes;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const float z = (stripe + 0.5f) * kStripe - kStandLength / 2;
        mesh.Use({.color = stripe % 2 ? kWhite : kRed, .emission = 0.45f});
        mesh.At({kBack - 1.9f, kRoof + 0.3f, z}, {0, 0, -10}, [&] { mesh.Box({}, {4.8f, 0.3f, kStripe}); });
        // Only stripes 0, 2, 4, 6 and 8 go on to carry a flag, and halving them gives the colours
        // 0 to 4.
        if (stripe % 2) continue;
        const Vec3 top{kFront + 0.6f, kRoof + 3, z};
        mesh.Use(kSteel).Box(top - kUp * 1.1f, {0.08f, 2.2f, 0.08f});
        mesh.Use(Plastic(kShirts[stripe / 2])).At(top, {}, [&] {
            mesh.Extrude({{0, 0}, {1.5f, -0.45f}, {0, -0.9f}}, 0.05f);
        });
    }
}

}  // namespace

void Track(MeshBuilder& mesh) {
    constexpr int kPanels = 6;
    constexpr float kPanel = kStretchLength / kPanels;
    // On each side the bands meet without overlapping: yellow from x = 0 to 0.1, asphalt to 3.7,
    // white to 3.9, the coloured edge to 4.4 and the wall to 4.9. A width changed here has to be
    // taken up by its neighbour.
    mesh.Mirrored([&] {
        // The paint lies beside the asphalt, not on it, so that it can't flicker in the far distance.
        Patch(mesh, Rgb(0xffd23c), {0.05f, 0, 0}, 0.1f, kStretchLength);
        Patch(mesh, kWhite, {3.8f, 0, 0}, 0.2f, kStretchLength);
        for (int panel = 0; panel < kPanels; ++panel) {
            const float z = (panel + 0.5f) * kPanel - kStretchLength / 2;
            const bool odd = panel % 2;
            Patch(mesh, odd ? kAsphalt : kAsphalt.Lighter(0.035f), {1.9f, 0, z}, 3.6f, kPanel);
            Patch(mesh, odd ? Rgb(0x2cc8f5) : kBlue, {(3.9f + kHalfWidth) / 2, 0, z}, kHalfWidth - 3.9f, kPanel);
            mesh.Use(Plastic(odd ? kWhite : kRed)).Box({kHalfWidth + 0.25f, 0.35f, z}, {0.5f, 0.9f, kPanel});
        }
    });
}

void Avenue(MeshBuilder& mesh) {
    const SceneryProp& palm = *FindSceneryProp("palm");
    Dice dice(3);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.At({}, {}, {side, 1, 1}, [&] {
            mesh.At({5.8f, 0, 0}, {}, [&] { Floodlight(mesh); });
            // Nothing is planted at z = 0, where the floodlight stands. Each side makes its own
            // draws, so the two rows of palms differ.
            for (const float z : {-24.0f, -12.0f, 12.0f, 24.0f}) {
                const Vec3 place{dice.Between(8, 13), 0, z};
                const Vec3 turn{0, dice.Between(0, 360), 0};
                mesh.At(place, turn, Vec3(dice.Between(1.3f, 1.8f)), [&] { palm.draw(mesh, Rgb(0x3cbf55), true); });
            }
        });
    }
}

void Stands(MeshBuilder& mesh, bool withCrowd) {
    // `Mirrored` runs the lambda twice on these same dice, so the second crowd goes on from the
    // first instead of repeating it.
    Dice dice(5);
    mesh.Mirrored([&] { Stand(mesh, dice, withCrowd); });
}

void Hoop(MeshBuilder& mesh, Color color) {
    // Half an ellipse from +x over the top to -x: a radius of 6.1 gives feet at x = 6.1 and -6.1
    // and a top at 9.455.
    const auto arch = [](float radius) {
        return SamplePath(16, [=](float t) { return Vec3(OnCircle(180 * t) * Vec2(radius, radius * 1.55f), 0); });
    };
    mesh.Use(Plastic(kWhite)).Tube(arch(6.1f), 0.26f, 5);
    mesh.Use({.color = color, .emission = 1}).Tube(arch(5.7f), 0.24f, 5);
}

void StartGantry(MeshBuilder& mesh) {
    constexpr float kPost = kHalfWidth + 1;
    mesh.Mirrored([&] {
        mesh.Use(Plastic(kBlue)).RoundedBox({kPost, kBeamHeight / 2, 0}, {0.7f, kBeamHeight, 0.7f}, 0.15f);
        mesh.Use(kGold).RoundedBox({kPost, 0.5f, 0}, {1, 1, 1}, 0.2f).Sphere({kPost, kBeamHeight + 1, 0}, 0.5f);
        // Gives bulbs at x = 4, 4.7 and 5.4, clear of the gold panel, which ends at 3.45.
        for (float x = 4; x < kPost + 0.5f; x += 0.7f) mesh.Use(kBulb).Sphere({x, kBeamHeight, -0.45f}, 0.18f, 8);
    });
    // The fronts are stepped so that each layer shows before the last: beam at z = -0.45, gold at
    // -0.55, charcoal at -0.7.
    mesh.Use(Plastic(kBlue)).RoundedBox({0, kBeamHeight, 0}, {2 * kPost + 1.1f, 1.1f, 0.9f}, 0.25f, 2);
    mesh.Use(kGold).RoundedBox({0, kBeamHeight, -0.1f}, {6.9f, 2.7f, 0.9f}, 0.42f, 2);
    mesh.Use(kCharcoal).RoundedBox({0, kBeamHeight, -0.3f}, {6.5f, 2.3f, 0.8f}, 0.36f, 2);
}

void StartLine(MeshBuilder& mesh) {
    Patch(mesh, kWhite, {0, 2 * kPaintHeight, 0}, 7.4f, 0.5f);
    mesh.Mirrored([&] {
        for (const float wheel : {-0.8f, 0.8f}) {
            mesh.Use({kAsphalt}).Grid(1, 1, [&](int column, int row) {
                // The tint multiplies the asphalt's colour: darkest at z = -6 and back to plain
                // asphalt at z = 20, so the strip has no visible far end.
                const float shade = row ? 1 : 0.68f;
                return SurfacePoint{{kDragLaneOffset + wheel + (column - 0.5f) * 0.42f, kPaintHeight, row * 26.0f - 6},
                                    kUp,
                                    {},
                                    {shade, shade, shade, 1}};
            });
        }
    });
}

}  // namespace Art::Trackside
