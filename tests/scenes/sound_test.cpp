// The sound manager and the three toggles of the settings screen, in the real main scene.

#include <set>

#include "engine/audio/haptics.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "game/core/sound/button_with_sound.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "run_fixture.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Engine;
using Game::Hub;
using Game::SoundManager;
using namespace Testing::Matchers;

/// Remembers every pulse instead of shaking anything.
class PulseRecorder final : public HapticDevice {
public:
    void Pulse(float amplitude, float frequency) override { pulses.emplace_back(amplitude, frequency); }
    // Amplitude and frequency of each pulse, in the order sent.
    std::vector<std::pair<float, float>> pulses;
};

class Sound : public Testing::RunTest {
protected:
    /// The main menu, with its settings button, comes from the second level on.
    void SeedStore() override { Store().SetInt("LoopingLevels", 1); }

    static SoundManager& Manager() { return *Hub().soundManager; }
    static SoundSource& Music() { return *Manager().bgMusicSource; }
    // A source without a clip gives an empty name instead of a null dereference.
    static std::string NameOf(const SoundClipPtr& clip) { return clip ? clip->Name() : ""; }

    // Silences the effect pool only; the music has a source of its own and plays on.
    static void StopEffects() {
        for (const Ref<SoundSource>& source : Manager().audioSourceList) source->Stop();
    }

    /// The clips of the pooled sources that are playing.
    static std::vector<std::string> PlayingEffects() {
        // Names follow the order of the pool, not the order in which the effects began.
        std::vector<std::string> names;
        for (const Ref<SoundSource>& source : Manager().audioSourceList) {
            if (source->IsPlaying()) names.push_back(NameOf(source->clip));
        }
        return names;
    }

    /// Plays one of a set of variations into a silent pool, and answers the clip and the pitch.
    static std::pair<std::string, float> PlayOnce(SoundManager::RandomClipData& set) {
        StopEffects();
        Manager().PlaySFXOneShot(set);
        // With the whole pool silent, the new effect takes the first source, so that is where its
        // clip and pitch are read.
        const SoundSource& first = *Manager().audioSourceList.at(0);
        return {NameOf(first.clip), first.Pitch()};
    }

    void Tap(std::string_view name) {
        driver->Tap(name);
        driver->Wait(0.3);
    }
};

TEST_F(Sound, TheMusicVariableChoosesThePlaylistsOrLeavesTheGameWithoutMusic) {
    Start(R"({"ENABLE_MUSIC_LIST": 0})");
    EXPECT_FALSE(Music().IsPlaying());
    // With the variable at 0, even direct requests for music must do nothing.
    Manager().Play_LevelMusic();
    Manager().Play_BgMusic();
    EXPECT_FALSE(Music().IsPlaying());
    Tap("settingsButton");
    EXPECT_FALSE(driver->Find("musicOnButton") || driver->Find("musicOffButton"));
    // The saved setting stays on although neither music button is shown, so the variable does not
    // overwrite the player's choice.
    EXPECT_EQ(Store().GetInt("Music"), 1);
}

TEST_F(Sound, EachLevelTrackIsTheNextOfTheChosenPlaylistAndTheShowroomHasItsOwn) {
    Start(R"({"ENABLE_MUSIC_LIST": 2})");
    ASSERT_TRUE(Music().IsPlaying());
    std::vector<std::string> tracks{NameOf(Music().clip)};
    // Three more requests go once round a list of three tracks, so the fourth name equals the
    // first.
    for (int next = 0; next < 3; ++next) {
        Manager().Play_LevelMusic();
        tracks.push_back(NameOf(Music().clip));
    }
    // The settings and then the level have each asked for the next track, so the third clip came first.
    EXPECT_THAT(tracks, ElementsAre("level_highway", "level_seaside", "level_sunny", "level_highway"));
    Manager().Play_BgMusic();
    EXPECT_EQ(NameOf(Music().clip), "showroom_velvet");
    Tap("settingsButton");
    EXPECT_TRUE(driver->Find("musicOnButton"));
}

TEST_F(Sound, WithoutTheEffectsVariableASetAlwaysPlaysItsFirstClipAtAStrayingPitch) {
    Start(R"({"ENABLE_NEW_SFX": 0})");
    SoundManager::RandomClipData& hits = Manager().genericRandomObstacleHit;
    std::set<float> pitches;
    for (int play = 0; play < 20; ++play) {
        const auto [clip, pitch] = PlayOnce(hits);
        EXPECT_EQ(clip, "obstacle_hit_1");
        // The small addition allows for float rounding at the very edge of the range.
        EXPECT_NEAR(pitch, 1, hits.PitchRange + 1e-5f);
        pitches.insert(pitch);
    }
    // The first clip must be constant but the pitch must not: twenty plays have to give at least
    // two different pitches.
    EXPECT_GT(pitches.size(), 1u);
}

TEST_F(Sound, WithTheEffectsVariableASetVariesAndNeverRepeatsWhereThatIsBarred) {
    Start(R"({"ENABLE_NEW_SFX": 1})");
    const SoundManager::RandomClipData& hits = Manager().genericRandomObstacleHit;
    // With two clips and repeats barred, the plays must alternate. If each play were an even
    // random choice, twenty in a row without a repeat would come up about once in a million runs.
    SoundManager::RandomClipData pair{.Clips = {hits.Clips[0], hits.Clips[1]}, .CanRepeatClipInARow = false};
    std::string last = PlayOnce(pair).first;
    for (int play = 0; play < 20; ++play) {
        const std::string clip = PlayOnce(pair).first;
        EXPECT_NE(clip, last) << play;
        last = clip;
    }
    SoundManager::RandomClipData empty;
    // `PlayOnce` would not do here: it reads the first source, which still holds the clip of an
    // earlier play even when nothing new has started.
    StopEffects();
    Manager().PlaySFXOneShot(empty);
    EXPECT_TRUE(PlayingEffects().empty());
}

TEST_F(Sound, AnEffectThatFindsEverySourceBusyCutsOffTheFirst) {
    Start();
    StopEffects();
    const std::size_t voices = Manager().audioSourceList.size();
    // One effect for each source, counted from the pool itself, so the test does not depend on the
    // pool's size.
    for (std::size_t effect = 0; effect < voices; ++effect) Manager().Play_KeyCollect();
    ASSERT_THAT(PlayingEffects(), Each(std::string("key_collect")));
    // `Each` also holds for an empty list, so the count is what proves that every source is busy.
    ASSERT_EQ(PlayingEffects().size(), voices);

    Manager().Play_CarLeave();
    // The extra effect replaces the clip of source 0, and source 1 keeps its own.
    EXPECT_EQ(NameOf(Manager().audioSourceList.at(0)->clip), "car_leave");
    EXPECT_EQ(NameOf(Manager().audioSourceList.at(1)->clip), "key_collect");
}

TEST_F(Sound, AButtonClicksOnlyWhileItsClickIsOn) {
    Start();
    const auto clicks = [this](std::string_view button) {
        StopEffects();
        driver->Tap(button);
        // Read straight after the tap, because a short click could be over by the end of the wait.
        // The wait then lets the screen change before the next tap.
        const std::vector<std::string> playing = PlayingEffects();
        driver->Wait(0.3);
        return playing;
    };
    const auto clickOf = [](SoundManager::ClickTypes kind) {
        return NameOf(Manager().buttonClicks.at(kind).AudioClip);
    };
    EXPECT_THAT(clicks("settingsButton"), ElementsAre(clickOf(SoundManager::ClickTypes::Default)));

    auto& closeClick = *Service<Scene>().Root().FindDescendant("closeSettingsButton")->Get<Game::ButtonWithSound>();
    // Only the click component is switched off; the button still closes the settings, as the next
    // tap on the settings button relies on.
    closeClick.SetEnabled(false);
    EXPECT_THAT(clicks("closeSettingsButton"), IsEmpty());

    closeClick.SetEnabled(true);
    clicks("settingsButton");
    EXPECT_THAT(clicks("closeSettingsButton"), ElementsAre(clickOf(SoundManager::ClickTypes::Back)));

    // Collects names instead of counting, so that a failure tells which buttons lack a click.
    std::vector<std::string> silent;
    for (const Button* button : Service<Scene>().Root().GetAllInTree<Button>()) {
        if (!button->Object().Get<Game::ButtonWithSound>()) silent.push_back(button->Object().name);
    }
    EXPECT_THAT(silent, IsEmpty()) << "Every button of the game clicks";
}

TEST_F(Sound, TheTogglesSwitchEffectsMusicAndHapticsApartAndAreSaved) {
    Start(R"({"ENABLE_MUSIC_LIST": 1})");
    // The fallback of -1 tells a missing key from a saved one: all three settings must have been
    // written as 1 at the start.
    for (const char* key : {"Haptic", "Sound", "Music"}) EXPECT_EQ(Store().GetInt(key, -1), 1) << key;
    const auto motor = std::make_shared<PulseRecorder>();
    Runtime::Current().Provide<HapticDevice>(motor);
    Tap("settingsButton");

    // The toggles are named for the state they show, so tapping "soundOnButton" turns the sound
    // off and "soundOffButton" turns it on again.
    Tap("soundOnButton");
    // Clears effects begun before or by the tap, so that anything playing afterwards comes from
    // the money sound.
    StopEffects();
    Manager().Play_MoneyCollect();
    EXPECT_TRUE(PlayingEffects().empty());
    EXPECT_TRUE(Music().IsPlaying()) << "Turning sound off leaves the music on";

    Tap("musicOnButton");
    EXPECT_FALSE(Music().IsPlaying());
    Tap("soundOffButton");
    Manager().Play_MoneyCollect();
    EXPECT_THAT(PlayingEffects(), ElementsAre("money_collect")) << "Turning music off leaves the effects on";
    // Turning the sound back on must not bring the music back with it.
    EXPECT_FALSE(Music().IsPlaying());

    Game::HapticManager& haptics = *Hub().hapticManager;
    Tap("HapticsOnButton");
    // Forgets any pulse sent up to this point, the tap included, so that only the direct request
    // is judged.
    motor->pulses.clear();
    haptics.SendHapticFeedback(Game::HapticStyle::Heavy);
    EXPECT_TRUE(motor->pulses.empty());
    Tap("HapticsOffButton");
    motor->pulses.clear();
    for (const auto style : {Game::HapticStyle::Light, Game::HapticStyle::Medium, Game::HapticStyle::Heavy}) {
        haptics.SendHapticFeedback(style);
    }
    EXPECT_THAT(motor->pulses, ElementsAre(Pair(0.6f, 0), Pair(1.0f, 0), Pair(2.0f, 0)));
    EXPECT_EQ(Store().GetInt("Sound"), 1);
    // Music was switched off and left so, while sound and haptics were each switched off and on
    // again.
    EXPECT_EQ(Store().GetInt("Music"), 0);
    EXPECT_EQ(Store().GetInt("Haptic"), 1);
}

}  // namespace
