#pragma once

#include <array>
#include <map>
#include <string>

#include "art/prelude.hpp"
#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace Art {

using CoatingColors = std::array<Color, 3>;

/// The colour at `uv` of a tile that repeats without a seam.
using CoatingPattern = Color (*)(Vec2 uv, const CoatingColors& colors);

const std::map<std::string, CoatingPattern>& CoatingPatterns();

}  // namespace Art
