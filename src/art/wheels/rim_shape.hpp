#pragma once

#include <vector>

#include "art/prelude.hpp"
#include "engine/core/math.hpp"

/// Wheels are modelled round the origin of the xy plane with a radius of 1, and face the driver at -z. Angles are
/// degrees anticlockwise from three o'clock, as the driver sees them.
namespace Art {

/// Where the right hand holds every wheel; the left mirrors it. Between these angles each rim is a true circle of
/// radius 1 and of this thickness, so that one grip fits them all.
inline constexpr float kGripFrom = 4, kGripTo = 54;
inline constexpr float kGripThickness = 0.11f;  ///< Radius of the rim's section.

/// The centre line of a rim: a circle, pressed flat in places and perhaps left open.
struct RimShape {
    struct Flat {
        float angle = 0;     ///< Mirrored left and right.
        float distance = 1;  ///< From the centre.
    };
    struct Arc {
        float from = -90, to = 270;

        bool IsClosed() const { return to - from >= 360; }
    };

    std::vector<Flat> flats;
    std::vector<Arc> arcs{Arc{}};

    Vec3 PointAt(float angle) const;
    /// Points close enough together to look curved; a closed arc ends on its first point.
    std::vector<Vec3> Path(const Arc& arc) const;
    /// Whether there is rim at that angle.
    bool Covers(float angle) const;
};

}  // namespace Art
