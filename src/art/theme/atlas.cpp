/*
 * Packs many pictures into one lazily painted texture. `PackAtlas` settles every position from the
 * sizes alone, so sprites can be handed out at once; `PaintAll` runs when the pixels are wanted
 * and pastes each picture at the place already promised. The two halves agree through the index,
 * which is the same for entries, places and sprites.
 */
#include "art/theme/atlas.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <numeric>
#include <thread>

namespace Art {
namespace {

/// Pixels round each picture that repeat its edge, so that small mipmaps don't mix neighbours.
constexpr int kGutter = 4;
constexpr unsigned kMaxPaintThreads = 4;

/// Fills shelves from the top, tallest pictures first.
std::vector<PixelRect> Place(const std::vector<AtlasEntry>& entries, int width) {
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    // Being stable, the sort keeps entries of equal height in their given order.
    std::ranges::stable_sort(order, std::greater{}, [&](size_t index) { return entries[index].pixels.y; });

    std::vector<PixelRect> places(entries.size());
    int x = 0;
    int shelfTop = 0;
    int shelfBottom = 0;
    for (const size_t index : order) {
        const glm::ivec2 size(entries[index].pixels);
        // With width 256, pictures of 100x60, 100x50 and 100x40 take 108 each, so the third opens
        // a shelf at 68 and lands at 4, 72. `width` must hold the widest picture plus 8.
        if (x + size.x + 2 * kGutter > width) {
            x = 0;
            shelfTop = shelfBottom;
        }
        places[index] = {x + kGutter, shelfTop + kGutter, size.x, size.y};
        x += size.x + 2 * kGutter;
        shelfBottom = std::max(shelfBottom, shelfTop + size.y + 2 * kGutter);
    }
    return places;
}

void PasteWithGutter(const Image& picture, const PixelRect& place, Image& atlas) {
    for (int y = -kGutter; y < place.height + kGutter; ++y) {
        for (int x = -kGutter; x < place.width + kGutter; ++x) {
            atlas.At(place.x + x, place.y + y) =
                picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
        }
    }
}

Image PaintAll(const std::vector<AtlasEntry>& entries, const std::vector<PixelRect>& places, int width, int height) {
    Image atlas(width, height);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Each index is handed out once, and the places don't overlap even with their gutters, so
        // the threads share `atlas` without a lock.
        for (size_t index = next++; index < entries.size(); index = next++) {
            PasteWithGutter(entries[index].paint(), places[index], atlas);
        }
    };
    // `hardware_concurrency` may be 0 when unknown. The futures are declared after what the
    // threads refer to, so if `get` rethrows, they wait for the other threads before `atlas` and
    // `next` go.
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxPaintThreads));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) worker.get();
    return atlas;
}

}  // namespace

std::vector<Sprite> PackAtlas(std::vector<AtlasEntry> entries, int width) {
    const std::vector<PixelRect> places = Place(entries, width);
    int height = 0;
    for (const PixelRect& place : places) height = std::max(height, place.y + place.height + kGutter);
    // An even height at every mipmap level that gets used keeps those levels sharp.
    height = (height + 31) / 32 * 32;

    const TexturePtr texture =
        Texture::Deferred(width, height, [=] { return PaintAll(entries, places, width, height); });
    std::vector<Sprite> sprites;
    for (size_t i = 0; i < entries.size(); ++i) {
        sprites.push_back({texture, texture->UvOf(places[i]), entries[i].pixels, entries[i].border});
    }
    return sprites;
}

}  // namespace Art
