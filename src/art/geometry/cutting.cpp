// The operations of MeshBuilder that cut and probe the faces it holds.

#include <limits>

#include "art/geometry/mesh_builder.hpp"

namespace Art {
namespace {

// Marks a vertex that has no copy yet in the tables of `Split`.
constexpr std::uint32_t kNotCopied = std::numeric_limits<std::uint32_t>::max();

/// A corner of a face being cut: a vertex, and where it lies in the stencil's space.
struct Corner {
    Vertex vertex;
    // Walls are tested against this, while `vertex` stays in the mesh's own space. Both are
    // blended by the same fraction when an edge is cut.
    Vec3 projected;
};
using Piece = std::vector<Corner>;

/// How far outside the plane a point lies.
float Beyond(Vec4 plane, Vec3 point) { return plane.x * point.x + plane.y * point.y + plane.z * point.z + plane.w; }

// Each wall is a plane with its normal pointing out, so that `Beyond` is positive outside. The
// first two bound the depth to -1 and 1. A point is inside when it is behind all the walls, which
// describes the outline only if that is convex.
std::vector<Vec4> WallsOf(const Outline& outline) {
    const float turn = SignedArea(outline) < 0 ? -1 : 1;
    std::vector<Vec4> walls{{0, 0, 1, -1}, {0, 0, -1, -1}};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        // Repeated corners give an edge without direction, which can't be normalised.
        if (glm::length(edge) < 1e-6f) continue;
        // For an anticlockwise outline the right-hand side of an edge is outside: the edge (1, 0)
        // gives (0, -1). `turn` reverses this for a clockwise one.
        const Vec2 outward = turn * glm::normalize(Vec2(edge.y, -edge.x));
        walls.emplace_back(outward, 0, -glm::dot(outward, outline[i]));
    }
    return walls;
}

/// One bit for each side of the box from `low` to `high` that the point lies beyond.
int SidesBeyond(Vec3 p, Vec3 low, Vec3 high) {
    // If three corners have a bit in common, their whole face lies beyond that side. Corners with
    // 1, 5 and 1 share bit 1, so the face is left of the box.
    return (p.x < low.x) | (p.x > high.x) << 1 | (p.y < low.y) << 2 | (p.y > high.y) << 3 | (p.z < low.z) << 4 |
           (p.z > high.z) << 5;
}

Corner Between(const Corner& a, const Corner& b, float t) {
    // What isn't blended below, such as the rest of the surface, comes from `a`.
    Corner corner = a;
    corner.projected = glm::mix(a.projected, b.projected, t);
    corner.vertex.position = glm::mix(a.vertex.position, b.vertex.position, t);
    corner.vertex.normal = glm::mix(a.vertex.normal, b.vertex.normal, t);
    corner.vertex.uv = glm::mix(a.vertex.uv, b.vertex.uv, t);
    corner.vertex.surface.color = Lerp(a.vertex.surface.color, b.vertex.surface.color, t);
    return corner;
}

/// Trims `piece` to the inside of the walls, and adds what falls off to `offcuts`.
void Trim(Piece& piece, const std::vector<Vec4>& walls, std::vector<Piece>& offcuts) {
    constexpr float kTolerance = 1e-6f;
    for (const Vec4& wall : walls) {
        const auto isOutside = [&](const Corner& corner) { return Beyond(wall, corner.projected) > kTolerance; };
        // Also passes over a piece that an earlier wall has emptied.
        if (std::ranges::none_of(piece, isOutside)) continue;
        Piece kept, offcut;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Corner &here = piece[i], &next = piece[(i + 1) % piece.size()];
            (isOutside(here) ? offcut : kept).push_back(here);
            if (isOutside(here) == isOutside(next)) continue;
            // Distances of 3 and -1 put the cut at 0.75 of the way. The clamp is for a corner that
            // counts as inside by the tolerance alone: 3e-6 and 5e-7 would give 1.2.
            const float from = Beyond(wall, here.projected), to = Beyond(wall, next.projected);
            kept.push_back(Between(here, next, std::clamp(from / (from - to), 0.f, 1.f)));
            // Both sides get the very same corner, so no gap opens along the cut.
            offcut.push_back(kept.back());
        }
        piece = std::move(kept);
        offcuts.push_back(std::move(offcut));
    }
}

}  // namespace

Stencil Stencil::Through(const Mat4& frame, Outline outline, float depth) {
    // Goes into the frame's space and then divides z by `depth`, so that the walls at -1 and 1
    // stand `depth` before and behind the frame's plane. `depth` can't be 0.
    const Mat4 toStencil = Frame(Vec3(0), Vec3(0), {1, 1, 1 / depth}) * glm::inverse(frame);
    return {std::move(outline),
            [toStencil](const Vertex& vertex) { return Vec3(toStencil * Vec4(vertex.position, 1)); }};
}

MeshBuilder MeshBuilder::Copy(const Stencil& stencil) const { return Split(stencil, nullptr); }

MeshBuilder MeshBuilder::Cut(const Stencil& stencil) {
    MeshBuilder outside;
    MeshBuilder inside = Split(stencil, &outside);
    // Replaced only now, since `Split` reads them. The current frame and surface of this builder
    // stay as they were.
    vertices_ = std::move(outside.vertices_);
    indices_ = std::move(outside.indices_);
    return inside;
}

MeshBuilder MeshBuilder::Split(const Stencil& stencil, MeshBuilder* outside) const {
    const std::vector<Vec4> walls = WallsOf(stencil.outline);
    // Needs an outline with at least one corner.
    Vec2 low = stencil.outline.front(), high = low;
    for (const Vec2& corner : stencil.outline) low = glm::min(low, corner), high = glm::max(high, corner);

    std::vector<Vec3> projected(vertices_.size());
    std::vector<int> beyond(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        projected[i] = stencil.project(vertices_[i]);
        beyond[i] = SidesBeyond(projected[i], {low, -1}, {high, 1});
    }

    // Faces that stay whole keep sharing their vertices.
    std::vector<std::uint32_t> copiedInside(vertices_.size(), kNotCopied), copiedOutside = copiedInside;
    // Vertices are copied as stored, without the frame, and the corners keep their order. `copied`
    // belongs to one destination, as the same vertex has a different index in each.
    const auto addWhole = [&](MeshBuilder& to, std::vector<std::uint32_t>& copied, const std::uint32_t* face) {
        for (const std::uint32_t index : {face[0], face[1], face[2]}) {
            if (copied[index] == kNotCopied) {
                copied[index] = static_cast<std::uint32_t>(to.vertices_.size());
                to.vertices_.push_back(vertices_[index]);
            }
            to.indices_.push_back(copied[index]);
        }
    };
    // Fans out from the first corner, so 5 corners make 3 triangles. This relies on pieces being
    // convex, which cutting a triangle by planes preserves.
    const auto addPiece = [](MeshBuilder& to, const Piece& piece) {
        const auto first = static_cast<std::uint32_t>(to.vertices_.size());
        for (const Corner& corner : piece) to.vertices_.push_back(corner.vertex);
        for (std::uint32_t i = 2; i < piece.size(); ++i) to.AddFace(first, first + i - 1, first + i);
    };

    MeshBuilder inside;
    Piece piece;
    std::vector<Piece> offcuts;
    for (std::size_t i = 0; i < indices_.size(); i += 3) {
        const std::uint32_t* face = &indices_[i];
        piece.clear();
        offcuts.clear();
        // A quick way out: a face wholly beyond one side of the outline's box needs no trimming.
        // `piece` stays empty and the face counts as outside.
        if (!(beyond[face[0]] & beyond[face[1]] & beyond[face[2]])) {
            for (const std::uint32_t index : {face[0], face[1], face[2]}) {
                piece.push_back({vertices_[index], projected[index]});
            }
            Trim(piece, walls, offcuts);
        }
        // Tested before `offcuts`, because a face that misses the stencil near a corner may have
        // been cut by several walls. It is then passed on whole, not in fragments.
        if (piece.empty()) {
            if (outside) addWhole(*outside, copiedOutside, face);
        } else if (offcuts.empty()) {
            addWhole(inside, copiedInside, face);
        } else {
            addPiece(inside, piece);
            if (!outside) continue;
            for (const Piece& offcut : offcuts) addPiece(*outside, offcut);
        }
    }
    return inside;
}

// Intersects the ray with each triangle in turn and keeps the nearest hit, from either side of a
// face. The ray and the result are in the space of the stored vertices, whatever the current
// frame, and distances count in lengths of `direction`.
std::optional<SurfacePoint> MeshBuilder::Probe(Vec3 origin, Vec3 direction) const {
    constexpr float kSlack = 1e-4f;  // A ray through a shared edge must hit one of its faces.
    std::optional<SurfacePoint> hit;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < indices_.size(); i += 3) {
        const Vertex &a = vertices_[indices_[i]], &b = vertices_[indices_[i + 1]], &c = vertices_[indices_[i + 2]];
        const Vec3 toB = b.position - a.position, toC = c.position - a.position, offset = origin - a.position;
        const Vec3 across = glm::cross(direction, toC);
        const float area = glm::dot(toB, across);
        // The ray runs along the face, or the face has no area; dividing would give no usable
        // result.
        if (std::abs(area) < 1e-10f) continue;
        const float u = glm::dot(offset, across) / area;
        if (u < -kSlack || u > 1 + kSlack) continue;
        const Vec3 along = glm::cross(offset, toB);
        const float v = glm::dot(direction, along) / area, distance = glm::dot(toC, along) / area;
        // Hits behind the origin don't count, and of two equally near faces the first stays.
        if (v < -kSlack || u + v > 1 + kSlack || distance < 0 || distance >= nearest) continue;
        nearest = distance;
        // `u` and `v` are the weights of b and c, and a has the rest: 0.25 and 0.25 leave it 0.5.
        hit = SurfacePoint{origin + direction * distance,
                           glm::normalize(a.normal * (1 - u - v) + b.normal * u + c.normal * v),
                           a.uv * (1 - u - v) + b.uv * u + c.uv * v};
    }
    return hit;
}

}  // namespace Art
