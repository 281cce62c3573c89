#pragma once

#include <vector>

namespace Art {

/// A voice made of decaying sine waves and a band of noise. `assets/sounds/README.md` explains the members.
struct Instrument {
    struct Overtone {
        float ratio = 1, gain = 1, decay = 1;
    };
    struct Noise {
        float gain = 0, decay = 1, ratio = 1, focus = 1;
    };

    std::vector<Overtone> partials;
    Noise noise;
    float attack = 0.005f, release = 0.1f;
    float bendSemitones = 0, bendSeconds = 1;
    float vibrato = 0;
    float pitch = 69;
};

/// Pitches are in semitones, with middle C at 60; times are in seconds.
struct Note {
    float start = 0, length = 0;
    float pitch = 69, endPitch = 69;
    float gain = 1;
};

struct ScoreTrack {
    Instrument instrument;
    float gain = 1;
    std::vector<Note> notes;
};

/// Everything needed to synthesise one effect or one piece of music.
struct Score {
    int bars = 1;
    float barSeconds = 1;
    bool loop = false;
    float room = 0;      ///< Share of reverberation, 0 to 1.
    float loudness = 0;  ///< Decibels against the common level.
    std::vector<ScoreTrack> tracks;
};

}  // namespace Art
