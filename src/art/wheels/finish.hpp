#pragma once

#include "art/prelude.hpp"
#include "engine/render/mesh.hpp"
#include "engine/storage/data_node.hpp"

namespace Art {

/// Reads a kind of stuff and its colour, such as "leather #2a2d38". The kinds are matt, skin, leather, plastic,
/// lacquer, metal and glow.
Surface ReadFinish(const DataNode& node);

}  // namespace Art
