#pragma once

#include "art/prelude.hpp"
#include "art/sound/score.hpp"
#include "engine/audio/sound_clip.hpp"

namespace Art {

/// How long the score sounds: its bars, plus the ring of its last notes unless it loops.
float SecondsOf(const Score& score);

/// Plays the score and levels it: its loudest moment is brought to the common level, peaks are rounded off below full
/// scale, and it ends in silence or runs seamlessly into its own start. Pure, so safe on any thread.
SoundClip::Samples Synthesise(const Score& score);

}  // namespace Art
