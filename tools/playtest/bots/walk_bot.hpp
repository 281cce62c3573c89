#pragma once

#include <string>

#include "engine/core/random.hpp"

namespace Playtest {

class Driver;

/// Whether the joystick would move the walker now.
bool IsWalking();

/// Steers the showroom's walker by the joystick into the area of that name or tag; `index` picks among equals. It
/// returns as soon as the area has been entered, and closes any advertisement that comes up on the way.
/// Throws if the area can't be reached.
void WalkTo(Driver& driver, const std::string& name, int index = 0);

/// Heads for any one of the showroom's areas, and gives up if the way is barred. Only while `IsWalking`.
void Stroll(Driver& driver, Engine::RandomSource& chance);

}  // namespace Playtest
