#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/paint/painter.hpp"
#include "art/theme/sprites.hpp"

namespace Art {

// How the theme's pictures are painted. Screens use `sprites.hpp` instead.

/// A picture whose size is known before it is painted.
struct Artwork {
    Vec2 pixels{};
    /// May run on any thread. Must return an image of `pixels`.
    std::function<Image()> paint;
    Vec4 border{0};  ///< For slicing: left, bottom, right and top, in pixels.
};

Artwork PlateArtwork(Plate plate, Tone tone);
Artwork DecorArtwork(Decor decor);
std::vector<std::pair<std::string, Artwork>> FlagArtworks();

/// Drawn at one pixel to the unit.
Artwork PaintedArtwork(Vec2 size, Vec4 border, std::function<void(Painter&)> draw);

}  // namespace Art
