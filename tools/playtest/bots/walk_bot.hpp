#pragma once

#include <string>

namespace Playtest {

class Driver;

/// Steers the showroom's walker by the joystick into the area of that name or tag; `index` picks among equals. It
/// returns as soon as the area has been entered, and closes any advertisement that comes up on the way.
/// Throws if the area can't be reached.
void WalkTo(Driver& driver, const std::string& name, int index = 0);

}  // namespace Playtest
