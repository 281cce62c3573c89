#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace Engine {

/// The size and abilities of whoever walks on a navigation mesh, in world units.
struct NavigationSettings {
    float agentRadius = 0.5f;  ///< The mesh keeps this far from walls, obstacles and edges.
    float agentHeight = 2.0f;
    float stepHeight = 0.3f;  ///< Anything taller is a wall.
    float maxSlope = 45.0f;   ///< Degrees.
    float cellSize = 0.25f;   ///< Accuracy of the outline; halving it makes a build four times as long.

    bool operator==(const NavigationSettings&) const = default;
};

/// What a navigation mesh is built from.
struct NavigationGeometry {
    /// An upright prism in which nobody may stand.
    struct Blocker {
        std::vector<Vec3> outline;  ///< Convex, in order; only x and z count.
        float bottom = 0.0f;
        float top = 0.0f;

        bool operator==(const Blocker&) const = default;
    };

    std::vector<std::array<Vec3, 3>> triangles;  ///< Walkable where flat enough, whichever way they face.
    std::vector<Blocker> blockers;

    /// A solid box, walkable on top. `pose` maps the unit cube around the origin onto it.
    void AddBox(const Mat4& pose);
    /// Such a box as a blocker, or the upright cylinder inside it.
    void AddBlocker(const Mat4& pose, bool round = false);

    bool operator==(const NavigationGeometry&) const = default;
};

/// A route over a navigation mesh.
struct NavigationPath {
    std::vector<Vec3> corners;  ///< From start to end, joined by straight lines; empty when off the mesh.
    bool complete = false;      ///< False when the route only gets as close as it can.
};

/// The ground that an agent can stand on, and the questions one can ask of it. Immutable once built.
class NavigationMesh {
public:
    NavigationMesh(const NavigationGeometry& geometry, const NavigationSettings& settings);
    ~NavigationMesh();

    /// The closest walkable point within about `reach` of `point`.
    std::optional<Vec3> Nearest(Vec3 point, float reach) const;
    /// Where a straight walk from `from` towards `to` ends, sliding along whatever is in the way.
    std::optional<Vec3> Slide(Vec3 from, Vec3 to) const;
    NavigationPath FindPath(Vec3 from, Vec3 to) const;

private:
    struct Queries;
    std::unique_ptr<Queries> queries_;  ///< Null when nothing is walkable.
};

}  // namespace Engine
