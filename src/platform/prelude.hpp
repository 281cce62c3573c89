#pragma once

namespace Engine {}

/// This layer uses the engine's names unqualified.
namespace Platform {
using namespace Engine;
}
