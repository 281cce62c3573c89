/*
 * Checks mesh building by volume and area, which `Measure` sums over the triangles of a built
 * mesh. Solids are drawn mirrored, moved and appended, then compared with their exact volume, so
 * that missing or inward faces show as a wrong sum. Cutting is checked by the areas of the piece
 * and of the rest, and by rays through and beside the hole.
 */
#include "art/geometry/mesh_builder.hpp"

#include <gtest/gtest.h>

namespace Art {
namespace {

struct Measures {
    float volume = 0;  ///< Right only for a closed shape whose faces all look outward.
    float area = 0;
};

Measures Measure(const MeshBuilder& builder) {
    const MeshPtr mesh = builder.Build();
    Measures measures;
    for (std::size_t i = 0; i < mesh->Indices().size(); i += 3) {
        const auto corner = [&](int k) { return mesh->Vertices()[mesh->Indices()[i + k]].position; };
        const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // The signed volume of the tetrahedron from the origin to the face. For corners (1,0,0),
        // (0,1,0) and (0,0,1), `facing` is (1,1,1) and the share is 1/6; a face that looks towards
        // the origin subtracts.
        measures.volume += glm::dot(corner(0), facing) / 6;
        measures.area += glm::length(facing) / 2;
    }
    return measures;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardInAnyFrame) {
    const Outline clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // Stops at 352.5 degrees, so that the last point doesn't repeat the first.
    const auto ring = [](float z) { return SamplePath(47, [z](float t) { return Vec3(OnCircle(352.5f * t), z); }); };
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> draw;
        float volume;
    } cases[] = {
        {"box",
         [](auto& b) {
             b.Box({1, 2, 3}, {1, 2, 3});
         },
         6},
        {"rounded box",
         [](auto& b) {
             b.RoundedBox({1, 0, 0}, {1, 2, 3}, 0.05f, 2);
         },
         6},
        {"sphere",
         [](auto& b) {
             b.Sphere({1, 0, 0}, 1, 48);
         },
         kPi * 4 / 3},
        {"capsule",
         [](auto& b) {
             b.Capsule({0, 0, 0}, {0, 0, 2}, 1, 1, 48);
         },
         kPi * 10 / 3},
        {"cone",
         [](auto& b) {
             b.Cylinder({0, 0, 0}, {3, 0, 0}, 1, 0, 48);
         },
         kPi},
        {"torus",
         [](auto& b) {
             b.Torus({0, 1, 0}, 2, 0.5f, 48, 32);
         },
         kPi * kPi},
        {"tube",
         [](auto& b) {
             b.Tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 1.f, 48);
         },
         2 * kPi},
        {"extrusion", [&](auto& b) { b.Extrude(clockwiseEll, 2, 0.02f); }, 6},
        {"loft",
         [&](auto& b) {
             b.Loft({ring(0), ring(1)});
         },
         kPi},
        {"loft backwards",
         [&](auto& b) {
             b.Loft({ring(1), ring(0)});
         },
         kPi},
    };
    for (const auto& shape : cases) {
        MeshBuilder drawn, appended;
        drawn.Mirrored([&] { drawn.At({5, 3, 1}, {20, 30, 40}, [&] { shape.draw(drawn); }); });
        appended.Mirrored([&] { appended.Append(drawn); });
        // Mirroring gives two copies and is done twice, hence the 4. A copy turned inside out
        // would count as negative. The 2% allows for flat facets and rounded edges.
        EXPECT_NEAR(Measure(appended).volume / 4, shape.volume, 0.02f * shape.volume) << shape.name;
    }
}

TEST(MeshBuilder, CuttingDividesFacesWithoutLoss) {
    MeshBuilder wall;
    wall.Sheet(5, 3, [](float u, float v) { return Vec3(4 * u - 2, 4 * v - 2, 0); });
    const Outline diamond{{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    EXPECT_EQ(wall.Copy(Stencil::Through(Frame({0, 0, 1}), diamond, 0.5f)).TriangleCount(), 0);

    const MeshBuilder window = wall.Cut(Stencil::Through(Frame(Vec3(0)), diamond, 0.5f));
    // The sheet is 4 by 4, so 16 in area, and the diamond takes 2 of it.
    EXPECT_NEAR(Measure(window).area, 2, 1e-3f);
    EXPECT_NEAR(Measure(wall).area, 14, 1e-3f);
    // Inside the diamond, as 0.2 + 0.1 is less than 1; the next ray, at 1.5 + 0.1, is outside.
    EXPECT_FALSE(wall.Probe({0.2f, 0.1f, -3}, {0, 0, 1}));
    EXPECT_NEAR(wall.Probe({1.5f, 0.1f, -3}, {0, 0, 1}).value().normal.z, -1, 1e-4f);
}

}  // namespace
}  // namespace Art
