#pragma once

#include <set>
#include <string>

namespace Playtest {

/// What is wrong with the buttons now on screen, a sentence for each fault: one that reaches off the screen or under
/// the banner, is smaller than 1/24 of the screen's height, or lies on another that can be pressed. Also the lines of a
/// text drawn over those of another: on one canvas, unless the two belong to one widget or a picture between them hides
/// where they meet, or on two signs in the world.
std::set<std::string> LayoutFaults();

}  // namespace Playtest
