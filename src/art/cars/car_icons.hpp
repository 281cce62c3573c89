#pragma once

#include "art/prelude.hpp"
#include "engine/render/texture.hpp"

// Pictures of cars and parts, on a clear ground. Each is drawn from its model when first shown, and then shared.

namespace Art {

/// 3 wide by 2 high.
TexturePtr CarIcon(int id);

/// @name Square; by place in the lists of `CarParts()`
/// @{
TexturePtr RimIcon(int index);
TexturePtr SpoilerIcon(int index);
TexturePtr TintIcon(int index);
TexturePtr CoatingIcon(int index);
/// @}

}  // namespace Art
