#pragma once

#include "art/prelude.hpp"
#include "engine/render/texture.hpp"

namespace Art {

enum class ParticlePicture { Star, Puff, Ring, Balloon };

/// In white and greys, to be tinted. The balloon is twice as high as wide. Made on first use.
TexturePtr ParticleTexture(ParticlePicture picture);

}  // namespace Art
