#pragma once

#include "art/prelude.hpp"
#include "game/prelude.hpp"

/// This layer uses the names of the engine, the art and the game unqualified.
namespace Scenes {
using namespace Engine;
using namespace Art;
using namespace Game;
}  // namespace Scenes
