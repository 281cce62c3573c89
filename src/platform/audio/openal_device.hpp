#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <span>

#include "engine/audio/audio_device.hpp"
#include "platform/prelude.hpp"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Platform {

/// Sound through OpenAL Soft. Clips are synthesised on threads of their own and start in the first `Update` after
/// that. Only one may exist at a time, since OpenAL has one current context.
class OpenAlDevice final : public AudioDevice {
public:
    /// The system's default output, or null when there is none.
    static std::unique_ptr<OpenAlDevice> OpenDefault();

    /// A device that plays into `Listen` and nowhere else, or null when the library cannot make one.
    static std::unique_ptr<OpenAlDevice> OpenLoopback();

    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;
    ~OpenAlDevice() override;

    void Start(VoiceId voice, SoundClipPtr clip, const VoiceSettings& settings) override;
    void Adjust(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetSuspended(bool suspended) override;
    void Update() override;

    /// Whether a voice still waits for its clip.
    bool IsPreparing() const;

    /// Loopback only: mixes the next mono samples.
    void Listen(std::span<float> samples);

private:
    struct Buffer {
        std::future<void> synthesis;
        unsigned name = 0;  ///< 0 until the samples are uploaded.
    };
    struct Voice {
        SoundClipPtr clip;
        VoiceSettings settings;
        unsigned source = 0;  ///< 0 until it starts.
    };

    OpenAlDevice(ALCdevice_struct* device, ALCcontext_struct* context) : device_(device), context_(context) {}
    static std::unique_ptr<OpenAlDevice> Adopt(ALCdevice_struct* device, const int* attributes);

    /// The clip's buffer, or 0 while it is being made.
    unsigned BufferOf(const SoundClipPtr& clip);

    /// Starts the voice if it can. False once it is over.
    bool Advance(Voice& voice);

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::map<SoundClipPtr, Buffer> buffers_;
    std::map<VoiceId, Voice> voices_;
    bool suspended_ = false;
};

}  // namespace Platform
