#pragma once

#include <memory>

#include "engine/audio/haptics.hpp"
#include "platform/prelude.hpp"

namespace Platform {

/// The first device that SDL can rumble, such as a game pad; null when there is none.
std::unique_ptr<HapticDevice> OpenSdlHaptics();

}  // namespace Platform
