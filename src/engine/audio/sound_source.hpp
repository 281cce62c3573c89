#pragma once

#include "engine/audio/audio_device.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// Plays one clip at a time, the same from everywhere in the scene. It ignores the time scale, waits in silence while
/// the game is paused, and stops when it is disabled or destroyed. It keeps time by itself, so it behaves alike with
/// and without an `AudioDevice`.
class SoundSource : public Component {
public:
    /// What the next `Play` plays.
    SoundClipPtr clip;

    /// These three also change what is playing. The volume is kept within 0 to 1, and the pitch above 0.
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLooping(bool loop);
    float Volume() const { return settings_.volume; }
    float Pitch() const { return settings_.pitch; }

    /// From the start, cutting off what was playing. Silent without a clip, disabled, or on an inactive object.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// Plays `shot` to its end over whatever is playing, at the source's pitch and `volumeScale` times its volume.
    void PlayOneShot(const SoundClipPtr& shot, float volumeScale = 1);

    void OnDisable() override { Stop(); }

private:
    bool CanPlay(const SoundClipPtr& candidate) const;
    /// Seconds into the clip, not wrapped.
    double Position() const;
    void Change(const VoiceSettings& settings);

    VoiceSettings settings_;
    VoiceId voice_ = 0;  ///< 0 when stopped.
    double length_ = 0;
    double markedPosition_ = 0;
    double markedTime_ = 0;
};

}  // namespace Engine
