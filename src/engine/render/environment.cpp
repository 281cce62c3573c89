/*
 * Fetches the environment from the application's services, keeping no copy here.
 */
#include "engine/render/environment.hpp"

#include "engine/core/runtime.hpp"

namespace Engine {

Environment& Environment::Current() { return Service<Environment>(); }

}  // namespace Engine
