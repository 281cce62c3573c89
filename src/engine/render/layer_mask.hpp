#pragma once

#include <cstdint>

namespace Engine {

/// A set of layers: bit n stands for layer n.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

}  // namespace Engine
