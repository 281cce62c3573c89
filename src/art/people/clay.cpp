/*
 * Turns a distance field into a triangle mesh by the surface nets method. MouldClay runs a
 * SurfaceNet once: it samples the field on a grid, then visits the grid's edges and lays a square
 * across each whose ends differ in sign. The squares' corners are made on demand, one per cell,
 * and shared between neighbours. Limb and Melt are pieces from which such a field can be built.
 */
#include "art/people/clay.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Art {
namespace {

using Cell = glm::ivec3;

/// Puts a vertex in every cell that the surface crosses, and a square across every edge that it cuts.
class SurfaceNet {
public:
    // The counts are rounded down and then raised by 2, so the grid ends just past `high`. An
    // extent of 1.28 with cells of 0.039 gives 32 + 2 = 34 points. The later vectors take their
    // length from `size_`, so the order of the fields matters.
    SurfaceNet(const DistanceField& field, Vec3 low, Vec3 high, float cell)
        : field_(field),
          low_(low),
          cell_(cell),
          size_(Cell((high - low) / cell) + 2),
          distances_(static_cast<std::size_t>(size_.x * size_.y * size_.z)),
          vertexIn_(distances_.size()) {}

    Mesh Build() {
        Sample();
        // Starts at 1 because a square uses cells one step back, and stops one short because an
        // edge and its cells read one step ahead.
        for (int z = 1; z < size_.z - 1; ++z) {
            for (int y = 1; y < size_.y - 1; ++y) {
                for (int x = 1; x < size_.x - 1; ++x) {
                    for (int axis = 0; axis < 3; ++axis) CrossEdge({x, y, z}, axis);
                }
            }
        }
        return {std::move(vertices_), std::move(indices_)};
    }

private:
    static Cell Step(int axis) { return {axis % 3 == 0, axis % 3 == 1, axis % 3 == 2}; }
    std::size_t Index(Cell at) const { return static_cast<std::size_t>((at.z * size_.y + at.y) * size_.x + at.x); }
    Vec3 Position(Cell at) const { return low_ + Vec3(at) * cell_; }

    void Sample() {
        for (int z = 0; z < size_.z; ++z) {
            for (int y = 0; y < size_.y; ++y) {
                // Far from the surface only the sign matters, and a distance vouches for the next few points.
                float distance = 0;
                for (int x = 0; x < size_.x; ++x) {
                    // A distance of 4 cells is followed by an assumed 3 and 2, then a fresh
                    // sample. This holds only if the field falls by little more than the distance
                    // travelled. Assumed values stay above 1.5 cells, so the ends of a crossed
                    // edge are real samples.
                    distance = distance > 2.5f * cell_ ? distance - cell_ : field_(Position({x, y, z}));
                    distances_[Index({x, y, z})] = distance;
                }
            }
        }
    }

    // Four samples at the corners of a tetrahedron give the slope. The directions add up to zero,
    // which cancels the field's own value.
    Vec3 Normal(Vec3 point) const {
        Vec3 slope(0);
        for (const Vec3& way : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)})
            slope += way * field_(point + way * cell_ * 0.1f);
        return glm::normalize(slope);
    }

    Vec3 MeanCrossing(Cell cell) const {
        Vec4 sum(0);
        for (int edge = 0; edge < 12; ++edge) {
            // Four edges run along each axis, and the low two bits choose among them: edge 6 is
            // the y edge one step along x.
            const int axis = edge / 4;
            const Cell from = cell + Step(axis + 1) * (edge & 1) + Step(axis + 2) * (edge >> 1 & 1),
                       to = from + Step(axis);
            const float a = distances_[Index(from)], b = distances_[Index(to)];
            // The crossing is where the line between both values reaches 0: -1 and 3 put it a
            // quarter of the way. `w` counts crossings, and is at least 1 because cells are only
            // asked for beside a crossed edge.
            if ((a < 0) != (b < 0)) sum += Vec4(glm::mix(Position(from), Position(to), a / (a - b)), 1);
        }
        return Vec3(sum) / sum.w;
    }

    std::uint32_t VertexIn(Cell cell) {
        std::optional<std::uint32_t>& index = vertexIn_[Index(cell)];
        if (!index) {
            const Vec3 near = MeanCrossing(cell), normal = Normal(near);
            index = static_cast<std::uint32_t>(vertices_.size());
            // The mean lies near the surface but not on it; stepping back along the normal by the
            // field's value brings it closer.
            vertices_.push_back({.position = near - normal * field_(near), .normal = normal});
        }
        return *index;
    }

    void CrossEdge(Cell from, int axis) {
        const bool inside = distances_[Index(from)] < 0;
        if (inside == (distances_[Index(from + Step(axis))] < 0)) return;
        // Swapping the two directions with the sign keeps the cross product of u and v pointing
        // from inside to outside, so all squares wind the same way.
        const Cell u = Step(axis + (inside ? 1 : 2)), v = Step(axis + (inside ? 2 : 1));
        const std::uint32_t a = VertexIn(from - u - v), b = VertexIn(from - v), c = VertexIn(from),
                            d = VertexIn(from - u);
        indices_.insert(indices_.end(), {a, b, c, a, c, d});
    }

    const DistanceField& field_;
    Vec3 low_;
    float cell_;
    Cell size_;
    std::vector<float> distances_;
    std::vector<std::optional<std::uint32_t>> vertexIn_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace

// The ends must differ, or the division is by zero. The radius is blended by the same share:
// halfway from 2 to 1 it is 1.5.
float Limb::DistanceTo(Vec3 point) const {
    const Vec3 axis = to - from;
    const float along = std::clamp(glm::dot(point - from, axis) / glm::dot(axis, axis), 0.0f, 1.0f);
    return glm::distance(point, from + axis * along) - (fromRadius + (toRadius - fromRadius) * along);
}

// Distances at least `fillet` apart give the plain minimum. Equal ones sink the most, by a quarter
// of it: 0.1 and 0.1 with 0.05 give 0.0875. `fillet` must be above 0.
float Melt(float a, float b, float fillet) {
    const float overlap = std::max(fillet - std::abs(a - b), 0.0f) / fillet;
    return std::min(a, b) - overlap * overlap * fillet / 4;
}

Mesh MouldClay(const DistanceField& field, Vec3 low, Vec3 high, float cell) {
    return SurfaceNet(field, low, high, cell).Build();
}

}  // namespace Art
