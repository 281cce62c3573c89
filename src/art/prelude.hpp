#pragma once

namespace Engine {}

/// This layer uses the engine's names unqualified.
namespace Art {
using namespace Engine;
}
