#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/bounds.hpp"

namespace Engine {

/// What a vertex is made of. It travels with the vertex so that a whole prop is one draw call. All from 0 to 1.
struct Surface {
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float gloss = 0.0f;     ///< Strength of the clear coat: 0 chalk, 0.5 plastic, 1 car paint and glass.
    float metal = 0.0f;     ///< 1 mirrors the surroundings in the surface's own colour.
    float emission = 0.0f;  ///< 1 shows the colour as it is, whatever the light.
    float paint = 0.0f;     ///< 1 multiplies the colour by the material's `paint` and `pattern`.
};

struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv{0.0f};  ///< (0, 0) is the texture's bottom left.
    Surface surface{};
};

/// Indexed triangles, shared between every view that shows them. The front of triangle (a, b, c) is the side that
/// cross(b - a, c - a) points to, from which it is seen clockwise.
class Mesh {
public:
    Mesh() = default;
    /// Throws std::invalid_argument unless `indices` are whole triangles of existing vertices.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    /// A white square of side 1 in the xy plane, centred on the origin and facing -z.
    static std::shared_ptr<const Mesh> UnitQuad();

    /// Gives a deforming mesh its next shape.
    void Replace(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    const Bounds& LocalBounds() const { return bounds_; }
    /// Rises with every `Replace`.
    std::uint64_t Version() const { return version_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace Engine
