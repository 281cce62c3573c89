/*
 * Paints seamless tiles in three colours from two kinds of repeating noise: `Clouds` for soft
 * blotches and `MosaicAt` for cells around scattered seeds. Both draw their numbers from
 * `Scatter`, which wraps its lattice, and `Above` turns a noise value into a soft-edged layer. A
 * pattern is picked by name from `CoatingPatterns`. Tiles meet without a seam only while the
 * periods, and the number of waves across a tile, stay whole.
 */
#include "art/cars/parts/coatings.hpp"

namespace Art {
namespace {

/// A fixed number from 0 to 1 for each cell of a lattice that repeats every `period` cells.
float Scatter(IVec2 cell, int period, std::uint32_t salt) {
    // The second remainder is for negative cells: with a period of 5, cell -1 gives -1 and then 4,
    // the same cell as at the far edge.
    const IVec2 wrapped = (cell % period + period) % period;
    std::uint32_t bits = wrapped.x * 73856093u ^ wrapped.y * 19349663u ^ salt * 83492791u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return static_cast<float>((bits ^ bits >> 16) & 0xffff) / 0xffff;
}

float Clouds(Vec2 uv, int period, std::uint32_t salt) {
    const Vec2 point = uv * static_cast<float>(period);
    const IVec2 cell(glm::floor(point));
    const Vec2 t = glm::smoothstep(0.f, 1.f, glm::fract(point));
    const auto row = [&](int y) {
        return Lerp(Scatter(cell + IVec2(0, y), period, salt), Scatter(cell + IVec2(1, y), period, salt), t.x);
    };
    return Lerp(row(0), row(1), t.y);
}

/// Where a point lies among scattered seeds; distances are in cells.
struct Mosaic {
    // Larger than any distance within the nine cells searched, so the first seed always replaces
    // it.
    float toSeed = 9;
    float toNextSeed = 9;
    float shade = 0;  ///< The nearest seed's own number.
};

Mosaic MosaicAt(Vec2 uv, int period) {
    const Vec2 point = uv * static_cast<float>(period);
    Mosaic mosaic;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const IVec2 cell = IVec2(glm::floor(point)) + IVec2(neighbour % 3 - 1, neighbour / 3 - 1);
        const Vec2 seed = Vec2(cell) + 0.1f + 0.8f * Vec2(Scatter(cell, period, 1), Scatter(cell, period, 2));
        const float distance = glm::distance(point, seed);
        if (distance < mosaic.toSeed) {
            // The old nearest distance moves down to second place; the braces read it before the
            // assignment overwrites it.
            mosaic = {distance, mosaic.toSeed, Scatter(cell, period, 3)};
        } else {
            mosaic.toNextSeed = std::min(mosaic.toNextSeed, distance);
        }
    }
    return mosaic;
}

/// `over` where `value` is above `edge`, with a soft join.
Color Above(const Color& under, const Color& over, float value, float edge, float softness = 0.015f) {
    return Lerp(under, over, glm::smoothstep(edge - softness, edge + softness, value));
}

Color Facets(Vec2 uv, const CoatingColors& colors) {
    const Mosaic mosaic = MosaicAt(uv, 7);
    // A shade of 0.9 gives 80% of colour 1 and 0.2 gives 60% of colour 2. Near 0.5 both fade into
    // colour 0, so the switch between them makes no jump.
    const Color facet = Lerp(colors[0], colors[mosaic.shade > 0.5f ? 1 : 2], std::abs(2 * mosaic.shade - 1));
    return Above(colors[1].Lighter(0.4f), facet, mosaic.toNextSeed - mosaic.toSeed, 0.03f);
}

Color Camouflage(Vec2 uv, const CoatingColors& colors) {
    const auto blots = [&](std::uint32_t salt) { return Lerp(Clouds(uv, 5, salt), Clouds(uv, 11, salt + 1), 0.3f); };
    return Above(Above(colors[0], colors[1], blots(4), 0.57f), colors[2], blots(8), 0.58f);
}

Color Stripes(Vec2 uv, const CoatingColors& colors) {
    const float wave = std::sin(2 * kPi * (5 * uv.x + uv.y + 0.9f * Clouds(uv, 4, 5)));
    // Where the last clouds are 0 the edge is 1.15, above the wave's peak of 1, and no stripe
    // shows; where they are 1 it drops to -0.25 and the stripe is broad.
    return Above(Lerp(colors[0], colors[1], Clouds(uv, 3, 7) * 0.6f), colors[2], wave, 1.15f - 1.4f * Clouds(uv, 6, 6),
                 0.08f);
}

Color Stars(Vec2 uv, const CoatingColors& colors) {
    Color sky = Lerp(colors[1], colors[0], Lerp(Clouds(uv, 3, 1), Clouds(uv, 8, 2), 0.3f));
    sky = Above(sky, Lerp(sky, colors[2], 0.7f), Clouds(uv, 4, 9), 0.8f, 0.25f);
    const Mosaic mosaic = MosaicAt(uv, 10);
    // White is the lower layer, so it shows close to a seed. Squaring the shade makes small stars
    // the commoner ones.
    return Above(kWhite, sky, mosaic.toSeed, 0.03f + 0.12f * mosaic.shade * mosaic.shade, 0.04f);
}

Color Spectrum(Vec2 uv, const CoatingColors& colors) {
    const float place = 3 * glm::fract(uv.x + uv.y + 0.05f * std::sin(4 * kPi * uv.y));
    // Rounding in `fract` can give exactly 1 and so a place of 3; the limit keeps `band` inside
    // the array.
    const int band = std::min(FloorToInt(place), 2);
    return Lerp(colors[band], colors[(band + 1) % 3], glm::smoothstep(0.f, 1.f, place - band));
}

Color Cracks(Vec2 uv, const CoatingColors& colors) {
    const Mosaic mosaic = MosaicAt(uv + 0.04f * Clouds(uv, 10, 3), 5);
    const float fromCrack = mosaic.toNextSeed - mosaic.toSeed;
    return Above(Above(colors[1], colors[0], fromCrack, 0.04f, 0.03f), colors[2], fromCrack, 0.15f, 0.08f);
}

}  // namespace

const std::map<std::string, CoatingPattern>& CoatingPatterns() {
    static const std::map<std::string, CoatingPattern> patterns{{"facets", Facets},     {"camouflage", Camouflage},
                                                                {"stripes", Stripes},   {"stars", Stars},
                                                                {"spectrum", Spectrum}, {"cracks", Cracks}};
    return patterns;
}

}  // namespace Art
