/*
 * Renders pictures of cars and parts into textures. The public functions pick an entry from a
 * catalogue, wrap its drawing in a model source that runs later, and pass that to Icon with a
 * camera angle. Icon keeps one texture for each kind and index, and renders only when it has none.
 */
#include "art/cars/car_icons.hpp"

#include <map>

#include "art/cars/body/finishes.hpp"
#include "art/cars/car_model.hpp"
#include "art/cars/part_catalog.hpp"
#include "art/cars/parts/spoilers.hpp"
#include "art/cars/parts/wheels.hpp"
#include "engine/render/model.hpp"

namespace Art {
namespace {

constexpr IVec2 kCarPixels{480, 320};
constexpr IVec2 kPartPixels{192, 192};

TexturePtr Icon(const char* kind, int index, IVec2 pixels, const Portrait& portrait) {
    static std::map<std::pair<std::string, int>, TexturePtr> icons;
    // The key leaves out size and portrait, so one kind and index must always stand for the same
    // picture.
    TexturePtr& icon = icons[{kind, index}];
    if (!icon) icon = Texture::FromPortrait(pixels.x, pixels.y, portrait);
    return icon;
}

ModelSource Drawn(std::function<void(MeshBuilder&)> draw, Material material = {}) {
    // Copies the drawing and the material, since the source outlives this call's arguments.
    return [=] {
        MeshBuilder builder;
        draw(builder);
        return Model{{builder.Build(), MakeMaterial(material)}};
    };
}

void DrawWindow(MeshBuilder& builder, const Color& tint) {
    const Outline pane = RoundCorners({{-1, -0.6f}, {1, -0.6f}, {0.85f, 0.65f}, {-0.25f, 0.65f}}, 0.3f, 4);
    std::vector<Vec3> frame;
    for (const Vec2& corner : pane) frame.emplace_back(corner, 0);
    // Repeats the first point to close the loop of the frame.
    frame.push_back(frame.front());
    builder.Use(Finish::kChrome).Tube(frame, 0.07f);
    // Alpha is forced to 1 so that a see-through tint still shows its colour on the clear ground.
    builder.Use({.color = tint.WithAlpha(1), .gloss = 1, .emission = 0.4f}).Extrude(pane, 0.04f);
    builder.Use({.color = tint.WithAlpha(1).Lighter(0.5f), .emission = 0.8f}).At({0, 0, -0.03f}, Vec3(0), [&] {
        // Both glints lean by 0.55 from bottom to top and so stay parallel: -0.45 to 0.1 here,
        // -0.03 to 0.52 below.
        builder.Polygon({{-0.45f, -0.45f}, {-0.15f, -0.45f}, {0.4f, 0.5f}, {0.1f, 0.5f}});
        builder.Polygon({{-0.03f, -0.45f}, {0.07f, -0.45f}, {0.62f, 0.5f}, {0.52f, 0.5f}});
    });
}

}  // namespace

TexturePtr CarIcon(int id) {
    // BuildCar leaves the meshes unset until a piece is shown, so without LoadCarMeshes the
    // picture would have no car in it.
    const auto build = [id](SceneObject& parent) { LoadCarMeshes(BuildCar(parent, id)); };
    return Icon("car", id, kCarPixels, {.model = ModelBuiltBy(build), .yaw = 130, .pitch = 14});
}

TexturePtr RimIcon(int index) {
    const auto draw = [&rim = CarParts().rims.at(index)](MeshBuilder& builder) { DrawLooseWheel(builder, rim.design); };
    return Icon("rim", index, kPartPixels, {.model = Drawn(draw), .yaw = 164, .pitch = 8});
}

TexturePtr SpoilerIcon(int index) {
    const SpoilerShape shape = SpoilerShapes().at(CarParts().spoilers.at(index).shape);
    const Material painted{.paint = CarParts().paints.front().color};
    return Icon("spoiler", index, kPartPixels, {.model = Drawn(shape, painted), .yaw = 40, .pitch = 22});
}

TexturePtr TintIcon(int index) {
    const auto draw = [tint = CarParts().tints.at(index).color](MeshBuilder& builder) { DrawWindow(builder, tint); };
    return Icon("tint", index, kPartPixels, {.model = Drawn(draw), .yaw = 12, .pitch = 6});
}

TexturePtr CoatingIcon(int index) {
    const auto draw = [](MeshBuilder& builder) { builder.Use(Finish::kPaint).Sphere(Vec3(0), 1, 36); };
    const Material coated{.pattern = CarParts().coatings.at(index).texture};
    return Icon("coating", index, kPartPixels, {.model = Drawn(draw, coated), .yaw = 170, .pitch = 10});
}

}  // namespace Art
