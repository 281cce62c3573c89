#pragma once

#include <cstdint>
#include <memory>
#include <ranges>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/bounds.hpp"
#include "engine/render/image.hpp"

namespace Engine {

/// What a vertex is made of. It travels with the vertex so that a whole prop is one draw call. All from 0 to 1.
struct Surface {
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float gloss = 0.0f;     ///< Strength of the clear coat: 0 chalk, 0.5 plastic, 1 car paint and glass.
    float metal = 0.0f;     ///< 1 mirrors the surroundings in the surface's own colour.
    float emission = 0.0f;  ///< 1 shows the colour as it is, whatever the light.
    float paint = 0.0f;     ///< 1 multiplies the colour by the material's `paint` and `pattern`.
};

/// A vertex as it is made and read.
struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv{0.0f};  ///< (0, 0) is the texture's bottom left.
    Surface surface{};
};

/// A vertex as a mesh keeps it, in a third of the room, and as the graphics device reads it. Position and uv stay
/// exact; the normal keeps about three digits, and the colour and surface values are rounded to 1/255.
struct PackedVertex {
    Vec3 position{0.0f};
    /// x, y and z in 10 bits each from the lowest, as signed multiples of 1/511; the top two bits are 0.
    std::uint32_t normal = 0;
    Vec2 uv{0.0f};
    Pixel color;
    Pixel surface;  ///< Gloss, metal, emission and paint, in that order.

    static PackedVertex Pack(const Vertex& vertex);
    Vertex Unpack() const;
};
static_assert(sizeof(PackedVertex) == 32);

/// Indexed triangles, shared between every view that shows them. The front of triangle (a, b, c) is the side that
/// cross(b - a, c - a) points to, from which it is seen clockwise.
class Mesh {
public:
    /// 16 bits each while there are few enough vertices for them to count, else 32.
    using IndexStore = std::variant<std::vector<std::uint16_t>, std::vector<std::uint32_t>>;

    Mesh() = default;
    /// Throws std::invalid_argument unless `indices` are whole triangles of existing vertices.
    Mesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

    /// A white square of side 1 in the xy plane, centred on the origin and facing -z.
    static std::shared_ptr<const Mesh> UnitQuad();

    /// Gives a deforming mesh its next shape.
    void Replace(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

    /// Each `Vertex` is unpacked as it is read.
    auto Vertices() const { return std::views::transform(vertices_, &PackedVertex::Unpack); }
    auto Indices() const {
        return std::views::iota(std::size_t{0}, IndexCount()) |
               std::views::transform([this](std::size_t i) { return IndexAt(i); });
    }
    std::uint32_t IndexAt(std::size_t i) const;
    std::size_t IndexCount() const;
    int TriangleCount() const { return static_cast<int>(IndexCount() / 3); }

    /// As they are kept.
    std::span<const PackedVertex> PackedVertices() const { return vertices_; }
    const IndexStore& StoredIndices() const { return indices_; }

    const Bounds& LocalBounds() const { return bounds_; }
    /// Rises with every `Replace`.
    std::uint64_t Version() const { return version_; }

private:
    std::vector<PackedVertex> vertices_;
    IndexStore indices_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace Engine
