/*
 * Paints particle textures from formulas. Each shape function maps a point to a colour by way of
 * its distance to the shape's edge, `Grey` turns that distance into a soft alpha, and `Paint` runs
 * the function over the image.
 */
#include "art/effects/particle_pictures.hpp"

#include <array>

#include "art/geometry/curves.hpp"

namespace Art {
namespace {

constexpr int kSize = 64;

/// `distance` is to the shape's edge, negative inside, in half widths of the picture.
Color Grey(float shade, float distance, float softness = 0.035f) {
    // Alpha is 1 from `softness` inside the edge, a half on it and 0 from `softness` outside.
    return {shade, shade, shade, 1 - glm::smoothstep(-softness, softness, distance)};
}

Color Star(Vec2 point) {
    // Folds the five tips onto one: the angle to the nearest tip, from 0 to 36. A point 100
    // degrees from the top is 28 from the tip at 72.
    const float fromTip = std::abs(Wrap(Degrees(std::atan2(point.x, point.y)) + 36, 72) - 36);
    const Vec2 folded = OnCircle(fromTip) * glm::length(point);
    // After the fold a single straight edge is left, from the tip at 0.95 to a notch about 0.48
    // from the middle.
    return Grey(1, glm::dot(folded - Vec2(0.95f, 0), OnCircle(63)));
}

Color Puff(Vec2 point) {
    float distance = glm::length(point) - 0.6f;
    for (const Vec3& ball : {Vec3(-0.48f, -0.15f, 0.42f), Vec3(0.5f, -0.1f, 0.4f), Vec3(-0.2f, 0.42f, 0.44f),
                             Vec3(0.33f, 0.38f, 0.36f), Vec3(0.05f, -0.45f, 0.42f)}) {
        // The least distance joins the balls into one shape; `z` holds a ball's radius.
        distance = std::min(distance, glm::distance(point, Vec2(ball)) - ball.z);
    }
    return Grey(Lerp(0.86f, 1.0f, glm::smoothstep(-0.8f, 0.3f, point.y)), distance, 0.08f);
}

Color Ring(Vec2 point) { return Grey(1, std::abs(glm::length(point) - 0.86f) - 0.07f); }

Color Balloon(Vec2 point) {
    const Vec2 onSkin(point.x / (0.88f + 0.08f * (point.y - 0.85f)), (point.y - 0.85f) / 1.08f);
    // The knot and the string are cut out by the greatest of their distances, and the least of the
    // three below joins them to the skin.
    const float knot = std::max(std::abs(point.y + 0.28f) - 0.09f, std::abs(point.x) + 0.7f * (point.y + 0.18f));
    const float string = std::max(std::abs(point.x - 0.08f * std::sin(5 * (point.y + 0.3f))) - 0.015f, point.y);
    const float fromLight = glm::distance(onSkin, Vec2(-0.35f, 0.42f));
    const float shade = 0.92f - 0.06f * fromLight * fromLight + 0.08f * (1 - glm::smoothstep(0.16f, 0.24f, fromLight));
    return Grey(std::max(shade, 0.76f), std::min({glm::length(onSkin) - 1, knot, string}));
}

TexturePtr Paint(Color (*shade)(Vec2), int aspect = 1) {
    // With an aspect of 2 the image is 64 by 128 and y runs from -2 to 2, so circles stay round.
    return Texture::FromImage(
        Image::Generate(kSize, kSize * aspect, [=](Vec2 uv) { return shade((uv * 2.0f - 1.0f) * Vec2(1, aspect)); }));
}

}  // namespace

TexturePtr ParticleTexture(ParticlePicture picture) {
    // In the order of `ParticlePicture`, whose value is the index.
    static const std::array textures = {Paint(Star), Paint(Puff), Paint(Ring), Paint(Balloon, 2)};
    return textures.at(static_cast<std::size_t>(picture));
}

}  // namespace Art
