/*
 * Collects triangles from simple shapes into one list of vertices and indices. Shapes describe
 * points in the current frame, and `AddVertex` moves them out of it and stamps them with the
 * current surface, so a later change of either doesn't touch what is already there. `AddFace`
 * settles which way a new triangle faces. The editing methods work on everything collected so far,
 * and `Build` makes a mesh of it.
 */
#include "art/geometry/mesh_builder.hpp"

#include <array>
#include <map>

namespace Art {
namespace {

Vec3 UnitOrUp(Vec3 direction) {
    const float length = glm::length(direction);
    // A direction without length becomes up, where dividing would give NaN.
    return length > 1e-20f ? direction / length : Vec3(0, 1, 0);
}

}  // namespace

Mat4 Frame(Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    return ComposeMatrix(position, FromEuler(eulerAngles), scale);
}

Mat4 FrameAlong(Vec3 position, Vec3 direction) {
    const Vec3 y = UnitOrUp(direction);
    // The cross product needs a second axis that isn't parallel to `y`, hence the change when `y`
    // comes near z. Up gives the identity, and z still keeps x at (1, 0, 0).
    const Vec3 x = glm::normalize(glm::cross(y, std::abs(y.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, -1, 0)));
    return {Vec4(x, 0), Vec4(y, 0), Vec4(glm::cross(x, y), 0), Vec4(position, 1)};
}

MeshBuilder& MeshBuilder::Use(const Surface& surface) {
    surface_ = surface;
    return *this;
}

MeshBuilder& MeshBuilder::Within(const Mat4& frame, const Shapes& shapes) {
    // Frames nest: the inner one applies first, and the outer one is put back afterwards. The
    // surface isn't, so a `Use` inside `shapes` lasts beyond it.
    const Mat4 outer = frame_;
    SetFrame(outer * frame);
    shapes();
    SetFrame(outer);
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 eulerAngles, const Shapes& shapes) {
    return Within(Frame(position, eulerAngles), shapes);
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 eulerAngles, Vec3 scale, const Shapes& shapes) {
    return Within(Frame(position, eulerAngles, scale), shapes);
}

MeshBuilder& MeshBuilder::Mirrored(const Shapes& shapes) {
    // `shapes` may change the surface, and the second run has to start with the same one. Since it
    // really runs twice, anything it counts or draws at random goes on in the second run.
    const Surface surface = surface_;
    shapes();
    return Use(surface).At(Vec3(0), Vec3(0), {-1, 1, 1}, shapes);
}

MeshBuilder& MeshBuilder::Around(Vec3 axis, int count, const Shapes& shapes) {
    const Surface surface = surface_;
    // The first copy isn't turned: a count of 4 gives 0, 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i) Use(surface).Within(glm::mat4_cast(AroundAxis(axis, 360.f * i / count)), shapes);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 centre, Vec3 right, Vec3 up) {
    return Grid(1, 1, [&](int column, int row) {
        // `right` and `up` are whole edges, reaching half their length to each side of the centre.
        // With +x and +y the quad faces -z.
        return SurfacePoint{centre + right * (column - 0.5f) + up * (row - 0.5f), glm::cross(up, right),
                            Vec2(column, row)};
    });
}

MeshBuilder& MeshBuilder::Polygon(const Outline& outline) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    // Lies in the plane z = 0 and faces -z, with the corner's own position as its uv.
    for (const Vec2& corner : outline) AddVertex({{corner, 0}, {0, 0, -1}, corner});
    const std::vector<int> corners = Triangulate(outline);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        AddFace(first + corners[i], first + corners[i + 1], first + corners[i + 2]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Sheet(int columns, int rows, const std::function<Vec3(float, float)>& point) {
    constexpr float kStep = 0.002f;
    return Grid(columns, rows, [&](int column, int row) {
        const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
        // Slopes are taken just inside the edges, where a sheet that closes to a point still has some.
        const float u = std::clamp(uv.x, kStep, 1 - kStep), v = std::clamp(uv.y, kStep, 1 - kStep);
        // Differences across a small step stand in for the slopes, so `point` is called five times
        // for each corner and must give the same answer each time.
        const Vec3 right = point(u + kStep, v) - point(u - kStep, v);
        const Vec3 up = point(u, v + kStep) - point(u, v - kStep);
        return SurfacePoint{point(uv.x, uv.y), glm::cross(up, right), uv};
    });
}

MeshBuilder& MeshBuilder::Grid(int columns, int rows, const std::function<SurfacePoint(int, int)>& corner) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (int column = 0; column <= columns; ++column) {
        for (int row = 0; row <= rows; ++row) AddVertex(corner(column, row));
    }
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Vertices are stored column by column, `rows` + 1 in each. With 3 rows, column 1 row
            // 2 is `first` + 6 and its neighbour in the next column `first` + 10.
            const std::uint32_t here = first + column * (rows + 1) + row, beside = here + rows + 1;
            AddFace(here, beside, here + 1);
            AddFace(here + 1, beside, beside + 1);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c) {
    const std::uint32_t first = AddVertex(a);
    AddVertex(b);
    AddVertex(c);
    AddFace(first, first + 1, first + 2);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshBuilder& other) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    // Vertices bring their own surface; the current one isn't applied.
    for (Vertex vertex : other.vertices_) {
        vertex.position = frame_ * Vec4(vertex.position, 1);
        vertex.normal = UnitOrUp(normalFrame_ * vertex.normal);
        vertices_.push_back(vertex);
    }
    // A mirroring frame reverses the winding. These indices bypass `AddFace`, so the corners are
    // taken as 0, 2, 1 instead.
    const int flip = glm::determinant(normalFrame_) < 0 ? 1 : 0;
    for (std::size_t i = 0; i < other.indices_.size(); i += 3) {
        for (const int corner : {0, 1 + flip, 2 - flip}) indices_.push_back(first + other.indices_[i + corner]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    MeshBuilder other;
    for (const Vertex& vertex : mesh.Vertices()) other.vertices_.push_back(vertex);
    for (const std::uint32_t index : mesh.Indices()) other.indices_.push_back(index);
    return Append(other);
}

MeshBuilder& MeshBuilder::EditVertices(const std::function<void(Vertex&)>& edit) {
    for (Vertex& vertex : vertices_) edit(vertex);
    return *this;
}

MeshBuilder& MeshBuilder::Lift(float distance) {
    // Vertices that share a place but not a normal move apart, which opens a gap along hard edges.
    return EditVertices([=](Vertex& vertex) { vertex.position += vertex.normal * distance; });
}

MeshBuilder& MeshBuilder::Resurface(const Surface& surface) {
    return EditVertices([&](Vertex& vertex) { vertex.surface = surface; });
}

MeshBuilder& MeshBuilder::TurnInsideOut() {
    // Winding and normals have to change together, or the faces would disagree with their shading.
    for (std::size_t i = 0; i < indices_.size(); i += 3) std::swap(indices_[i + 1], indices_[i + 2]);
    return EditVertices([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

MeshPtr MeshBuilder::Build() const { return std::make_shared<Mesh>(vertices_, indices_); }

void MeshBuilder::SetFrame(const Mat4& frame) {
    frame_ = frame;
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling: a
    // scale of (2, 1, 1) takes (1, 1, 0) to (0.5, 1, 0). A scale of 0 has no inverse.
    normalFrame_ = glm::transpose(glm::inverse(glm::mat3(frame)));
}

std::uint32_t MeshBuilder::AddVertex(const SurfacePoint& point) {
    Surface surface = surface_;
    surface.color = surface.color * point.tint;
    vertices_.push_back({frame_ * Vec4(point.position, 1), UnitOrUp(normalFrame_ * point.normal), point.uv, surface});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex &first = vertices_[a], &second = vertices_[b], &third = vertices_[c];
    const Vec3 facing = glm::cross(second.position - first.position, third.position - first.position);
    // Drops triangles with practically no area, such as those where a sheet closes to a point.
    if (glm::dot(facing, facing) < 1e-17f) return;
    // The winding follows the normals, so callers may name the corners in either order, and
    // mirrored frames need no special care.
    if (glm::dot(facing, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

}  // namespace Art
