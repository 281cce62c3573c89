/*
 * Turns drawings into scene objects and holds the shapes and materials that the showroom's pieces
 * share. A piece starts without a mesh and fetches it from the cache when first shown, so building
 * the hall stays cheap.
 */
#include "art/showroom/fittings.hpp"

#include "art/geometry/mesh_cache.hpp"
#include "art/geometry/preparation.hpp"
#include "art/world/props.hpp"
#include "engine/scene/when_first_shown.hpp"

namespace Art::Hall {

// The cache key holds only the name, so pieces of one name must have the same drawing. What
// differs between them, such as the accent, belongs in `material`.
MeshView& AddPiece(SceneObject& parent, const std::string& name, Drawing draw, const Material& material) {
    MeshView& view = *AddMeshView(parent, name, nullptr, MakeMaterial(material));
    const auto mesh = [key = "showroom/" + name, draw = std::move(draw)] { return CachedMesh(key, draw); };
    PrepareWhenFirstShown(view.Object(), mesh);
    // The action holds a reference to the view, and sits on that view's own object.
    view.Object().Add<WhenFirstShown>().action = [&view, mesh] { view.mesh = mesh(); };
    return view;
}

MeshView& AddShadowlessPiece(SceneObject& parent, const std::string& name, Drawing draw, const Material& material) {
    MeshView& view = AddPiece(parent, name, std::move(draw), material);
    view.castsShadow = false;
    return view;
}

Material GhostMaterial() { return {.fillAmount = 0, .ghostColor = Rgb(0x5f86d6, 0.7f)}; }

Material GlowMaterial(Color color) {
    return {.shading = Shading::Unlit, .blend = Blend::Transparent, .color = color, .twoSided = true, .order = -1};
}

// An inner radius of 0 gives a full disc. The vertices are white, so the material's colour sets
// the hue.
void DrawFadingRing(MeshBuilder& mesh, float y, float innerRadius, float outerRadius, float innerAlpha,
                    float outerAlpha) {
    constexpr int kSides = 32;
    mesh.Grid(kSides, 1, [&](int side, int outer) {
        const Vec2 point = OnCircle(360.f * side / kSides) * (outer ? outerRadius : innerRadius);
        return SurfacePoint{.position = {point.x, y, point.y},
                            .tint = kWhite.WithAlpha(outer ? outerAlpha : innerAlpha)};
    });
}

void DrawDisc(MeshBuilder& mesh, float radius, float height, int sides) {
    // A rug's 0.05 gets an edge of 0.02; from a height of 0.2 on, the edge stays at 0.08.
    const float edge = std::min(height * 0.4f, 0.08f);
    mesh.Lathe({{radius, 0}, {radius, height - edge}, {radius - edge, height}, {radius - edge, height}, {0, height}},
               sides);
}

// The name must be one that FindSceneryProp knows, as its result is used at once.
void DrawProp(MeshBuilder& mesh, std::string_view name, Color color, Vec3 position, float scale, float yaw) {
    mesh.At(position, {0, yaw, 0}, Vec3(scale), [&] { FindSceneryProp(name)->draw(mesh, color, false); });
}

void DrawPottedPlant(MeshBuilder& mesh, Vec3 position, float scale) {
    mesh.At(position, Vec3(0), Vec3(scale), [&] {
        mesh.Use(kWhiteGloss).Cylinder({0, 0, 0}, {0, 0.7f, 0}, 0.32f, 0.46f, 10);
        mesh.Use({Rgb(0x3fc257), 0.3f}).Sphere({0, 1.15f, 0}, 0.6f, 9);
        mesh.Use({Rgb(0x6fdc62), 0.3f}).Sphere({0, 1.85f, 0}, 0.4f, 8);
    });
}

}  // namespace Art::Hall
