/*
 * Builds the load-bearing part of the wheel: the rim, its hand wraps and the spokes. AddRim draws
 * either one dented tube or a tube for each arc of the shape, then lays the wraps over it.
 * AddSpokes measures how far the rim is at each angle and has AddSpoke draw along +x in a frame
 * turned to that angle. The small differences between tube radii keep the layers from coinciding.
 */
#include <cmath>

#include "art/wheels/wheel_pieces.hpp"

namespace Art {
namespace {

constexpr int kRimSides = 12;
constexpr float kPlate = 0.07f;

/// A rim that has been run over: true under the hands, wandering everywhere else.
void AddDentedRim(MeshBuilder& mesh, const WheelDesign& wheel, const RimShape& rim) {
    // Only the first arc is drawn, so the shape needs at least one, and any further arcs are left
    // out on a dented wheel.
    std::vector<Vec3> path = rim.Path(rim.arcs.front());
    for (Vec3& point : path) {
        const float angle = std::atan2(point.y, point.x);
        const float fromGrip = std::abs(glm::degrees(std::atan2(point.y, std::abs(point.x))) - 22);
        // Nothing strays within 34 degrees of the grip's middle at 22, that is from -12 to 56. At
        // a height of 65 the distance is 43, halfway through the blend, so half of `dents`
        // applies; at the top it applies in full.
        const float stray = wheel.dents * glm::smoothstep(34.0f, 52.0f, fromGrip);
        // Whole-number multiples of the angle make the waves meet where atan2 jumps from 180 to
        // -180, so a closed rim has no step there.
        point *= 1 + stray * (std::sin(7 * angle + 1) + 0.6f * std::sin(12 * angle));
        point.z += stray * std::sin(5 * angle);
    }
    mesh.Tube(path, wheel.thickness, kRimSides);
}

/// Spokes are drawn along +x, from the centre to `length`.
void AddTaperedPlate(MeshBuilder& mesh, float length, float rootWidth, float tipWidth, float depth) {
    // The waist is four fifths of the way to the tip's width: a root of 0.25 and a tip of 0.16
    // give 0.178.
    const float waist = std::lerp(rootWidth, tipWidth, 0.8f);
    mesh.Extrude({{0, -rootWidth / 2},
                  {length * 0.3f, -rootWidth / 2},
                  {length * 0.75f, -waist / 2},
                  {length, -tipWidth / 2},
                  {length, tipWidth / 2},
                  {length * 0.75f, waist / 2},
                  {length * 0.3f, rootWidth / 2},
                  {0, rootWidth / 2}},
                 depth, depth * 0.3f);
}

/// Cells side by side, each the plate between its edge and a round hole, so that the road shows through.
void AddDrilledPlate(MeshBuilder& mesh, float length, float width) {
    constexpr int kHoles = 3, kSteps = 6;
    // A length of 0.9 gives cells of 0.16 and holes at 0.38, 0.54 and 0.70. The length must exceed
    // 0.42 for the cells to have any size.
    const float first = 0.3f, cell = (length - 0.12f - first) / kHoles;
    // The plate is split along its middle, and each half's edge detours around half of every hole.
    // That way two plain outlines leave round openings.
    for (const float side : {-1.0f, 1.0f}) {
        Outline half{{0, 0}};
        for (int hole = 0; hole < kHoles; ++hole) {
            // The cap of 0.38 of a cell keeps neighbouring holes apart on a wide spoke; each hole
            // is also smaller than the one before.
            const float radius = std::min(width * 0.27f, cell * 0.38f) * (1 - 0.14f * static_cast<float>(hole));
            const Vec2 centre(first + cell * (static_cast<float>(hole) + 0.5f), 0);
            for (int step = kSteps; step >= 0; --step)
                half.push_back(centre + radius * OnCircle(side * 180.0f * static_cast<float>(step) / kSteps));
        }
        half.insert(half.end(), {{length, 0}, {length, side * width * 0.4f}, {0, side * width * 0.62f}});
        mesh.Extrude(half, kPlate * 0.7f);
    }
}

void AddSpoke(MeshBuilder& mesh, const WheelDesign& wheel, float length) {
    const float width = wheel.spokes.width;
    mesh.Use(wheel.spokes.finish);
    switch (wheel.spokes.style) {
        case SpokeStyle::Wire:
            mesh.Tube(SmoothPath(
                          {{0, 0, 0}, {0.3f, 0.04f, 0}, {0.55f, -0.06f, 0.03f}, {0.78f, 0.03f, 0}, {length, 0, 0}}, 12),
                      width / 2);
            break;
        case SpokeStyle::Rods:
            for (const float y : {-0.5f, 0.0f, 0.5f})
                mesh.Cylinder({0, y * width * 0.6f, 0}, {length, y * width, 0}, 0.02f, 0.02f, 6);
            mesh.RoundedBox({length * 0.72f, 0, 0}, {0.06f, width * 1.2f, kPlate}, 0.025f);
            break;
        case SpokeStyle::Turned:
            mesh.Tube(SamplePath(14, [&](float t) { return Vec3(t * length, 0, 0); }),
                      [&](float t) { return width * (0.42f + 0.16f * std::sin(t * 17)); });
            // Starts at the rim's centre line and runs 0.25 beyond it, forming a handle outside
            // the rim.
            mesh.Capsule({length, 0, 0}, {length + 0.25f, 0, 0}, width * 0.3f, width * 0.55f, 8);
            break;
        case SpokeStyle::Bar:
            AddTaperedPlate(mesh, length, width * 1.25f, width * 0.8f, kPlate * 1.5f);
            break;
        case SpokeStyle::Drilled:
            AddDrilledPlate(mesh, length, width);
            break;
        case SpokeStyle::Fork:
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 root(0.1f, side * width * 0.6f, 0), waist(length * 0.6f, side * width * 0.3f, -0.02f);
                mesh.Tube(SmoothPath({root, waist, {length - 0.02f, side * width * 0.3f, 0}}, 6), 0.048f);
            }
            break;
        case SpokeStyle::Wing:
            AddTaperedPlate(mesh, length, width * 1.5f, width * 0.75f, kPlate * 1.7f);
            for (const float edge : {-width, width}) {
                mesh.Use(wheel.hub.trim)
                    .Capsule({0.25f, edge * 0.55f, -0.05f}, {length - 0.12f, edge * 0.22f, -0.05f}, 0.026f, 0.02f, 6);
            }
            break;
    }
}

}  // namespace

void AddRimTube(MeshBuilder& mesh, const RimShape& rim, const RimShape::Arc& arc, float thickness) {
    const std::vector<Vec3> path = rim.Path(arc);
    mesh.Tube(path, thickness, kRimSides);
    // The balls have the tube's own radius, so they close its open ends flush.
    if (!arc.IsClosed()) mesh.Sphere(path.front(), thickness, kRimSides).Sphere(path.back(), thickness, kRimSides);
}

void AddRim(MeshBuilder& mesh, const WheelDesign& wheel) {
    const RimShape& rim = RimShapes()[wheel.rim];
    mesh.Use(wheel.finish);
    if (wheel.dents > 0) {
        AddDentedRim(mesh, wheel, rim);
    } else {
        // Slightly under the nominal thickness, so that bands and wraps can lie on top.
        for (const RimShape::Arc& arc : rim.arcs) AddRimTube(mesh, rim, arc, wheel.thickness - 0.004f);
    }
    // A thin rim gets past this even without grips, and is then thickened under the hands in its
    // own finish.
    if (!wheel.grips && wheel.thickness >= kGripThickness) return;

    // On a thin rim the wrap is only as long as the hand needs.
    const std::vector<Vec3> grip = rim.Path({wheel.thickness < kGripThickness ? kGripFrom : kGripFrom - 32, kGripTo});
    mesh.Use(wheel.grips.value_or(wheel.finish)).Mirrored([&] { mesh.Tube(grip, kGripThickness + 0.003f, kRimSides); });
}

void AddSpokes(MeshBuilder& mesh, const WheelDesign& wheel) {
    for (const float angle : wheel.spokes.angles) {
        // Reaches the rim's centre line, so the spoke's end is hidden inside the tube.
        const float length = glm::length(RimShapes()[wheel.rim].PointAt(angle));
        const auto spoke = [&] { mesh.At({0, 0, kSpokeDepth}, {0, 0, angle}, [&] { AddSpoke(mesh, wheel, length); }); };
        // An upright spoke lies on the mirror axis and would be drawn twice over itself. The test
        // is exact, so a spoke pointing down has to be given as -90, not 270.
        if (std::abs(angle) == 90) {
            spoke();
        } else {
            mesh.Mirrored(spoke);
        }
    }
}

}  // namespace Art
