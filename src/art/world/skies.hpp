#pragma once

#include <string>
#include <vector>

#include "art/prelude.hpp"
#include "engine/render/material.hpp"

namespace Art {

/// A sky and the fog that hides where the ground meets it.
struct Sky {
    std::string name;
    MaterialPtr material;
    Color fogColor;
};

struct SkySet {
    Sky standard;
    Sky bonus;
    std::vector<Sky> others;  ///< Four, for later levels to draw from.
};

/// Reads `assets/skies.json`. The materials are the caller's own to change.
SkySet LoadSkies();

}  // namespace Art
