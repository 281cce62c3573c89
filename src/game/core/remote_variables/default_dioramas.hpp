#pragma once

#include <string>

namespace Game {

/// The default of "DIORAMA_SIZE_AND_ORDER", which also stands in for a delivered configuration that is of no use.
const std::string& DefaultDioramas();

}  // namespace Game
