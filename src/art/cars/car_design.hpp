#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/prelude.hpp"
#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace Art {

// Lengths are in metres. A car faces +z, with its origin on the ground under its middle. Pairs run (rear, front).

/// How finely a model is built: for a close look, or to stand among many.
enum class Detail { Near, Far };

/// The shell below the windows.
struct BodyDesign {
    float length = 4.4f;
    float width = 1.9f;
    float sill = 0.2f;        ///< Height of its lower edge.
    std::vector<float> deck;  ///< Heights of its top, evenly spaced from tail to nose.
    Vec2 rounding{0.4f};      ///< How far from each end the corners begin, seen from above.
    Vec2 taper{0.05f};        ///< Share of the width lost at each end.
    float boxiness = 0;       ///< Cross-section: 0 rounded, 1 slab-sided.
    float flare = 0.04f;      ///< Extra width over the wheels.
    float hump = 0;           ///< Extra height over the wheels, beyond what they need.
};

enum class RoofKind { Painted, Accent, Black, Open };

/// The shell that holds the windows. Of an open car's only the windscreen is built.
struct CabinDesign {
    Vec2 base{-1.5f, 1};     ///< Where it meets the deck, along z.
    Vec2 roof{-0.8f, 0.2f};  ///< Where the roof begins and ends.
    float height = 1.45f;
    float width = 0.84f;  ///< As a share of the body's.
    float boxiness = 0;
    float sideGlass = 1;         ///< Share of the side that is glazed, from the front.
    std::vector<float> pillars;  ///< Along z, besides the one behind the door.
    RoofKind kind = RoofKind::Painted;
    Color upholstery;
    int seatRows = 1;
};

struct RoadWheelDesign {
    Vec2 axles{-1.3f, 1.3f};  ///< Along z.
    Vec2 radii{0.37f};
    float width = 0.3f;     ///< Of a tyre.
    float track = 0;        ///< Across the tyres' outer faces; 0 is flush with the body.
    float rimShare = 0.7f;  ///< The rim's radius over the tyre's.
    bool whitewall = false;
    bool knobbly = false;
    std::string rim;  ///< A name among the stock rims.
};

/// Everything that shapes one model.
struct CarDesign {
    Color paint;         ///< As it leaves the factory.
    Color accent;        ///< Of stripes, a contrasting roof and the like; never repainted.
    float metallic = 0;  ///< Of the paint, whatever its colour: 0 solid, 1 a mirror.
    BodyDesign body;
    CabinDesign cabin;
    RoadWheelDesign wheels;
    std::vector<std::string> features;  ///< Lamps, grilles, liveries and accessories, applied in this order.
    std::string wing;                   ///< The spoiler shape it comes with, if any.
    bool spoilerOnRoof = false;
};

/// A wheel's face. Lengths are shares of its radius.
struct RimDesign {
    int spokes = 5;
    Vec2 spokeWidth{0.2f};  ///< At the hub and at the lip.
    float sweep = 0;        ///< Degrees by which a spoke trails at the lip.
    float fork = 0;         ///< Degrees between the two prongs of a split spoke; 0 for single spokes.
    float hub = 0.26f;
    float lip = 0.12f;
    Color color;
    Color lipColor;
    Color hubColor;
    float metal = 0.3f;
    bool glowingLip = false;
};

}  // namespace Art
