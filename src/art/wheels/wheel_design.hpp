#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/wheels/rim_shape.hpp"
#include "engine/render/mesh.hpp"

namespace Art {

enum class SpokeStyle { Wire, Rods, Turned, Bar, Drilled, Fork, Wing };
enum class HubShape { Nut, Round, Pad, Shield, Hexagon, Panel };
enum class EmblemShape { None, Dot, Star, Bolt, Gem, Heart, Crown, Flag };
enum class WheelExtra {
    Patches,
    Studs,
    Gems,
    Ribs,
    Stitches,
    Marker,
    Neon,
    Knob,
    HornRing,
    Bolts,
    Buttons,
    Dials,
    Keypad,
    Screen,
    ShiftLights,
    Paddles,
};

/// One row of `assets/wheels/wheels.json`. Lengths are in rim radii.
struct WheelDesign {
    std::string name;
    int rim = 0;  ///< Index of its `RimShape`, and of the overlay that fits it.
    Surface finish;
    float thickness = kGripThickness;  ///< Away from the hands.
    float dents = 0;                   ///< How far the rim strays from its shape.
    std::optional<Surface> grips;      ///< A wrap under each hand.
    Surface accent;                    ///< Of the extras.

    struct Spokes {
        SpokeStyle style = SpokeStyle::Bar;
        std::vector<float> angles;  ///< Of the right half; the left mirrors them.
        float width = 0.2f;
        Surface finish;
    } spokes;

    struct Hub {
        HubShape shape = HubShape::Round;
        Vec2 size{0.5f};
        Surface finish, trim;
    } hub;

    EmblemShape emblem = EmblemShape::None;
    Surface emblemFinish;
    std::vector<WheelExtra> extras;
};

/// Read on first use; a bad row throws with the file's name and the row.
const std::vector<RimShape>& RimShapes();
const std::vector<WheelDesign>& WheelDesigns();

}  // namespace Art
