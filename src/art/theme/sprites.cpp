#include "art/theme/sprites.hpp"

#include <algorithm>

#include "art/theme/icons/drawings.hpp"
#include "art/theme/pictures.hpp"

namespace Art {
namespace {

constexpr int kAtlasWidth = 2048;
constexpr float kPixelsPerUnit = 2;
constexpr float kIconUnits = 64;
constexpr int kIconPixels = 152;
constexpr int kLargeIconPixels = 256;

AtlasEntry IconEntry(const IconDrawing& drawing) {
    const int pixels = drawing.large ? kLargeIconPixels : kIconPixels;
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

ThemeSprites PackTheme() {
    ThemeSprites theme;
    std::vector<AtlasEntry> entries;
    for (const IconDrawing& drawing : IconDrawings()) {
        theme.icons.push_back({std::string(drawing.name), {}});
        entries.push_back(IconEntry(drawing));
    }
    for (auto& [name, entry] : FlagEntries()) {
        theme.flags.push_back({name, {}});
        entries.push_back(std::move(entry));
    }
    theme.plates.resize(kPlateCount * kSurfaceToneCount);
    for (int i = 0; i < kPlateCount * kSurfaceToneCount; ++i) {
        entries.push_back(
            PlateEntry(static_cast<Plate>(i / kSurfaceToneCount), static_cast<Tone>(i % kSurfaceToneCount)));
    }
    theme.decor.resize(kDecorCount);
    for (int i = 0; i < kDecorCount; ++i) entries.push_back(DecorEntry(static_cast<Decor>(i)));

    std::vector<Sprite> sprites = PackAtlas(std::move(entries), kAtlasWidth);
    for (Sprite& sprite : sprites) {
        sprite.size /= kPixelsPerUnit;
        sprite.border /= kPixelsPerUnit;
    }
    auto next = sprites.begin();
    for (NamedSprite& icon : theme.icons) {
        icon.sprite = *next++;
        icon.sprite.size = Vec2(kIconUnits);
    }
    for (NamedSprite& flag : theme.flags) flag.sprite = *next++;
    for (Sprite& plate : theme.plates) plate = *next++;
    for (Sprite& decor : theme.decor) decor = *next++;
    return theme;
}

const ThemeSprites& Sprites() {
    static const ThemeSprites sprites = PackTheme();
    return sprites;
}

}  // namespace

const Sprite& SpriteOf(Icon icon) { return Sprites().icons[static_cast<size_t>(icon)].sprite; }

const Sprite& SpriteOf(Plate plate, Tone tone) {
    const Tone available = static_cast<int>(tone) < kSurfaceToneCount ? tone : Tone::Grey;
    return Sprites().plates[static_cast<size_t>(plate) * kSurfaceToneCount + static_cast<size_t>(available)];
}

const Sprite& SpriteOf(Decor decor) { return Sprites().decor[static_cast<size_t>(decor)]; }

const std::vector<NamedSprite>& IconSprites() { return Sprites().icons; }

const std::vector<NamedSprite>& FlagSprites() { return Sprites().flags; }

}  // namespace Art
