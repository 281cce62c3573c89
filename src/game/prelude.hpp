#pragma once

namespace Engine {}

/// This layer uses the engine's names unqualified.
namespace Game {
using namespace Engine;
}
