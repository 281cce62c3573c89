#pragma once

#include <cstdint>

#include "engine/audio/sound_clip.hpp"

namespace Engine {

/// Names one playing of one clip. Never reused, so a stale id is harmless.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1;  ///< 0 to 1.
    float pitch = 1;   ///< A factor of the playing speed, above 0.
    bool loop = false;
};

/// The loudspeaker. Called on the main thread, which it must never hold up. The game hears nothing back from it, and
/// so plays the same with or without one.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Plays the clip from its start as soon as its samples are ready.
    virtual void Start(VoiceId voice, SoundClipPtr clip, const VoiceSettings& settings) = 0;
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;

    /// Holds every voice where it is, or lets them go on.
    virtual void SetSuspended(bool suspended) = 0;

    /// Called once a frame.
    virtual void Update() = 0;
};

}  // namespace Engine
