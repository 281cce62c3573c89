#pragma once

#include "engine/async/task.hpp"
#include "engine/core/log.hpp"
#include "engine/core/signal.hpp"

// The SDK's foundation lives in `Tavrin` and its core in `ZizudaRovaz`; each sees the names of what it is built on.

namespace Tavrin {
using namespace Engine;
namespace Sdk {}
}  // namespace Tavrin

namespace ZizudaRovaz {
using namespace Tavrin;
namespace TavrinCorvel {}
}  // namespace ZizudaRovaz

namespace TavrinCorvel = ZizudaRovaz::TavrinCorvel;
