/*
 * Keeps the time of a playing clip by itself and merely informs the audio device, if there is one.
 * `Play` marks a position and a time, `Position` reckons onwards from that mark at the current
 * pitch, and `Change` sets a new mark before the settings alter. A shared service numbers the
 * voices and passes frame ends and pauses on to the device.
 */
#include "engine/audio/sound_source.hpp"

#include "engine/core/runtime.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {
namespace {

constexpr float kLowestPitch = 0.01f;

/// Numbers the voices, and keeps the device in step with the frames and with pauses.
class SoundOutput : public Owner {
public:
    SoundOutput() {
        Runtime& runtime = Runtime::Current();
        runtime.On(Stage::EndOfFrame).Connect(*this, [] {
            if (auto* device = FindService<AudioDevice>()) device->Update();
        });
        runtime.pauseChanged.Connect(*this, &Suspend);
        // The connection only brings later changes, so the present state is passed on here.
        Suspend(runtime.IsPaused());
    }

    VoiceId Start(const SoundClipPtr& clip, const VoiceSettings& settings) {
        // Counted with or without a device. The first id is 1, which leaves 0 to mean stopped.
        ++lastVoice_;
        if (auto* device = FindService<AudioDevice>()) device->Start(lastVoice_, clip, settings);
        return lastVoice_;
    }

private:
    static void Suspend(bool suspended) {
        if (auto* device = FindService<AudioDevice>()) device->SetSuspended(suspended);
    }

    VoiceId lastVoice_ = 0;
};

}  // namespace

void SoundSource::SetVolume(float volume) { Change({Clamp01(volume), settings_.pitch, settings_.loop}); }
void SoundSource::SetPitch(float pitch) { Change({settings_.volume, std::max(kLowestPitch, pitch), settings_.loop}); }
void SoundSource::SetLooping(bool loop) { Change({settings_.volume, settings_.pitch, loop}); }

void SoundSource::Play() {
    // Comes before the check, so a `Play` that cannot start still cuts off the old sound.
    Stop();
    if (!CanPlay(clip)) return;
    voice_ = Service<SoundOutput>().Start(clip, settings_);
    // Copied, because `clip` may be replaced while this one still plays.
    length_ = clip->Seconds();
    markedPosition_ = 0;
    markedTime_ = Time::Now(TimeBase::Unscaled);
}

void SoundSource::Stop() {
    // Nothing clears the id when a clip runs out, so the device may be told to stop a voice that
    // has already ended.
    if (auto* device = FindService<AudioDevice>(); device && voice_ != 0) device->Stop(voice_);
    voice_ = 0;
}

bool SoundSource::IsPlaying() const { return voice_ != 0 && (settings_.loop || Position() < length_); }

void SoundSource::PlayOneShot(const SoundClipPtr& shot, float volumeScale) {
    // The id is not kept, so neither `Stop` nor later changes of volume or pitch reach this voice.
    if (CanPlay(shot)) Service<SoundOutput>().Start(shot, {Clamp01(settings_.volume * volumeScale), settings_.pitch});
}

bool SoundSource::CanPlay(const SoundClipPtr& candidate) const {
    return candidate && candidate->Seconds() > 0 && IsEnabled() && Object().IsActive();
}

double SoundSource::Position() const {
    // With a pitch of 2 and a mark at 1 s, the position 3 s later is 7 s.
    return markedPosition_ + (Time::Now(TimeBase::Unscaled) - markedTime_) * settings_.pitch;
}

void SoundSource::Change(const VoiceSettings& settings) {
    if (IsPlaying()) {
        // Must run while `settings_` still holds the old pitch, or the time already played would
        // be reckoned at the new one. The remainder folds loops: 5 s into a 2 s clip is marked as
        // 1 s. `CanPlay` has ruled out a length of 0.
        markedPosition_ = std::fmod(Position(), length_);
        markedTime_ = Time::Now(TimeBase::Unscaled);
        if (auto* device = FindService<AudioDevice>()) device->Adjust(voice_, settings);
    } else {
        // Or a lower pitch or a loop would bring a finished clip back to life.
        Stop();
    }
    settings_ = settings;
}

}  // namespace Engine
