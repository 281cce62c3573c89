#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

inline constexpr int kSampleRate = 44100;

/// A mono sound whose samples are made the first time they are asked for, so a silent run never pays for them.
class SoundClip {
public:
    using Samples = std::vector<std::int16_t>;

    /// `generate` runs at most once, on whichever thread asks first, and yields `seconds` of sound.
    SoundClip(std::string name, float seconds, std::function<Samples()> generate);

    const std::string& Name() const { return name_; }
    float Seconds() const { return seconds_; }

    /// Safe on any thread. The first call is slow for a long clip: keep it off the main thread.
    const Samples& GetSamples() const;

    /// The clip as the bytes of a WAV file.
    std::string EncodeWav() const;

private:
    std::string name_;
    float seconds_;
    std::function<Samples()> generate_;
    mutable std::once_flag generated_;
    mutable Samples samples_;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace Engine
