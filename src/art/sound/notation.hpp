#pragma once

#include <string_view>
#include <vector>

#include "art/sound/score.hpp"

/// Reads the notation that `assets/sounds/README.md` describes. Bad text throws `std::invalid_argument`.
namespace Art {

/// Semitones from the nearest C, root first.
using Chord = std::vector<int>;

/// What the steps of a track are read against.
struct NotationContext {
    int bars = 1;
    float barSeconds = 1;
    std::vector<Chord> chords;  ///< One a bar, repeated.
    int octave = 4;             ///< Of the chords' roots.
    float defaultPitch = 69;
};

/// "C4" is 60.
float ParsePitch(std::string_view name);
std::vector<Chord> ParseChords(std::string_view text);
std::vector<Note> ParseNotes(std::string_view text, const NotationContext& context);

}  // namespace Art
