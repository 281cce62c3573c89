/*
 * Packs vertices into 32 bytes, unpacks them on reading, and keeps indices in 16 bits where they
 * fit. Building and reshaping both go through `Replace`, which checks its input first and then
 * renews vertices, indices, bounds and version together. The version lets a holder of the mesh
 * notice a new shape.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kNormalSteps = 511.0f;  // The largest of 10 signed bits.
constexpr std::uint32_t kNormalBits = 10;
constexpr std::uint32_t kNormalMask = (1u << kNormalBits) - 1;

std::uint32_t PackNormal(const Vec3& normal) {
    std::uint32_t packed = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const long steps = std::lround(std::clamp(normal[axis], -1.0f, 1.0f) * kNormalSteps);
        // The mask cuts off the sign bits that a negative count carries above its field, which
        // would otherwise spill into the later axes: -1 becomes -511, kept as 513.
        packed |= (static_cast<std::uint32_t>(steps) & kNormalMask) << (kNormalBits * axis);
    }
    return packed;
}

Vec3 UnpackNormal(std::uint32_t packed) {
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        // Shifting the field to the top and back copies its sign bit into the rest.
        const auto field = static_cast<std::int32_t>(packed << (32 - kNormalBits * (axis + 1)));
        // Ten bits can also hold -512, which would come out just below -1 without the limit.
        normal[axis] = std::max(static_cast<float>(field >> (32 - kNormalBits)) / kNormalSteps, -1.0f);
    }
    return normal;
}

}  // namespace

PackedVertex PackedVertex::Pack(const Vertex& vertex) {
    const Surface& surface = vertex.surface;
    return {vertex.position, PackNormal(vertex.normal), vertex.uv, Pixel::From(surface.color),
            Pixel::From({surface.gloss, surface.metal, surface.emission, surface.paint})};
}

Vertex PackedVertex::Unpack() const {
    const Color values = surface.ToColor();
    return {position, UnpackNormal(normal), uv, {color.ToColor(), values.r, values.g, values.b, values.a}};
}

Mesh::Mesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    Replace(vertices, indices);
}

MeshPtr Mesh::UnitQuad() {
    static const MeshPtr quad = [] {
        // The corners run clockwise from the bottom left as seen from -z, so triangle 0, 1, 2 has
        // cross((0, 1, 0), (1, 1, 0)) = (0, 0, -1), matching the normals.
        std::vector<Vertex> corners;
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            corners.push_back({Vec3(uv - 0.5f, 0.0f), {0.0f, 0.0f, -1.0f}, uv, {}});
        }
        return std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    }();
    return quad;
}

void Mesh::Replace(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    // Checked before anything is written, so a refused shape leaves the old one and its version in
    // place.
    const auto missing = [count = vertices.size()](std::uint32_t index) { return index >= count; };
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, missing)) {
        throw std::invalid_argument("A mesh's indices must be whole triangles of its own vertices");
    }
    vertices_.resize(vertices.size());
    Bounds bounds;  // A local one stays in registers.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices_[i] = PackedVertex::Pack(vertices[i]);
        bounds.Include(vertices[i].position);
    }
    vertices_.shrink_to_fit();
    // 65536 vertices still fit, as their highest index is 65535; one more needs 32 bits.
    constexpr std::size_t kShortIndexVertices = std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1;
    if (vertices.size() <= kShortIndexVertices) {
        indices_ = std::vector<std::uint16_t>(indices.begin(), indices.end());
    } else {
        indices_ = indices;
    }
    bounds_ = bounds;
    ++version_;
}

std::uint32_t Mesh::IndexAt(std::size_t i) const {
    if (const auto* shortIndices = std::get_if<std::vector<std::uint16_t>>(&indices_)) return (*shortIndices)[i];
    return std::get<std::vector<std::uint32_t>>(indices_)[i];
}

std::size_t Mesh::IndexCount() const {
    return std::visit([](const auto& indices) { return indices.size(); }, indices_);
}

}  // namespace Engine
