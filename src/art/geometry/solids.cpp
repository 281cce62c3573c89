// The solid shapes of MeshBuilder.

#include "art/geometry/mesh_builder.hpp"

namespace Art {
namespace {

// Works on the size and puts the sign back, since pow of a negative base and a fractional exponent
// is NaN: -0.25 to the power 0.5 becomes -0.5.
float SignedPower(float value, float power) { return std::copysign(std::pow(std::abs(value), power), value); }

Vec3 SignedPower(Vec3 v, float power) {
    return {SignedPower(v.x, power), SignedPower(v.y, power), SignedPower(v.z, power)};
}

/// The unit normal on the right of the step from `from` to `to`, or zero when they coincide.
Vec2 RightOf(Vec2 from, Vec2 to) {
    const Vec2 step = to - from;
    return glm::length(step) > 1e-7f ? glm::normalize(Vec2(step.y, -step.x)) : Vec2(0);
}

Vec3 Centre(const std::vector<Vec3>& ring) {
    Vec3 sum(0);
    for (const Vec3& point : ring) sum += point;
    return sum / static_cast<float>(ring.size());
}

/// Calls `face` with the outward normal and two edge directions of each side of a cube.
void ForEachCubeFace(const std::function<void(Vec3 normal, Vec3 right, Vec3 up)>& face) {
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    for (const float side : {-1.f, 1.f}) {
        // In all three calls cross(up, right) equals the normal, which is the way a Quad faces.
        face(side * x, side * z, y);
        face(side * y, side * x, z);
        face(side * z, -side * x, y);
    }
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
    ForEachCubeFace(
        [&](Vec3 normal, Vec3 right, Vec3 up) { Quad(centre + 0.5f * normal * size, right * size, up * size); });
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 centre, Vec3 size, float radius, int steps) {
    // A larger radius would make the core negative and turn the box inside out. At the limit, a
    // cube of 2 with radius 1 has a core of 0 and becomes a sphere.
    radius = std::min(radius, 0.5f * std::min({size.x, size.y, size.z}));
    const Vec3 core = 0.5f * size - radius;
    const int cells = 2 * steps + 1;
    const auto side = [&](int index) { return index <= steps ? -1.f : 1.f; };
    // The slope of the normal towards a face's edge, by equal angles up to 45 degrees, where the
    // neighbouring face takes over. With 2 steps the six indices give -1, -0.41, 0, 0, 0.41 and 1;
    // the two zeros bound the flat middle. `steps` must be at least 1, as it divides.
    const auto lean = [&](int index) {
        return std::tan(glm::radians(45.f) * (index <= steps ? index - steps : index - steps - 1) / steps);
    };
    ForEachCubeFace([&](Vec3 normal, Vec3 right, Vec3 up) {
        Grid(cells, cells, [&](int column, int row) {
            const Vec3 outward = glm::normalize(normal + right * lean(column) + up * lean(row));
            // The bracket holds only 1 and -1, so it picks a corner of the core, and the radius
            // then reaches out from there. All vertices of one rounded corner share that core
            // corner.
            const Vec3 offset = core * (normal + right * side(column) + up * side(row)) + radius * outward;
            return SurfacePoint{centre + offset, outward,
                                0.5f + Vec2(glm::dot(offset / size, right), glm::dot(offset / size, up))};
        });
    });
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, float radius, int sides) {
    return Pebble(centre, Vec3(radius), 1, sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides) { return Pebble(centre, radii, 1, sides); }

MeshBuilder& MeshBuilder::Pebble(Vec3 centre, Vec3 radii, float roundness, int sides) {
    const int rings = std::max(3, sides * 2 / 3);
    // Half a step's turn puts vertices either side of each flat face, where a boxy shape needs them.
    const float phase = roundness < 1 ? 0.5f : 0;
    return Grid(sides, rings, [&](int column, int row) {
        const Vec2 around = OnCircle(360.f * (column + phase) / sides);
        const Vec2 rise = OnCircle(180.f * row / rings - 90);
        // The poles must be exactly 0. A small roundness magnifies rounding errors: 1e-8 to the
        // power 0.1 is already 0.16, which would open a hole at the pole.
        const float reach = row == 0 || row == rings ? 0 : rise.x;
        const Vec3 direction(around.x * reach, std::abs(rise.y) < 1e-5f ? 0 : rise.y, around.y * reach);
        // The position raises a unit direction to `roundness`, and the matching surface normal
        // needs the power 2 - `roundness`, divided by the radii. At roundness 1 both powers are 1,
        // which gives the plain ellipsoid.
        return SurfacePoint{centre + SignedPower(direction, roundness) * radii,
                            SignedPower(direction, 2 - roundness) / radii, Vec2(column, row) / Vec2(sides, rings)};
    });
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const float length = glm::distance(from, to);
    // Here one sphere holds the other, so the larger is the whole hull. Leaving early also keeps
    // the arcsine below within its range and spares FrameAlong a zero direction.
    if (length <= std::abs(fromRadius - toRadius)) {
        return Sphere(fromRadius > toRadius ? from : to, std::max(fromRadius, toRadius), sides);
    }
    const int steps = std::max(2, sides / 4 + 1);
    // The latitude at which the straight side touches both spheres, so that the normals run on
    // without a crease. Radii of 2 and 1 at a distance of 2 give asin(0.5), or 30 degrees: the
    // first sphere covers -90 to 30 and the second 30 to 90.
    const float seam = glm::degrees(std::asin((fromRadius - toRadius) / length));
    return Within(FrameAlong(from, to - from), [&] {
        // Rows up to `steps` lie on the first sphere and the rest on the second. Rows `steps` and
        // `steps` + 1 are both at the seam, and the cells between them form the straight side.
        Grid(sides, 2 * steps + 1, [&](int column, int row) {
            const bool atStart = row <= steps;
            const float t = static_cast<float>(atStart ? row : row - steps - 1) / steps;
            const Vec2 rise = OnCircle(atStart ? glm::mix(-90.f, seam, t) : glm::mix(seam, 90.f, t));
            const Vec2 around = OnCircle(360.f * column / sides);
            const Vec3 normal(around.x * rise.x, rise.y, around.y * rise.x);
            return SurfacePoint{atStart ? normal * fromRadius : Vec3(0, length, 0) + normal * toRadius, normal,
                                Vec2(column, row) / Vec2(sides, 2 * steps + 1)};
        });
    });
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const float length = glm::distance(from, to);
    const Vec2 foot(fromRadius, 0), head(toRadius, length);
    // Foot and head are given twice, which keeps the flat caps from sharing normals with the side.
    return Within(FrameAlong(from, to - from), [&] { Lathe({{0, 0}, foot, foot, head, head, {0, length}}, sides); });
}

MeshBuilder& MeshBuilder::Torus(Vec3 centre, float radius, float thicknessRadius, int segments, int sides) {
    return Grid(segments, sides, [&](int column, int row) {
        const Vec2 around = OnCircle(360.f * column / segments);
        const Vec2 section = OnCircle(360.f * row / sides);
        const Vec3 outward(around.x, 0, around.y);
        const Vec3 normal = outward * section.x + Vec3(0, section.y, 0);
        return SurfacePoint{centre + outward * radius + normal * thicknessRadius, normal,
                            Vec2(column, row) / Vec2(segments, sides)};
    });
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) {
    const int last = static_cast<int>(profile.size()) - 1;
    return Grid(sides, last, [&](int column, int row) {
        const Vec2 point = profile[row];
        // Adds the normals of the steps before and after, for a smooth bend. A missing step, at
        // either end or between doubled points, counts as zero, so each copy of a doubled point
        // takes only its own side's normal.
        const Vec2 normal =
            RightOf(profile[std::max(row - 1, 0)], point) + RightOf(point, profile[std::min(row + 1, last)]);
        const Vec2 around = OnCircle(360.f * column / sides);
        return SurfacePoint{{point.x * around.x, point.y, point.x * around.y},
                            {normal.x * around.x, normal.y, normal.x * around.y},
                            Vec2(column, row) / Vec2(sides, last)};
    });
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    return Tube(
        path, [radius](float) { return radius; }, sides);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radius, int sides) {
    const int last = static_cast<int>(path.size()) - 1;
    // A loop needs three different points. With A, B, A both neighbours of the seam would be B,
    // and its heading would be zero.
    const bool loop = last > 2 && glm::distance(path.front(), path.back()) < 1e-4f;
    // Runs from the previous point to the next, so a ring at a bend halves the angle. At a loop's
    // seam it skips the repeated point; at an open end the point itself stands in for the missing
    // neighbour. The two points used must differ, or there is no direction to normalize.
    const auto heading = [&](int i) {
        const Vec3 before = i > 0 ? path[i - 1] : path[loop ? last - 1 : 0];
        const Vec3 after = i < last ? path[i + 1] : path[loop ? 1 : last];
        return glm::normalize(after - before);
    };

    // Each ring takes over the last one's sideways direction, so the pipe never twists.
    std::vector<std::vector<Vec3>> rings(path.size());
    Vec3 sideways(FrameAlong(Vec3(0), heading(0))[0]);
    for (int i = 0; i <= last; ++i) {
        const Vec3 upward = glm::normalize(glm::cross(heading(i), sideways));
        sideways = glm::cross(upward, heading(i));
        // A radius of 0, as at a pointed tip, would put the ring on its centre and leave the
        // normals, taken from centre to ring, without a direction.
        const float reach = std::max(radius(static_cast<float>(i) / last), 1e-4f);
        for (const Vec2& around : EllipseOutline(Vec2(reach), sides)) {
            rings[i].push_back(path[i] + sideways * around.x + upward * around.y);
        }
    }
    Grid(last, sides, [&](int column, int row) {
        // The last row returns to the ring's first point but with a uv of 1, so the texture closes
        // without running backwards.
        const Vec3 point = rings[column][row % sides];
        return SurfacePoint{point, point - path[column], Vec2(column, row) / Vec2(last, sides)};
    });
    if (!loop) {
        AddCap(rings.front(), -heading(0));
        AddCap(rings.back(), heading(last));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, float depth, float bevel) {
    Outline corners = outline;
    // From here the corners run counter-clockwise, so RightOf points out of the outline.
    if (SignedArea(corners) < 0) std::ranges::reverse(corners);
    const int count = static_cast<int>(corners.size());
    const auto edgeNormal = [&](int i) { return RightOf(corners[(i + count) % count], corners[(i + 1) % count]); };
    bevel = std::min(bevel, depth / 2);

    Outline face;
    for (int i = 0; i < count; ++i) {
        const Vec2 before = edgeNormal(i - 1), after = edgeNormal(i);
        // Moves the corner inward so that both its edges retreat by `bevel`. At a square corner
        // the dot product is 0 and it moves by `bevel` along each normal; on a straight line it is
        // 1 and halves the doubled normal. The floor of 0.4 limits the move at sharp spikes.
        face.push_back(corners[i] - bevel * (before + after) / std::max(0.4f, 1 + glm::dot(before, after)));
    }
    for (const float side : {-1.f, 1.f}) {
        // Polygon faces -z, so the second pass mirrors z to make the face at +depth/2 look the
        // other way.
        At({0, 0, -side * depth / 2}, Vec3(0), {1, 1, side}, [&] { Polygon(face); });
    }

    // About 41 degrees: corners that turn less are shaded smooth. A 12-sided outline turns 30
    // degrees and looks round, while a hexagon turns 60 and keeps its creases.
    constexpr float kSmoothCosine = 0.75f;
    const int rows = bevel > 0 ? 3 : 1;
    for (int edge = 0; edge < count; ++edge) {
        Grid(1, rows, [&](int end, int row) {
            const int corner = (edge + end) % count;
            const float side = row * 2 < rows ? -1 : 1;
            // The outermost rows lie on the inset face and take its normal, so shading blends
            // across the bevel into the wall.
            if (bevel > 0 && (row == 0 || row == rows)) {
                return SurfacePoint{{face[corner], side * depth / 2}, {0, 0, side}, face[corner]};
            }
            const Vec2 own = edgeNormal(edge), neighbour = edgeNormal(end ? corner : edge - 1);
            const Vec2 normal = glm::dot(own, neighbour) > kSmoothCosine ? own + neighbour : own;
            return SurfacePoint{{corners[corner], side * (depth / 2 - bevel)}, {normal, 0}, corners[corner]};
        });
    }
    return *this;
}

MeshBuilder& MeshBuilder::Loft(const std::vector<std::vector<Vec3>>& rings) {
    const int last = static_cast<int>(rings.size()) - 1;
    const int count = static_cast<int>(rings.front().size());
    // Clamps the ring and wraps the point, so `normal` can ask for neighbours past either end.
    const auto at = [&](int ring, int i) { return rings[std::clamp(ring, 0, last)][(i + count) % count]; };
    const auto normal = [&](int ring, int i) {
        return glm::cross(at(ring + 1, i) - at(ring - 1, i), at(ring, i + 1) - at(ring, i - 1));
    };

    // The rings may run either way round; most normals must point away from their ring's centre.
    float outwardness = 0;
    for (int ring = 0; ring <= last; ++ring) {
        const Vec3 centre = Centre(rings[ring]);
        for (int i = 0; i < count; ++i) outwardness += glm::dot(normal(ring, i), at(ring, i) - centre);
    }
    Grid(count, last, [&](int i, int ring) {
        // One sign serves the whole skin, so neighbouring vertices can't be flipped apart.
        return SurfacePoint{at(ring, i), outwardness < 0 ? -normal(ring, i) : normal(ring, i),
                            Vec2(i, ring) / Vec2(count, last)};
    });
    // Each cap faces away from the next ring inward, so a loft needs at least two rings.
    AddCap(rings[0], Centre(rings[0]) - Centre(rings[1]));
    AddCap(rings[last], Centre(rings[last]) - Centre(rings[last - 1]));
    return *this;
}

// Fans triangles out from the ring's average point, which must therefore see every edge. The
// ring's points are added anew, so the cap stays flat beside a smooth side. Faces count on from
// `centre`, so nothing else may add vertices in between.
void MeshBuilder::AddCap(const std::vector<Vec3>& ring, Vec3 normal) {
    const std::uint32_t centre = AddVertex({Centre(ring), normal});
    for (const Vec3& point : ring) AddVertex({point, normal});
    const auto count = static_cast<std::uint32_t>(ring.size());
    for (std::uint32_t i = 0; i < count; ++i) AddFace(centre, centre + 1 + i, centre + 1 + (i + 1) % count);
}

}  // namespace Art
