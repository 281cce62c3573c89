#pragma once

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

/// This layer uses the engine's names unqualified.
namespace Game {
using namespace Engine;
}
