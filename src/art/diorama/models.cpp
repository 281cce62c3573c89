/*
 * Shapes shared by the models: each adds to the caller's mesh, and all but Arch choose their own
 * surface and leave it in use afterwards.
 */
#include "art/diorama/models.hpp"

namespace Art::DioramaModels {

void Arch(MeshBuilder& mesh, Vec3 foot, Vec2 size) {
    // The height includes the round top, so it must be at least half the width: an arch of 0.4 by
    // 0.7 has the middle of its circle at 0.5.
    const float radius = size.x / 2;
    Outline outline{{-radius, 0}, {radius, 0}};
    for (int step = 0; step <= 8; ++step) outline.push_back(Vec2(0, size.y - radius) + OnCircle(22.5f * step) * radius);
    mesh.At(foot, {}, [&] { mesh.Extrude(outline, 0.1f); });
}

void Pennant(MeshBuilder& mesh, Vec3 foot, float height, Color color) {
    const Vec3 top = foot + kUp * height;
    mesh.Use(Toy(kCream)).Cylinder(foot, top, 0.025f, 0.025f, 6);
    mesh.Use(Toy(color)).At(top, {}, [&] { mesh.Extrude({{0, 0}, {0, -0.28f}, {0.45f, -0.14f}}, 0.03f); });
}

void Gores(MeshBuilder& mesh, const std::vector<Vec2>& profile, int count, Color first, Color second) {
    const int last = static_cast<int>(profile.size()) - 1;
    for (int gore = 0; gore < count; ++gore) {
        mesh.Use(Toy(gore % 2 ? first : second, 0.25f)).Grid(2, last, [&](int column, int row) {
            // Half steps split a gore in two, and its last column falls on the next one's first:
            // with six gores, gore 1 covers 60, 90 and 120 degrees. An even count keeps equal
            // colours apart at the seam.
            const Vec2 out = OnCircle(360.0f * (gore + column / 2.0f) / count);
            const Vec2 along = profile[std::min(row + 1, last)] - profile[std::max(row - 1, 0)];
            const Vec2 point = profile[row];
            return SurfacePoint{{out.x * point.x, point.y, out.y * point.x},
                                {out.x * along.y, -along.x, out.y * along.y}};
        });
    }
}

void Eyes(MeshBuilder& mesh, Vec3 right, float radius) {
    mesh.Use({kInk, 0.8f}).Mirrored([&] { mesh.Sphere(right, radius, 6); });
}

}  // namespace Art::DioramaModels
