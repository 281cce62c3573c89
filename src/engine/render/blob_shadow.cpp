/*
 * Draws a soft patch as one textured card in its object's x and z plane. Both shapes share one
 * generated texture, so they differ only in texture coordinates, not in draw style.
 */
#include "engine/render/blob_shadow.hpp"

#include "engine/scene/scene_object.hpp"

namespace Engine {
namespace {

/// Under every other see-through thing.
constexpr int kDrawOrder = -100;
constexpr Color kShade{0.02f, 0.02f, 0.1f, 1.0f};

/// The rectangular blob on the left half, the round one on the right.
const TexturePtr& Blobs() {
    static const TexturePtr blobs = Texture::FromImage(Image::Generate(128, 64, [](Vec2 uv) {
        const float core = uv.x < 0.5f ? 0.45f : 0.0f;
        // Zero at the half's centre, 1 at its edges. There the rectangle's distance is 0.55 /
        // 0.52, past 1, so alpha runs out before the halves meet.
        const Vec2 point = glm::abs(Vec2(glm::fract(uv.x * 2.0f), uv.y) * 2.0f - 1.0f);
        const float distance = glm::length(glm::max(point - core, 0.0f)) / (0.97f - core);
        return kWhite.WithAlpha(1.0f - glm::smoothstep(0.15f, 1.0f, distance));
    }));
    return blobs;
}

}  // namespace

DrawPlacement BlobShadow::Placement() const {
    const Vec3 reach(size.x * 0.5f, 0.0f, size.y * 0.5f);
    return {.space = DrawSpace::World,
            .order = kDrawOrder,
            .bounds = Bounds{centre - reach, centre + reach}.Transformed(Object().WorldMatrix())};
}

void BlobShadow::Draw(DrawList& list, const DrawView&) {
    const Mat4& world = Object().WorldMatrix();
    // The matrix columns carry the object's scale, so the patch grows with it.
    list.AddCard({.texture = Blobs()}, Object().ToWorld(centre), Vec3(world[0]) * (size.x * 0.5f),
                 Vec3(world[2]) * (size.y * 0.5f), kShade.WithAlpha(opacity), {round ? 0.5f : 0.0f, 0.0f, 0.5f, 1.0f});
}

}  // namespace Engine
