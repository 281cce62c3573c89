#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/world/props.hpp"

namespace Art {

/// The country that a road runs through: one row of `assets/landscapes.json`.
struct Landscape {
    /// How one kind of prop is strewn on each side of a road segment.
    struct Scatter {
        const SceneryProp* prop = nullptr;
        float count = 1;  ///< On average.
        float from = 0;   ///< Nearest and furthest, in units from the road's centre line.
        float to = 0;
        float scale = 1;
        std::vector<Color> colors;
    };

    /// How far from the centre line `water` begins.
    static constexpr float kShore = 14;

    std::string name;
    Color ground;
    Color verge;
    Color asphalt;
    Color kerb;
    std::optional<Color> water;
    std::vector<Scatter> scatter;
};

/// Read on first use; never empty.
const std::vector<Landscape>& Landscapes();

/// Draws a prop at `position`, with its patch of shade on the landscape's ground.
void PlaceProp(MeshBuilder& mesh, const Landscape& landscape, const SceneryProp& prop, Color color, Vec3 position,
               float yaw, float scale, bool distant);

/// The props on both sides of `length` units of road centred on the origin. Equal variants are equal.
void StrewRoadside(MeshBuilder& mesh, const Landscape& landscape, float length, int variant, bool distant);

}  // namespace Art
