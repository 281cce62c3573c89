/*
 * Checks how long a SoundSource counts as playing, by the clock alone, with a clip of one second
 * that must not be synthesised.
 */
#include "engine/audio/sound_source.hpp"

#include "engine/scene/scene.hpp"
#include "engine/scene/scene_object.hpp"
#include "support/engine_test.hpp"

namespace Engine {
namespace {

class SoundSourceTest : public Testing::EngineTest {
protected:
    SoundSourceTest() {
        source.clip = std::make_shared<SoundClip>("beep", 1.0f, [] {
            ADD_FAILURE() << "synthesised with no device to play it";
            return SoundClip::Samples();
        });
        RunFrames();
    }

    SoundSource& source = AddObject("source").Add<SoundSource>();
};

TEST_F(SoundSourceTest, LastsAsLongAsItsPitchSaysWhateverTheTimeScale) {
    Time::SetScale(0);
    source.Play();
    RunSeconds(0.5);
    source.SetPitch(2);
    // Half a second of clip is left, which pitch 2 plays in 0.25: still on after 0.2, over after
    // 0.3.
    RunSeconds(0.2);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLooping(true);
    // New settings must not revive a source that has ended.
    source.SetPitch(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, LoopFinishesItsTurnWhenLoopingEnds) {
    source.SetLooping(true);
    source.Play();
    RunSeconds(3.5);
    source.SetLooping(false);
    // Looping ended midway through the fourth turn, so 0.5 is left to play.
    RunSeconds(0.4);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, WaitsUnderACoverAndStopsWithItsObject) {
    source.Play();
    runtime->Cover(source);
    // Twice the clip's length, but time under the cover doesn't count.
    RunSeconds(2);
    runtime->Uncover(source);
    EXPECT_TRUE(source.IsPlaying());

    source.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace Engine
