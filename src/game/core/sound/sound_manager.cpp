/*
 * Plays effects on idle sources of a pool and music on a source of its own. Once the remote
 * configuration is ready, it fixes the music variant and whether effects vary. Every effect ends
 * in the overload that takes a clip, a volume and a pitch, which checks the sound mute; music ends
 * in the one that takes a single track, which checks the music mute. Button presses arrive by a
 * signal from the interface.
 */
#include "game/core/sound/sound_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"
#include "game/core/sound/button_with_sound.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace Game {

void SoundManager::OnCreate() {
    musicSetting->SetActive(false);
    Ostrand::Config::OnInitialized(*this, [this] { StartCheckMusicStatus(); });
    Service<Interface>().buttonPressed.Connect(*this, [this](Button& button) {
        const auto* own = button.Object().Get<ButtonWithSound>();
        if (own && own->IsEnabled()) own->PlaySound();
    });
}

void SoundManager::StartCheckMusicStatus() {
    const int variants = static_cast<int>(levelMusicList.size());
    // The upper limit is the number of variants itself, since they count from 1: with three
    // variants, 0 to 3 are allowed and 3 reads element 2.
    bgMusicIndex_ = InRange("ENABLE_MUSIC_LIST", DVR::ENABLE_MUSIC_LIST(), {.min = 0, .max = variants, .fallback = 0});
    sfxIndex_ = DVR::ENABLE_NEW_SFX();
    musicSetting->SetActive(bgMusicIndex_ != 0);
    if (bgMusicIndex_ != 0) {
        Log::Info("SETTING MUSIC!");
        // This is a copy, so stepping through the playlist leaves the configured list as it was.
        levelMusic_ = levelMusicList.at(bgMusicIndex_ - 1);
        // The showroom list must be as long as the level list, or at() throws.
        bgMusic_ = showroomMusicList.at(bgMusicIndex_ - 1);
    }
    Log::Info("CHECKING MUSIC STATUS: {}", bgMusicIndex_);
}

void SoundManager::Play_ButtonClick(ClickTypes clickType) {
    // The default click may be missing too, hence the test against end() below.
    const auto click = buttonClicks.find(buttonClicks.contains(clickType) ? clickType : ClickTypes::Default);
    if (click != buttonClicks.end()) Play(click->second);
}

void SoundManager::PlaySFXOneShot(RandomClipData& set) {
    const int count = static_cast<int>(set.Clips.size());
    if (count == 0) return;
    int index = 0;
    // A lone clip must not enter the loop: where repeats are barred, it could never differ from
    // the previous index.
    if (sfxIndex_ != 0 && count > 1) {
        do {
            index = Random::Range(0, count);
        } while (!set.CanRepeatClipInARow && index == set.PreviousIndex);
        set.PreviousIndex = index;
    }
    const AudioClipData& effect = set.Clips[index];
    // A PitchRange of 0.1 gives a pitch between 0.9 and 1.1.
    PlaySFXOneShot(effect.AudioClip, effect.Volume, Random::Range(1 - set.PitchRange, 1 + set.PitchRange));
}

void SoundManager::PlaySFXOneShot(const SoundClipPtr& clip, float volume, float pitch) {
    if (Hub().muted) return;
    SoundSource& source = GetIdleAudioSource();
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetLooping(false);
    source.clip = clip;
    source.Play();
}

SoundSource& SoundManager::GetIdleAudioSource() const {
    for (const auto& source : audioSourceList) {
        if (!source->IsPlaying()) return *source;
    }
    // With the whole pool busy, the new effect takes over the first source and replaces its clip.
    return *audioSourceList.at(0);
}

bool SoundManager::MayPlayMusic() const { return !Hub().musicMuted && bgMusicIndex_ != 0; }

void SoundManager::PlayMusic(const AudioClipData& track) {
    if (!MayPlayMusic()) return;
    bgMusicSource->SetVolume(track.Volume);
    bgMusicSource->SetLooping(true);
    bgMusicSource->clip = track.AudioClip;
    bgMusicSource->Play();
}

void SoundManager::PlayMusic(SequenceClipData& playlist) {
    // Tested before the index moves, so that a muted request does not skip a track.
    if (!MayPlayMusic() || playlist.Clips.empty()) return;
    // Steps before playing and wraps at the end: from index 0, three clips play in the order 1, 2,
    // 0.
    playlist.CurrentIndex = (playlist.CurrentIndex + 1) % static_cast<int>(playlist.Clips.size());
    PlayMusic(playlist.Clips[playlist.CurrentIndex]);
}

}  // namespace Game
