/*
 * Plays sound clips through OpenAL, with a source for each playing voice and a buffer for each
 * clip. A started voice waits while its clip is synthesised on another thread; Update has to be
 * called regularly, as it gives the voice a source once the buffer is ready and drops voices that
 * have ended. Buffers are shared by the voices of a clip and kept until the device is destroyed. A
 * source of 0 means that a voice is still waiting.
 */
#include "platform/audio/openal_device.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Platform {
namespace {

void Apply(ALuint source, const VoiceSettings& settings) {
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

ALint StateOf(ALuint source) {
    // Keeps this value if the query fails, so an invalid source counts as finished.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenDefault() { return Adopt(alcOpenDevice(nullptr), nullptr); }

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::Adopt(ALCdevice* device, const int* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::~OpenAlDevice() {
    while (!voices_.empty()) Stop(voices_.begin()->first);
    // The sources had to go first, as OpenAL refuses to delete a buffer in use. A clip still being
    // synthesised has the name 0, which is ignored.
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenAlDevice::Start(VoiceId voice, SoundClipPtr clip, const VoiceSettings& settings) {
    if (!Advance(voices_[voice] = {std::move(clip), settings})) Stop(voice);
}

void OpenAlDevice::Adjust(VoiceId voice, const VoiceSettings& settings) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    // Kept even without a source, as Advance applies the settings when it makes one.
    found->second.settings = settings;
    if (found->second.source) Apply(found->second.source, settings);
}

void OpenAlDevice::Stop(VoiceId voice) {
    const auto node = voices_.extract(voice);
    if (node && node.mapped().source) alDeleteSources(1, &node.mapped().source);
}

void OpenAlDevice::SetSuspended(bool suspended) {
    suspended_ = suspended;
    for (const auto& [id, voice] : voices_) {
        if (!voice.source) continue;
        if (suspended) {
            alSourcePause(voice.source);
        } else if (StateOf(voice.source) == AL_PAUSED) {
            // Resumes only what was paused: playing a finished source would start it over.
            alSourcePlay(voice.source);
        }
    }
}

void OpenAlDevice::Update() {
    for (auto next = voices_.begin(); next != voices_.end();) {
        // Steps on before Stop, which removes the entry and would leave the iterator dangling.
        auto& [id, voice] = *next++;
        if (!Advance(voice)) Stop(id);
    }
}

bool OpenAlDevice::IsPreparing() const {
    return std::ranges::any_of(voices_, [](const auto& entry) { return entry.second.source == 0; });
}

void OpenAlDevice::Listen(std::span<float> samples) {
    // The count is in frames; the loopback device is mono, so a frame is a single float.
    alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size()));
}

unsigned OpenAlDevice::BufferOf(const SoundClipPtr& clip) {
    Buffer& buffer = buffers_[clip];
    if (buffer.name) return buffer.name;
    if (!buffer.synthesis.valid()) buffer.synthesis = std::async(std::launch::async, [clip] { clip->GetSamples(); });
    // Polls without blocking the frame; 0 tells the caller to ask again later.
    if (buffer.synthesis.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return 0;

    buffer.synthesis.get();
    const SoundClip::Samples& samples = clip->GetSamples();
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 kSampleRate);
    return buffer.name;
}

bool OpenAlDevice::Advance(Voice& voice) {
    if (voice.source) return StateOf(voice.source) != AL_STOPPED;
    const ALuint buffer = BufferOf(voice.clip);
    // Checked after BufferOf, so synthesis goes ahead during a suspension, and the voice waits
    // without being dropped.
    if (!buffer || suspended_) return true;

    alGenSources(1, &voice.source);
    if (!voice.source) return false;  // Hundreds are playing; one fewer will not be missed.
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(voice.source, voice.settings);
    alSourcePlay(voice.source);
    return true;
}

}  // namespace Platform
