#pragma once

#include "bench/measures.hpp"

namespace Bench {

/// Prints the figures beside their limits and answers whether all are within them. `readings` are named
/// "measure.reading"; rows whose readings are absent are left out.
bool PrintTable(const Readings& readings);

}  // namespace Bench
