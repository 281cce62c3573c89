#pragma once

#include <string>
#include <utility>
#include <vector>

#include "art/paint/painter.hpp"
#include "art/theme/atlas.hpp"
#include "art/theme/sprites.hpp"

namespace Art {

// How the theme's pictures are painted. Screens use `sprites.hpp` instead.

AtlasEntry PlateEntry(Plate plate, Tone tone);
AtlasEntry DecorEntry(Decor decor);
std::vector<std::pair<std::string, AtlasEntry>> FlagEntries();

/// An entry drawn at one pixel to the unit.
AtlasEntry PaintedEntry(Vec2 size, Vec4 border, std::function<void(Painter&)> draw);

}  // namespace Art
