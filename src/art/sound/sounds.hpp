#pragma once

#include <string_view>
#include <vector>

#include "art/prelude.hpp"
#include "engine/audio/sound_clip.hpp"

namespace Art {

/// The effect or piece of music with that id in `assets/sounds/`; an unknown id throws. All are levelled against each
/// other, so they are meant to be played at volume 1. Nothing is synthesised until a device plays the clip.
SoundClipPtr Sound(std::string_view id);

/// Effects first, then music, in the order of their files.
const std::vector<SoundClipPtr>& AllSounds();

}  // namespace Art
