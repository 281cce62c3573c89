#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "art/geometry/curves.hpp"
#include "art/prelude.hpp"
#include "engine/render/mesh.hpp"

namespace Art {

/// Short for `Color::Hex`, since a model names dozens of colours.
constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) { return Color::Hex(rgb, alpha); }

/// A corner of a face, in the builder's current frame.
struct SurfacePoint {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};  ///< Of any length.
    Vec2 uv{0};
    Color tint{1, 1, 1, 1};  ///< Multiplies the surface's colour: baked shade, gradients, fades.
};

/// A part of a mesh, picked as with a biscuit cutter. `project` takes each vertex to a space in which the part lies
/// inside `outline` (convex) in x and y, and between -1 and 1 in z.
struct Stencil {
    Outline outline;
    std::function<Vec3(const Vertex&)> project;

    /// Looks along the z axis of `frame`, and reaches `depth` to either side of its origin.
    static Stencil Through(const Mat4& frame, Outline outline, float depth);
};

/// Gathers shapes into one mesh. Every shape takes the current surface and is placed in the current frame.
/// Faces are wound to agree with their normals, so mirrored frames need no care. Sizes are full extents, angles
/// degrees.
///
///     MeshBuilder lamp;
///     lamp.Use({Rgb(0x30343c), 0.5f}).Cylinder({0, 0, 0}, {0, 3, 0}, 0.08f, 0.05f);
///     lamp.Mirrored([&] { lamp.Use({.color = Rgb(0xfff2c0), .emission = 1}).Sphere({0.4f, 3, 0}, 0.2f); });
///     return lamp.Build();
class MeshBuilder {
public:
    using Shapes = std::function<void()>;

    MeshBuilder& Use(const Surface& surface);

    /// @name Frames: each runs `shapes` in a frame nested in the current one.
    /// @{
    MeshBuilder& Within(const Mat4& frame, const Shapes& shapes);
    MeshBuilder& At(Vec3 position, Vec3 eulerAngles, const Shapes& shapes);
    MeshBuilder& At(Vec3 position, Vec3 eulerAngles, Vec3 scale, const Shapes& shapes);
    /// Twice: as given, and reflected in x.
    MeshBuilder& Mirrored(const Shapes& shapes);
    /// `count` times, evenly turned about `axis`.
    MeshBuilder& Around(Vec3 axis, int count, const Shapes& shapes);
    /// @}

    /// @name Solids
    /// @{
    MeshBuilder& Box(Vec3 centre, Vec3 size);
    /// `steps` facets take each face halfway round an edge: 1 costs 108 triangles, 2 costs 300.
    MeshBuilder& RoundedBox(Vec3 centre, Vec3 size, float radius, int steps = 1);
    MeshBuilder& Sphere(Vec3 centre, float radius, int sides = 12);
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, int sides = 12);
    /// Between an ellipsoid (`roundness` 1) and a box (near 0).
    MeshBuilder& Pebble(Vec3 centre, Vec3 radii, float roundness, int sides = 12);
    /// The hull of two spheres.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 10);
    /// With flat caps; a radius of 0 makes a cone.
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12);
    /// A ring lying in the xz plane.
    MeshBuilder& Torus(Vec3 centre, float radius, float thicknessRadius, int segments = 24, int sides = 8);
    /// Turns a profile of (radius, height) about the y axis. The outside is on the right of one who walks the profile,
    /// so a vase runs from bottom to top. Give a point twice for a crease.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides = 20);
    /// A pipe through the points, with capped ends; it is a loop when the last point is the first.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 8);
    /// The same, with the radius as a function of 0 to 1 along the points.
    MeshBuilder& Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radius, int sides = 8);
    /// A simple outline in the xy plane (concave or not, either way round) as a slab from z = -depth/2 to depth/2.
    MeshBuilder& Extrude(const Outline& outline, float depth, float bevel = 0);
    /// A smooth skin over rings of equally many points, capped at both ends.
    MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& rings);
    /// @}

    /// @name One-sided faces
    /// @{
    /// A rectangle that faces cross(up, right): towards -z when `right` is +x and `up` is +y, towards +y when `up` is
    /// +z. Its uv runs from 0 to 1 along both.
    MeshBuilder& Quad(Vec3 centre, Vec3 right, Vec3 up);
    /// A flat outline in the xy plane, facing -z. Its uv is its xy.
    MeshBuilder& Polygon(const Outline& outline);
    /// The surface `point(u, v)` over 0 to 1. It faces one who sees u run right and v run up.
    MeshBuilder& Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& point);
    /// A grid of `columns` x `rows` cells whose corners the caller gives in full.
    MeshBuilder& Grid(int columns, int rows, const std::function<SurfacePoint(int column, int row)>& corner);
    MeshBuilder& Triangle(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c);
    /// @}

    /// Copies another builder's shapes, with their own surfaces, into the current frame.
    MeshBuilder& Append(const MeshBuilder& other);
    MeshBuilder& Append(const Mesh& mesh);
    /// Edits every vertex so far, in the mesh's own space: for bends, gradients and projected uv.
    MeshBuilder& EditVertices(const std::function<void(Vertex&)>& edit);

    /// @name Working on the faces so far, in the mesh's own space
    /// @{
    /// The faces inside the stencil, trimmed to it. Lifted and given another surface, they make a sticker that follows
    /// every curve.
    MeshBuilder Copy(const Stencil& stencil) const;
    /// The same, leaving a hole.
    MeshBuilder Cut(const Stencil& stencil);
    /// Moves the vertices along their normals.
    MeshBuilder& Lift(float distance);
    MeshBuilder& Resurface(const Surface& surface);
    MeshBuilder& TurnInsideOut();
    /// Where a ray first meets a face.
    std::optional<SurfacePoint> Probe(Vec3 origin, Vec3 direction) const;
    /// @}

    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    MeshPtr Build() const;

private:
    MeshBuilder Split(const Stencil& stencil, MeshBuilder* outside) const;
    void SetFrame(const Mat4& frame);
    std::uint32_t AddVertex(const SurfacePoint& point);
    void AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddCap(const std::vector<Vec3>& ring, Vec3 normal);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Surface surface_;
    Mat4 frame_{1};
    Mat3 normalFrame_{1};
};

/// The frame of something at `position`, turned by Euler angles as a scene object is.
Mat4 Frame(Vec3 position, Vec3 eulerAngles = Vec3(0), Vec3 scale = Vec3(1));

/// A frame at `position` whose y axis runs along `direction`: aims lathes and rings.
Mat4 FrameAlong(Vec3 position, Vec3 direction);

}  // namespace Art
