#pragma once

#include <limits>

namespace Tavrin {

/// The next value of a count that was read back from a file, which may hold anything. It stays at the largest.
constexpr int OneMore(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

}  // namespace Tavrin
