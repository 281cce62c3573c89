/*
 * Checks that packing loses no more than it may: normals go to 10 bits an axis, surface values to
 * 255 steps and indices to 16 bits where they fit, while positions and uv stay exact. The tests
 * pack and unpack single vertices, or build whole meshes and read back their indices, bounds and
 * version.
 */
#include "engine/render/mesh.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// A mesh of `count` vertices in a row, with one triangle through the last ones.
Mesh Row(std::size_t count) {
    std::vector<Vertex> vertices(count);
    for (std::size_t i = 0; i < count; ++i) vertices[i].position = {static_cast<float>(i), 0, 0};
    // The count must be 2 or more: with 1, last - 1 would wrap round to 0xffffffff.
    const auto last = static_cast<std::uint32_t>(count - 1);
    return Mesh(vertices, {0, last - 1, last});
}

TEST(Mesh, KeepsNormalsOfEveryDirectionToAThousandth) {
    std::vector<Vec3> normals = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float z : {-0.2f, 1.0f}) normals.push_back(glm::normalize(Vec3(x, y, z)));
        }
    }
    for (const Vec3& normal : normals) {
        const Vertex back = PackedVertex::Pack({.normal = normal}).Unpack();
        // Rounding to the nearest step of 1/511 errs by at most 1/1022, about 0.00098, just under
        // the limit.
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(back.normal[axis], normal[axis], 1e-3f) << axis;
        EXPECT_EQ(PackedVertex::Pack(back).normal, PackedVertex::Pack({.normal = normal}).normal) << "stable";
    }
    // The graphics device reads x from the lowest 10 bits, then y and z, each as a signed multiple of 1/511.
    EXPECT_EQ(PackedVertex::Pack({.normal = {1, 0, 0}}).normal, 511u);
    // In 10 bits -511 is 1024 - 511 = 513, or 0x201, here moved up to the place of y.
    EXPECT_EQ(PackedVertex::Pack({.normal = {0, -1, 0}}).normal, 0x201u << 10);
    // Not held, it would be 1022, which reads as -2 in 10 signed bits.
    EXPECT_EQ(PackedVertex::Pack({.normal = {0, 0, 2}}).normal, 511u << 20) << "held to 1";
}

TEST(Mesh, RoundsColourAndSurfaceToTheNearest255thAndKeepsPositionAndUv) {
    struct Case {
        float value;
        float kept;
    };
    // 0.5 * 255 = 127.5 goes up to 128, and 0.998 * 255 = 254.49 goes down to 254.
    const Case cases[] = {
        {0, 0},    {1, 1},    {0.5f, 128 / 255.0f}, {0.2f, 51 / 255.0f}, {0.998f, 254 / 255.0f}, {0.001f, 0},
        {1.5f, 1}, {-0.2f, 0}};
    for (const auto [value, kept] : cases) {
        // Green stays 0 and alpha 1, so that a mix-up of channels would show.
        const Vertex vertex{
            {1.1f, -2.3f, 1e4f}, {0, 1, 0}, {37.25f, -0.1f}, {{value, 0, value, 1}, value, value, value, value}};
        const Vertex back = PackedVertex::Pack(vertex).Unpack();
        const Surface& surface = back.surface;
        for (const float channel :
             {surface.color.r, surface.color.b, surface.gloss, surface.metal, surface.emission, surface.paint}) {
            EXPECT_FLOAT_EQ(channel, kept) << value;
        }
        EXPECT_EQ(surface.color.g, 0);
        EXPECT_EQ(surface.color.a, 1);
        EXPECT_EQ(back.position, vertex.position);
        EXPECT_EQ(back.uv, vertex.uv) << "a repeating texture runs far past 1";
    }
}

TEST(Mesh, KeepsIndicesIn16BitsOnlyWhileTheyCanCountEveryVertex) {
    // The highest index is 65535, the last that 16 bits can hold; one more vertex forces 32.
    const Mesh most = Row(65536);
    EXPECT_TRUE(std::holds_alternative<std::vector<std::uint16_t>>(most.StoredIndices()));
    EXPECT_EQ(most.IndexAt(2), 65535u);

    const Mesh more = Row(65537);
    EXPECT_TRUE(std::holds_alternative<std::vector<std::uint32_t>>(more.StoredIndices()));
    EXPECT_EQ(more.IndexAt(2), 65536u);
    EXPECT_EQ(more.TriangleCount(), 1);
    EXPECT_EQ(more.Vertices()[more.IndexAt(2)].position.x, 65536.0f);
    EXPECT_EQ(more.LocalBounds().max, Vec3(65536, 0, 0));
}

TEST(Mesh, RefusesIndicesThatAreNotWholeTrianglesOfItsVerticesAndStaysAsItWas) {
    const std::vector<Vertex> three(3);
    // Too few, too many, one past the end, the largest value, and 65536, which would turn into a
    // valid 0 if it were cut to 16 bits before the check.
    const std::vector<std::uint32_t> bad[] = {{0, 1}, {0, 1, 2, 0}, {0, 1, 3}, {0, 1, 0xffffffff}, {65536, 0, 1}};
    Mesh mesh(three, {0, 1, 2});
    for (const auto& indices : bad) {
        EXPECT_THROW(Mesh(three, indices), std::invalid_argument) << indices.size();
        EXPECT_THROW(mesh.Replace(three, indices), std::invalid_argument);
    }
    // A refused Replace must not count as a new version.
    EXPECT_EQ(mesh.Version(), 1u);
    EXPECT_EQ(mesh.IndexAt(2), 2u);
}

TEST(Mesh, BoundsAreThoseOfTheExactPositions) {
    std::vector<Vertex> vertices(3);
    vertices[0].position = {0.1f, -3.3f, 7.77f};
    vertices[1].position = {-0.0001f, 2.2f, 7.7701f};
    vertices[2].position = {5, 0, -1e-6f};
    const Mesh mesh(vertices, {0, 1, 2});
    // The three coordinates of this corner come from three different vertices, and are compared
    // without tolerance.
    EXPECT_EQ(mesh.LocalBounds().min, Vec3(-0.0001f, -3.3f, -1e-6f));
    EXPECT_EQ(mesh.LocalBounds().max, Vec3(5, 2.2f, 7.7701f));
}

}  // namespace
}  // namespace Engine
