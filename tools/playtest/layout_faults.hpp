#pragma once

#include <set>
#include <string>

namespace Playtest {

/// What is wrong with the buttons now on screen, a sentence for each fault: one that reaches off the screen or under
/// the banner, is smaller than 1/24 of the screen's height, or lies on another that can be pressed. Also a text drawn
/// over another text of the same canvas, or of another sign in the world, unless a picture between them hides it.
std::set<std::string> LayoutFaults();

}  // namespace Playtest
