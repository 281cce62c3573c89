/*
 * Rasterizes the triangles into a voxel grid with Recast, takes away the cells where the agent
 * can't stand, traces the rest into polygons and packs those into a Detour mesh. The grid's
 * measures are worked out once and shared by the cell steps. A stage that fails or finds no ground
 * ends the bake with a null mesh.
 */
#include "engine/navigation/navigation_baker.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace Engine {
namespace {

constexpr float kCellHeight = 0.05f;
constexpr int kMinRegionCells = 8;
constexpr int kMergeRegionCells = 400;
constexpr float kOutlineErrorCells = 1.0f;
constexpr unsigned short kWalkableFlag = 1;

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    // Ties a library object to its matching release function, so that early returns free it too.
    return {object, release};
}

/// The voxel grid laid over the geometry, and the agent measured in its cells.
struct Grid {
    // Radius and headroom are rounded up, so the agent never gets less room than it asked for. The
    // step goes to the nearest level, so 0.3 at a cell height of 0.05 gives 6 despite rounding
    // errors.
    Grid(const NavigationGeometry& geometry, const NavigationSettings& settings)
        : radius(static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize))),
          headroom(static_cast<int>(std::ceil(settings.agentHeight / kCellHeight))),
          step(static_cast<int>(std::lround(settings.stepHeight / kCellHeight))) {
        for (const auto& triangle : geometry.triangles) {
            for (const Vec3& corner : triangle) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
        // Heights are rounded up to the grid; placed like this, a floor at a round height keeps it.
        low.y = (std::floor(low.y / kCellHeight) - 0.99f) * kCellHeight;
        high.y += settings.agentHeight;
        rcCalcGridSize(&low.x, &high.x, settings.cellSize, &width, &depth);
    }

    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
    int width = 0, depth = 0;
    int radius, headroom, step;
};

bool FindWalkableCells(rcContext& context, const NavigationGeometry& geometry, const NavigationSettings& settings,
                       const Grid& grid, rcCompactHeightfield& cells) {
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, grid.width, grid.depth, &grid.low.x, &grid.high.x, settings.cellSize,
                             kCellHeight)) {
        return false;
    }
    const float flatEnough = std::cos(Radians(settings.maxSlope));
    for (const auto& [a, b, c] : geometry.triangles) {
        const Vec3 normal = glm::cross(b - a, c - a);
        // The normal's share in y is the cosine of the slope: 0.87 at 30 degrees, above the 0.71
        // of a 45 degree limit. Multiplying by the length avoids a division, and a triangle
        // without area fails the test as 0 > 0.
        const bool walkable = std::abs(normal.y) > flatEnough * glm::length(normal);
        // Steep triangles are drawn as well, but as unwalkable, so that they still stand in the
        // way as walls.
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, grid.step);
    }
    // This has to come before the headroom filter. Ground under a low ledge lacks headroom, and
    // once it was cleared, the ledge could no longer become walkable from it.
    rcFilterLowHangingWalkableObstacles(&context, grid.step, *solid);
    rcFilterWalkableLowHeightSpans(&context, grid.headroom, *solid);
    if (!rcBuildCompactHeightfield(&context, grid.headroom, grid.step, *solid, cells)) return false;

    for (const auto& [outline, bottom, top] : geometry.blockers) {
        // Cells are marked by the height of their floor, so the range starts an agent's height
        // lower. With a bottom at 1.5 and an agent of 2, a floor at 0 is closed, as the head would
        // reach into the blocker.
        rcMarkConvexPolyArea(&context, &outline.front().x, static_cast<int>(outline.size()),
                             bottom - settings.agentHeight, top, RC_NULL_AREA, cells);
    }
    // Eroding comes after the blockers are marked, so the agent's radius is kept from them as well
    // as from walls and edges.
    return rcErodeWalkableArea(&context, grid.radius, cells);
}

bool TracePolygons(rcContext& context, rcCompactHeightfield& cells, rcPolyMesh& polygons) {
    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    // Monotone regions need no distance field, so none is built first. No outlines at all counts
    // as failure, since nothing is left to walk on.
    return rcBuildRegionsMonotone(&context, cells, 0, kMinRegionCells, kMergeRegionCells) &&
           rcBuildContours(&context, cells, kOutlineErrorCells, 0, *outlines) && outlines->nconts > 0 &&
           rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons);
}

BakedMesh Pack(rcPolyMesh& polygons, const NavigationSettings& settings) {
    // Detour's default filter passes only polygons with a flag bit set, and Recast leaves the
    // flags at zero.
    std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
    dtNavMeshCreateParams source{};
    source.verts = polygons.verts;
    source.vertCount = polygons.nverts;
    source.polys = polygons.polys;
    source.polyAreas = polygons.areas;
    source.polyFlags = polygons.flags;
    source.polyCount = polygons.npolys;
    source.nvp = polygons.nvp;
    // The agent is given in world units, whereas the vertices are in cells, which `bmin`, `cs` and
    // `ch` turn into world positions.
    source.walkableHeight = settings.agentHeight;
    source.walkableRadius = settings.agentRadius;
    source.walkableClimb = settings.stepHeight;
    rcVcopy(source.bmin, polygons.bmin);
    rcVcopy(source.bmax, polygons.bmax);
    source.cs = polygons.cs;
    source.ch = polygons.ch;

    auto mesh = Own(dtAllocNavMesh(), dtFreeNavMesh);
    unsigned char* data = nullptr;
    int size = 0;
    // With this flag the mesh takes over `data` and frees it along with itself. On failure the
    // data is still this function's to free.
    if (!dtCreateNavMeshData(&source, &data, &size) || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        mesh.reset();
    }
    return mesh;
}

}  // namespace

BakedMesh BakeNavigationMesh(const NavigationGeometry& geometry, const NavigationSettings& settings) {
    // Only triangles widen the grid's bounds, which start out inverted; blockers alone would leave
    // them so.
    if (geometry.triangles.empty()) return {nullptr, dtFreeNavMesh};
    rcContext context(false);
    const auto cells = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    if (!FindWalkableCells(context, geometry, settings, Grid(geometry, settings), *cells) ||
        !TracePolygons(context, *cells, *polygons)) {
        return {nullptr, dtFreeNavMesh};
    }
    return Pack(*polygons, settings);
}

}  // namespace Engine
