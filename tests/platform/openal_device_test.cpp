/*
 * Plays clips through a loopback device and judges them by the samples that it renders. The
 * fixture hands the device to the runtime as its audio service, waits until a clip is synthesised,
 * then pulls sound out with Listen and compares peak and frequency. Sound moves on as it is
 * listened to, so the number and order of the Listen calls are part of each test.
 */
#include "platform/audio/openal_device.hpp"

#include <latch>
#include <thread>

#include "engine/audio/sound_source.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_object.hpp"
#include "support/engine_test.hpp"

namespace Platform {
namespace {

constexpr float kToneHertz = 440;

SoundClip::Samples Tone() {
    // Half a second of samples, which has to agree with the 0.5f given as the length of the clips
    // made from it.
    SoundClip::Samples samples(kSampleRate / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = ToInt<std::int16_t>(16000 * std::sin(2 * kPi * kToneHertz * static_cast<float>(i) / kSampleRate));
    }
    return samples;
}

class OpenAlDeviceTest : public Testing::EngineTest {
protected:
    struct Heard {
        float peak = 0, hertz = 0;
    };

    void SetUp() override {
        device = OpenAlDevice::OpenLoopback();
        ASSERT_TRUE(device);
        runtime->Provide<AudioDevice>(device);
        source.clip = std::make_shared<SoundClip>("tone", 0.5f, Tone);
        RunFrames();
    }

    void WaitForSynthesis() {
        for (; device->IsPreparing(); std::this_thread::yield()) RunFrames();
    }

    /// Listens for a fifth of a second, and measures the second half, when any change has settled.
    Heard Listen() {
        std::vector<float> samples(kSampleRate / 10);
        device->Listen(samples);
        device->Listen(samples);
        Heard heard;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            heard.peak = std::max(heard.peak, samples[i]);
            // Each rise through zero is one cycle. The buffer holds a tenth of a second, so a
            // cycle counts as 10 Hz: 44 rises give 440. The result moves in steps of 10, hence the
            // tolerance of 15 in the tests.
            if (samples[i - 1] < 0 && samples[i] >= 0) heard.hertz += 10;
        }
        return heard;
    }

    std::shared_ptr<OpenAlDevice> device;
    SoundSource& source = AddObject("source").Add<SoundSource>();
};

TEST_F(OpenAlDeviceTest, FollowsVolumePitchPauseAndDestruction) {
    source.SetLooping(true);
    source.Play();
    WaitForSynthesis();
    const Heard plain = Listen();
    EXPECT_GT(plain.peak, 0.2f);
    EXPECT_NEAR(plain.hertz, kToneHertz, 15);

    source.SetVolume(0.5f);
    source.SetPitch(2);
    const Heard changed = Listen();
    EXPECT_NEAR(changed.peak, plain.peak / 2, 0.02f);
    EXPECT_NEAR(changed.hertz, 2 * kToneHertz, 15);

    runtime->SetInBackground(true);
    EXPECT_LT(Listen().peak, 0.001f);
    runtime->SetInBackground(false);
    EXPECT_GT(Listen().peak, 0.1f);

    source.Object().Destroy();
    RunFrames();
    EXPECT_LT(Listen().peak, 0.001f);
}

TEST_F(OpenAlDeviceTest, FramesGoOnWhileAClipIsSynthesisedAndItThenPlaysOnce) {
    std::latch allowed(1);
    // The latch holds synthesis back until the test allows it. If the clip were synthesised within
    // a frame, RunFrames would wait here for good, as the count down comes after it.
    source.PlayOneShot(std::make_shared<SoundClip>("slow", 0.5f, [&] {
        allowed.wait();
        return Tone();
    }));
    RunFrames(3);
    EXPECT_LT(Listen().peak, 0.001f);

    allowed.count_down();
    WaitForSynthesis();
    EXPECT_GT(Listen().peak, 0.2f);
    // The clip lasts 0.5 s and each Listen takes 0.2 s. The first two end at 0.4 s, the third runs
    // past the end, and the fourth must be silent unless the clip repeats.
    EXPECT_GT(Listen().peak, 0.2f);
    Listen();
    EXPECT_LT(Listen().peak, 0.001f);
}

}  // namespace
}  // namespace Platform
