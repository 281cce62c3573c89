#pragma once

#include <vector>

namespace Playtest {

class Driver;

/// Drives the drag race that is counting down or under way to its end screen, and answers whether it was won. It
/// shifts once for each angle, as soon as the needle has risen that many degrees past the top of the dial.
bool Race(Driver& driver, const std::vector<float>& shiftAngles);
/// With every shift in the middle of the green window.
bool RaceWell(Driver& driver);

}  // namespace Playtest
