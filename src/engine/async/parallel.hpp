#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

/// Calls `work` once with each index below `count`, spread over the processor's cores, and returns when all calls
/// have. It is for number crunching that a frame is waiting for. A call's exception reaches the caller.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace Engine
