#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/geometry/curves.hpp"
#include "engine/render/mesh.hpp"

namespace Art {

enum class KnuckleStud { None, Pad, Gem, Spike };

/// One row of `assets/people/gloves.json`, laid out on the hand of `hand_anatomy.hpp`.
struct GloveDesign {
    /// A convex patch on the back of the hand; its outline is in (x, z).
    struct Patch {
        Outline outline;
        Surface finish;
    };
    /// A ring round every digit, between two distances from the palm.
    struct Band {
        float from = 0, to = 1;
        Surface finish;
    };

    std::string name;
    std::optional<Surface> finish;  ///< None for the bare hand.
    Surface cuff;
    bool fingerless = false;
    std::vector<Patch> patches;
    std::vector<Band> bands;
    KnuckleStud studs = KnuckleStud::None;
    Surface studFinish;
};

/// Row 0 is the bare hand. Read on first use; a bad row throws with the file's name and the row.
const std::vector<GloveDesign>& GloveDesigns();

}  // namespace Art
