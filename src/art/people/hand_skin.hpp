#pragma once

#include "art/people/gender.hpp"
#include "art/people/skin.hpp"

namespace Art {

/// The right hand in that glove, with its forearm and sleeve. Made on first use and kept.
const Skin& ArmSkin(Gender gender, int glove);

/// The same without the sleeve, for pictures of the glove.
Skin HandSkin(Gender gender, int glove);

}  // namespace Art
