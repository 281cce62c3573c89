#pragma once

#include "engine/core/runtime.hpp"
#include "platform/prelude.hpp"

namespace Platform {

/// Gives the runtime the machine's loudspeaker and rumble motor. The game runs silent and still without them.
void ProvideSoundAndHaptics(Runtime& runtime);

}  // namespace Platform
