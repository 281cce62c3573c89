#include "engine/render/mesh.hpp"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    Replace(std::move(vertices), std::move(indices));
}

MeshPtr Mesh::UnitQuad() {
    static const MeshPtr quad = [] {
        std::vector<Vertex> corners;
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            corners.push_back({Vec3(uv - 0.5f, 0.0f), {0.0f, 0.0f, -1.0f}, uv, {}});
        }
        return std::make_shared<Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    }();
    return quad;
}

void Mesh::Replace(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    const auto missing = [count = vertices.size()](std::uint32_t index) { return index >= count; };
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, missing)) {
        throw std::invalid_argument("A mesh's indices must be whole triangles of its own vertices");
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    Bounds bounds;  // A local one stays in registers.
    for (const Vertex& vertex : vertices_) bounds.Include(vertex.position);
    bounds_ = bounds;
    ++version_;
}

}  // namespace Engine
