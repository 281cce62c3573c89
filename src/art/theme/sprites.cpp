/*
 * Builds the complete list of theme sprites on the first request and answers every lookup from it
 * by index. Each drawing becomes an Artwork, then a Sprite with a deferred texture, so building
 * the list fixes sizes and borders without painting. The lookups rely on the lists following the
 * order of their enums.
 */
#include "art/theme/sprites.hpp"

#include "art/theme/icons/drawings.hpp"
#include "art/theme/pictures.hpp"

namespace Art {
namespace {

constexpr float kPixelsPerUnit = 2;
constexpr float kIconUnits = 64;
constexpr int kIconPixels = 128;
constexpr int kLargeIconPixels = 256;

Artwork IconArtwork(const IconDrawing& drawing) {
    const int pixels = drawing.large ? kLargeIconPixels : kIconPixels;
    // The draw function is copied into the closure, because the drawing belongs to a temporary
    // list that is gone before the texture is painted.
    return {Vec2(static_cast<float>(pixels)), [pixels, draw = drawing.draw] {
                Sticker sticker(pixels);
                draw(sticker);
                return sticker.ToImage();
            }};
}

std::vector<IconDrawing> IconDrawings() {
    std::vector<IconDrawing> drawings(kIconCount);
    for (const auto group :
         {PrizeIcons(), HonourIcons(), SignIcons(), SettingsIcons(), PeopleIcons(), MotoringIcons()}) {
        // Storing by enum value makes the order inside and between groups irrelevant. Each icon
        // needs an entry in some group, since a slot nobody fills keeps its default, and a
        // duplicate replaces the earlier entry.
        for (const IconDrawing& drawing : group) drawings[static_cast<size_t>(drawing.icon)] = drawing;
    }
    return drawings;
}

struct ThemeSprites {
    std::vector<NamedSprite> icons;
    std::vector<NamedSprite> flags;
    std::vector<Sprite> plates;  ///< Every tone of the first plate, then of the next.
    std::vector<Sprite> decor;
};

// Turns pixels into canvas units. A button of 96 by 128 becomes 48 by 64, and its left border of
// 44 becomes 22.
Sprite ToSprite(Artwork artwork) {
    const IVec2 pixels(artwork.pixels);
    return {.texture = Texture::Deferred(pixels.x, pixels.y, std::move(artwork.paint)),
            .size = artwork.pixels / kPixelsPerUnit,
            .border = artwork.border / kPixelsPerUnit};
}

ThemeSprites ListTheme() {
    ThemeSprites theme;
    for (const IconDrawing& drawing : IconDrawings()) {
        theme.icons.push_back({std::string(drawing.name), ToSprite(IconArtwork(drawing))});
        // A large icon has 256 pixels and would come out at 128 units, so the size is set again to
        // give every icon the same 64.
        theme.icons.back().sprite.size = Vec2(kIconUnits);
    }
    for (auto& [name, artwork] : FlagArtworks()) theme.flags.push_back({name, ToSprite(std::move(artwork))});
    for (int i = 0; i < kPlateCount * kSurfaceToneCount; ++i) {
        // With 12 surface tones, i = 29 gives plate 2, Card, and tone 5, Orange. SpriteOf uses the
        // same arithmetic in reverse.
        const auto plate = static_cast<Plate>(i / kSurfaceToneCount);
        theme.plates.push_back(ToSprite(PlateArtwork(plate, static_cast<Tone>(i % kSurfaceToneCount))));
    }
    for (int i = 0; i < kDecorCount; ++i) theme.decor.push_back(ToSprite(DecorArtwork(static_cast<Decor>(i))));
    return theme;
}

const ThemeSprites& Sprites() {
    static const ThemeSprites sprites = ListTheme();
    return sprites;
}

}  // namespace

const Sprite& SpriteOf(Icon icon) { return Sprites().icons[static_cast<size_t>(icon)].sprite; }

const Sprite& SpriteOf(Plate plate, Tone tone) {
    // Materials have no plates. Without this, Wood, which is 12, would run on into the next
    // plate's row and return its green.
    const Tone available = static_cast<int>(tone) < kSurfaceToneCount ? tone : Tone::Grey;
    return Sprites().plates[static_cast<size_t>(plate) * kSurfaceToneCount + static_cast<size_t>(available)];
}

const Sprite& SpriteOf(Decor decor) { return Sprites().decor[static_cast<size_t>(decor)]; }

const std::vector<NamedSprite>& IconSprites() { return Sprites().icons; }

const std::vector<NamedSprite>& FlagSprites() { return Sprites().flags; }

}  // namespace Art
