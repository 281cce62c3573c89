/*
 * Shows the renderer's surface and material settings on a ball above a floor, one combination to a
 * cell. `Ball` writes the surface into each vertex of a generated sphere, while `OnFloor` returns
 * a build function that adds the floor, the ball with its material and a shadow. The family passes
 * these functions to the sheet, or calls one itself to add more to the same stage.
 */
#include "engine/render/blob_shadow.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/model.hpp"
#include "gallery/gallery.hpp"

namespace Gallery {
namespace {

constexpr Color kRed = Color::Hex(0xe8283c);

MeshPtr Ball(const Surface& surface) {
    constexpr std::uint32_t kSteps = 32;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Both loops include their end, giving 33 by 33 vertices: the seam and the poles are repeated
    // so that uv can run from 0 to 1 without a jump.
    for (std::uint32_t row = 0; row <= kSteps; ++row) {
        for (std::uint32_t column = 0; column <= kSteps; ++column) {
            const Vec2 uv = Vec2(column, row) / float{kSteps};
            const Vec3 normal = FromEuler({90 - 180 * uv.y, -360 * uv.x, 0}) * kForward;
            // On a unit sphere the normal is also the position; adding `kUp` lifts the ball so
            // that it rests on the floor at height 0.
            vertices.push_back({normal + kUp, normal, uv, surface});
            // Vertices lie row by row, 33 to a row: row 1, column 2 is vertex 35, and its
            // neighbour in the next row is 68.
            const std::uint32_t corner = row * (kSteps + 1) + column;
            const std::uint32_t above = corner + kSteps + 1;
            if (row < kSteps && column < kSteps)
                indices.insert(indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
    return std::make_shared<Mesh>(vertices, indices);
}

Sheet::Build OnFloor(const Surface& surface, const Material& material = {}) {
    // Captures copies, because the function is called after the arguments of `OnFloor` are gone.
    return [=](SceneObject& stage) {
        AddMeshView(stage, "Floor", Mesh::UnitQuad(), MakeMaterial({.color = Color::Hex(0x9aa4bc)}))
            ->Object()
            .SetLocalEuler({90, 0, 0})
            .SetLocalScale(3.6f);
        AddMeshView(stage, "Ball", Ball(surface), MakeMaterial(material));
        // Matches the ball's diameter of 2.
        stage.Add<BlobShadow>().size = Vec2(2);
    };
}

const Family kMaterials("materials", "What the renderer can do with a surface", [] {
    // Two by two squares, white where both coordinates fall in the same half. Repeating lets the
    // scales below tile them.
    const TexturePtr checks = Texture::FromImage(
        Image::Generate(64, 64, [](Vec2 uv) { return (uv.x < 0.5f) == (uv.y < 0.5f) ? kWhite : kRed; }),
        {.repeat = true});

    Sheet sheet("materials", {.columns = 4, .cellWidth = 300, .cellHeight = 240});
    sheet.Add("matt", OnFloor({kRed}));
    sheet.Add("clear coat", OnFloor({kRed, 1}));
    sheet.Add("gold", OnFloor({Color::Hex(0xffc828), 1, 1}));
    sheet.Add("chrome", OnFloor({Color::Hex(0xe6ebf5), 1, 1}));
    sheet.Add("glass", OnFloor({Color::Hex(0x3080c0, 0.4f), 1}, {.blend = Blend::Transparent}));
    sheet.Add("additive", OnFloor({Color::Hex(0x603010)}, {.shading = Shading::Unlit, .blend = Blend::Additive}));
    sheet.Add("texture", OnFloor({}, {.texture = checks, .textureScale = {6, 3}}));
    sheet.Add("pattern", OnFloor({.gloss = 1, .paint = 1}, {.pattern = checks, .patternScale = 2}));
    sheet.Add("half built", OnFloor({kRed, 0.5f}, {.fillAmount = 0.5f}));
    sheet.Add("not begun", OnFloor({kRed, 0.5f}, {.fillAmount = 0.0f}));
    sheet.Add("point light", [](SceneObject& stage) {
        // Runs the returned function at once on this stage, then adds the lamp beside the ball.
        OnFloor({Color::Hex(0x8088a0)})(stage);
        Light& light = stage.AddChild("Lamp", {0.5f, 0.6f, 1.6f}).Add<Light>();
        light.kind = Light::Kind::Point;
        light.color = Color::Hex(0xff9020);
        light.intensity = 4;
    });
    // Uses the overload for textures; 256 by 200 fits into the cell of 300 by 240 and is not
    // shrunk.
    sheet.Add("portrait", Texture::FromPortrait(256, 200, {.model = ModelBuiltBy(OnFloor({kRed, 1}))}));
    sheet.Save();
});

}  // namespace
}  // namespace Gallery
