#pragma once

#include "engine/render/image.hpp"

namespace Engine {

/// Turns the alpha of `shape` into a white image of half its size whose alpha is the signed distance to the shape's
/// edge: 0.5 on it, 1 at `spread` pixels (of the result) inside and 0 as far outside.
Image DistanceFieldOf(const Image& shape, int spread);

}  // namespace Engine
