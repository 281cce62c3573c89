/*
 * Turns boxes into triangles and blocker outlines for the baker, and answers questions about the
 * baked mesh through Detour. Points are first snapped to a polygon, because Detour's searches
 * start from polygon references. A missing mesh or a point out of reach gives an empty answer.
 */
#include "engine/navigation/navigation_mesh.hpp"

#include <utility>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/navigation_baker.hpp"

namespace Engine {
namespace {

constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxSlidePolygons = 32;
constexpr int kCylinderSides = 24;
/// How far off the mesh a start or a destination may lie.
constexpr float kReach = 4.0f;

/// Bits 0, 1 and 2 of `index` choose the high side in x, y and z.
Vec3 BoxCorner(const Mat4& pose, int index) {
    // Index 5 is binary 101, high in x and z and low in y, so it gives (0.5, -0.5, 0.5) before the
    // pose.
    const Vec3 corner = Vec3(index & 1, (index >> 1) & 1, (index >> 2) & 1) - 0.5f;
    return Vec3(pose * Vec4(corner, 1.0f));
}

}  // namespace

void NavigationGeometry::AddBox(const Mat4& pose) {
    // The corners go round each face, so the triangles a-b-c and a-c-d share a diagonal and cover
    // it. The faces don't all wind the same way, which the baker's slope test ignores.
    constexpr int kFaces[6][4] = {{0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& [a, b, c, d] : kFaces) {
        triangles.push_back({BoxCorner(pose, a), BoxCorner(pose, b), BoxCorner(pose, c)});
        triangles.push_back({BoxCorner(pose, a), BoxCorner(pose, c), BoxCorner(pose, d)});
    }
}

void NavigationGeometry::AddBlocker(const Mat4& pose, bool round) {
    // Corners 0 and 2 differ only in y. One of each is enough for the heights because the pose is
    // upright.
    Blocker blocker{.bottom = BoxCorner(pose, 0).y, .top = BoxCorner(pose, 2).y};
    if (round) {
        for (int side = 0; side < kCylinderSides; ++side) {
            // Steps of 15 degrees on a circle of radius 0.5, which the pose then stretches: a box
            // that is wider than deep gives an ellipse.
            const Vec3 rim = AroundAxis(kUp, 360.0f * static_cast<float>(side) / kCylinderSides) * kForward * 0.5f;
            blocker.outline.emplace_back(pose * Vec4(rim, 1.0f));
        }
    } else {
        // In this order the corners go round the base; 0, 1, 4, 5 would cross over and break the
        // convex outline.
        for (int corner : {0, 1, 5, 4}) blocker.outline.push_back(BoxCorner(pose, corner));
    }
    blockers.push_back(std::move(blocker));
}

struct NavigationMesh::Queries {
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point{0.0f};
    };

    // The query keeps a plain pointer to the mesh, so `mesh` is declared first and outlives it.
    explicit Queries(BakedMesh baked) : mesh(std::move(baked)) { query.init(mesh.get(), kMaxSearchNodes); }

    std::optional<Place> Locate(Vec3 point, float reach) const {
        const Vec3 extents(reach);
        Place place;
        // The reference stays 0 when no polygon is found. The extents are half sizes of a box, so
        // a hit towards its corner can be up to about 1.7 times `reach` away.
        query.findNearestPoly(&point.x, &extents.x, &filter, &place.polygon, &place.point.x);
        return place.polygon != 0 ? std::optional(place) : std::nullopt;
    }

    BakedMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavigationMesh::NavigationMesh(const NavigationGeometry& geometry, const NavigationSettings& settings) {
    if (BakedMesh baked = BakeNavigationMesh(geometry, settings))
        queries_ = std::make_unique<Queries>(std::move(baked));
}

// Defined here, where `Queries` is complete, as `unique_ptr` needs that to delete it.
NavigationMesh::~NavigationMesh() = default;

std::optional<Vec3> NavigationMesh::Nearest(Vec3 point, float reach) const {
    const auto place = queries_ ? queries_->Locate(point, reach) : std::nullopt;
    return place ? std::optional(place->point) : std::nullopt;
}

std::optional<Vec3> NavigationMesh::Slide(Vec3 from, Vec3 to) const {
    const auto start = queries_ ? queries_->Locate(from, kReach) : std::nullopt;
    if (!start) return std::nullopt;

    // The offset is added to the snapped start, so that pulling the start onto the mesh doesn't
    // lengthen or turn the walk.
    const Vec3 goal = start->point + (to - from);
    Vec3 end = start->point;
    std::array<dtPolyRef, kMaxSlidePolygons> crossed{};
    int count = 0;
    queries_->query.moveAlongSurface(start->polygon, &start->point.x, &goal.x, &queries_->filter, &end.x,
                                     crossed.data(), &count, kMaxSlidePolygons);
    if (count == 0) return start->point;
    // The slide doesn't follow the ground's height, so the height is taken from the last polygon
    // crossed, the one that holds the end.
    Vec3 onGround = end;
    queries_->query.closestPointOnPoly(crossed[count - 1], &end.x, &onGround.x, nullptr);
    return onGround;
}

NavigationPath NavigationMesh::FindPath(Vec3 from, Vec3 to) const {
    if (!queries_) return {};
    const auto start = queries_->Locate(from, kReach);
    const auto goal = queries_->Locate(to, kReach);
    if (!start || !goal) return {};

    std::array<dtPolyRef, kMaxPathPolygons> corridor;
    int length = 0;
    // When the goal can't be reached, the corridor leads to the polygon found closest to it. That
    // is why the last polygon tells below whether the path is complete.
    queries_->query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &queries_->filter,
                             corridor.data(), &length, kMaxPathPolygons);
    if (length == 0) return {};

    std::array<Vec3, kMaxPathPolygons> corners;
    int count = 0;
    // The corners are written as a plain run of floats, which relies on `Vec3` being three floats
    // without padding.
    queries_->query.findStraightPath(&start->point.x, &goal->point.x, corridor.data(), length, &corners[0].x, nullptr,
                                     nullptr, &count, kMaxPathPolygons);
    return {.corners = {corners.begin(), corners.begin() + count}, .complete = corridor[length - 1] == goal->polygon};
}

}  // namespace Engine
