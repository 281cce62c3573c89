/*
 * Renders a score to 16-bit samples. Each track's notes are synthesised as overtones plus noise
 * along a shared frequency curve, shaped by attack and release, and added into one mix. The whole
 * mix then gets its room, loses its lowest rumble, is faded at the end, is folded onto itself if
 * it loops, and is levelled last. `SecondsUntilSilent` sizes the mix, so it has to allow for
 * whatever rings on after the last note.
 */
#include "art/sound/synthesiser.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

namespace Art {
namespace {

using Wave = std::vector<float>;

constexpr float kRate = kSampleRate;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kHighestHertz = 14000;
constexpr float kVibratoHertz = 5.5f;
constexpr float kRoomTailPerShare = 2.5f;  // Seconds.
constexpr float kCommonLevel = 0.16f;      // Root mean square of the loudest moment.
constexpr float kKnee = 0.6f, kCeiling = 0.92f;

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }
// The factor a sample that brings a level down to 1/e, about 0.37, after `seconds`.
float DecayPerSample(float seconds) { return std::exp(-1 / (seconds * kRate)); }

float Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The note's frequency at each sample, in turns a sample.
Wave FrequencyCurve(const Instrument& instrument, const Note& note) {
    // The curve covers the release too, during which a slide rests on its end pitch. A bend starts
    // at full size and dies away: 12 semitones with 0.1 `bendSeconds` are down to about 4.4 after
    // 0.1 seconds. Vibrato swells in over the first quarter of a second.
    Wave curve(SampleCount(note.length + instrument.release));
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const float time = static_cast<float>(i) / kRate;
        const float pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0f)) +
                            instrument.bendSemitones * std::exp(-time / instrument.bendSeconds) +
                            instrument.vibrato * Ease(time * 4) * std::sin(kTurn * kVibratoHertz * time);
        curve[i] = 440 * std::exp2((pitch - 69) / 12) / kRate;
    }
    return curve;
}

void AddOvertone(Wave& wave, const Wave& frequency, const Instrument::Overtone& overtone) {
    // One sample that is too high drops the overtone for the whole note: at a steady 440 Hz, ratio
    // 32 would be 14080 Hz. `frequency` must not be empty.
    if (std::ranges::max(frequency) * overtone.ratio * kRate > kHighestHertz) return;
    const float decay = DecayPerSample(overtone.decay);
    float phase = 0, level = overtone.gain;
    for (std::size_t i = 0; i < wave.size() && level > 1e-4f; ++i, level *= decay) {
        wave[i] += level * std::sin(kTurn * phase);
        phase += frequency[i] * overtone.ratio;
        // Keeps the phase small, so that a float still resolves it finely late in a long note.
        if (phase >= 1) phase -= 1;
    }
}

/// White noise through a state-variable band-pass filter that follows the note.
void AddNoise(Wave& wave, const Wave& frequency, const Instrument::Noise& noise) {
    // The default seed gives the same noise every time, which `Synthesise` needs to be pure.
    std::minstd_rand chance;
    const float decay = DecayPerSample(noise.decay), damping = 1 / noise.focus;
    float level = noise.gain, band = 0, low = 0;
    for (std::size_t i = 0; i < wave.size() && level > 1e-4f; ++i, level *= decay) {
        const float white = 2 * static_cast<float>(chance()) / static_cast<float>(chance.max()) - 1;
        // The tangent grows without bound towards half the sample rate, hence the cap.
        const float tuning = std::tan(kTurn / 2 * std::min(frequency[i] * noise.ratio, kHighestHertz / kRate));
        const float output = (band + tuning * (white - low)) / (1 + tuning * (tuning + damping));
        band = 2 * output - band;
        low += 2 * tuning * output;
        // A narrow or low band passes less of the noise, which this makes up for.
        wave[i] += level * output * std::sqrt(damping / tuning);
    }
}

Wave PlayNote(const Instrument& instrument, const Note& note) {
    const Wave frequency = FrequencyCurve(instrument, note);
    Wave wave(frequency.size());
    for (const auto& overtone : instrument.partials) AddOvertone(wave, frequency, overtone);
    AddNoise(wave, frequency, instrument.noise);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float time = static_cast<float>(i) / kRate;
        // The release starts at `note.length` and reaches 0 where the wave ends, so the note stops
        // without a click. With length 0.5 and release 0.1, the factor is 0.5 at 0.55 seconds.
        wave[i] *= Ease(time / instrument.attack) * (1 - Ease((time - note.length) / instrument.release));
    }
    return wave;
}

void MixTrack(Wave& mix, const ScoreTrack& track) {
    std::map<std::tuple<float, float, float>, Wave> played;  // Music repeats a few notes many times.
    for (const Note& note : track.notes) {
        // The key leaves out the gain, which is applied while mixing, and the instrument, since
        // the map serves one track.
        Wave& wave = played[{note.pitch, note.endPitch, note.length}];
        if (wave.empty()) wave = PlayNote(track.instrument, note);
        // Start and length are rounded separately and can overshoot the mix by a sample: 10.5 and
        // 20.5 samples become 11 and 21, but their sum stays 31. Capping `start` also keeps the
        // subtraction below from wrapping round.
        const std::size_t start = std::min(SampleCount(note.start), mix.size());
        const std::size_t count = std::min(wave.size(), mix.size() - start);
        for (std::size_t i = 0; i < count; ++i) mix[start + i] += wave[i] * track.gain * note.gain;
    }
}

/// Damped echoes side by side, then smeared by all-pass filters.
void AddRoom(Wave& mix, float share) {
    // Divides below, so `share` must be above 0. Echoes take this long to fall to a thousandth,
    // twice the tail that `SecondsUntilSilent` allows; the fade in `Synthesise` closes off the
    // rest.
    const float ringSeconds = share * kRoomTailPerShare * 2;
    Wave room(mix.size());
    // The delays have no common factor, so echoes from different lines seldom coincide.
    for (const std::size_t delay : {1117, 1277, 1423, 1619}) {
        const float feedback = std::pow(0.001f, static_cast<float>(delay) / kRate / ringSeconds);
        Wave line(delay);
        float damped = 0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            // Until it is overwritten below, this slot holds what went in `delay` samples ago.
            float& echo = line[i % delay];
            room[i] += echo / 2;
            // A low-pass inside the loop: each trip round takes off more treble, so high echoes
            // die first.
            damped += 0.6f * (echo - damped);
            echo = mix[i] + damped * feedback;
        }
    }
    for (const std::size_t delay : {557, 223}) {
        Wave line(delay);
        for (std::size_t i = 0; i < room.size(); ++i) {
            const float delayed = line[i % delay];
            line[i % delay] = room[i] + delayed / 2;
            room[i] = delayed - line[i % delay] / 2;
        }
    }
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += room[i] * share;
}

Wave HighPassed(Wave wave, float hertz) {
    float low = 0;
    for (float& sample : wave) {
        low += kTurn * hertz / kRate * (sample - low);
        sample -= low;
    }
    return wave;
}

/// Root mean square of the loudest tenth of a second, discounting the bass as the ear does.
float LoudestLevel(const Wave& wave) {
    const Wave heard = HighPassed(wave, 150);
    const std::size_t window = SampleCount(0.1f);
    // The floor keeps the gain finite when the mix is silent.
    double energy = 0, most = 1e-12;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

std::int16_t Limit(float sample) {
    // Samples up to 0.6 pass unchanged, and 1.0 becomes 0.6 + 0.32 * tanh(1.25), about 0.87. The
    // result can't pass 0.92, so it fits 16 bits at any gain.
    const float excess = std::abs(sample) - kKnee, range = kCeiling - kKnee;
    if (excess > 0) sample = std::copysign(kKnee + range * std::tanh(excess / range), sample);
    return static_cast<std::int16_t>(std::lround(sample * 32767));
}

float SecondsUntilSilent(const Score& score) {
    float end = 0;
    for (const ScoreTrack& track : score.tracks) {
        for (const Note& note : track.notes) end = std::max(end, note.start + note.length + track.instrument.release);
    }
    return end + score.room * kRoomTailPerShare;
}

Wave WrapTail(const Wave& wave, std::size_t length) {
    Wave loop(length);
    // What rings past the loop's end is added to its beginning, where it would be heard on the
    // next round. `length` must be above 0.
    for (std::size_t i = 0; i < wave.size(); ++i) loop[i % length] += wave[i];
    return loop;
}

}  // namespace

float SecondsOf(const Score& score) {
    return score.loop ? static_cast<float>(score.bars) * score.barSeconds : SecondsUntilSilent(score);
}

SoundClip::Samples Synthesise(const Score& score) {
    Wave mix(SampleCount(SecondsUntilSilent(score)));
    for (const ScoreTrack& track : score.tracks) MixTrack(mix, track);
    if (score.room > 0) AddRoom(mix, score.room);
    // Filtering comes before the fade because it could leave the last sample off zero. The fade
    // comes before the wrap, or the tail's cut end would click inside the loop. Levelling comes
    // last, since the room and the wrapped tail add loudness.
    mix = HighPassed(std::move(mix), 25);

    const std::size_t fade = std::min(SampleCount(0.03f), mix.size());
    for (std::size_t i = 0; i < fade; ++i)
        mix[mix.size() - 1 - i] *= Ease(static_cast<float>(i) / static_cast<float>(fade));
    if (score.loop) mix = WrapTail(mix, SampleCount(SecondsOf(score)));

    // A loudest moment of 0.08 gets a gain of 2 at 0 decibels and about 1 at -6.
    const float gain = kCommonLevel * std::pow(10.0f, score.loudness / 20) / LoudestLevel(mix);
    SoundClip::Samples samples(mix.size());
    std::ranges::transform(mix, samples.begin(), [gain](float sample) { return Limit(sample * gain); });
    return samples;
}

}  // namespace Art
