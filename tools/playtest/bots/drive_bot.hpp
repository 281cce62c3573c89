#pragma once

#include "playtest/driver.hpp"

namespace Playtest {

/// How to drive. Every line goes round the slot machine.
enum class Line {
    Best,      ///< For the most worth, with any key and paint that cost nothing.
    Worst,     ///< For the least, into every obstacle.
    Straight,  ///< Down the middle.
};

/// Starts the run as soon as a touch can, steers to the finish line, lifts the finger and answers the worth.
/// It moves sideways no faster than a player can. Throws if no run starts, or if the run never ends.
float Drive(Driver& driver, Line line);

/// As `Drive`, along a line that answers the place across the road, from the centre line to the right, for each
/// distance of the runner from the start.
float DriveAlong(Driver& driver, const std::function<float(float)>& line);

}  // namespace Playtest
