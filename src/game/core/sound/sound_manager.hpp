#pragma once

#include <map>
#include <vector>

#include "engine/audio/sound_source.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Plays the game's effects from a pool of sources, and its music on one looping source. Remote variables choose the
/// music and whether effects vary; until they arrive there is no music.
class SoundManager : public Component {
public:
    enum class ClickTypes { Default, Select, Confirm, Cancel, Back };

    struct AudioClipData {
        SoundClipPtr AudioClip;
        float Volume = 1;
    };
    /// One effect with variations.
    struct RandomClipData {
        std::vector<AudioClipData> Clips;
        float PitchRange = 0;  ///< To either side of 1.
        bool CanRepeatClipInARow = false;
        int PreviousIndex = 0;
    };
    /// A playlist.
    struct SequenceClipData {
        std::vector<AudioClipData> Clips;
        int CurrentIndex = 0;
    };

    std::vector<Ref<SoundSource>> audioSourceList;  ///< At least one.
    Ref<SoundSource> bgMusicSource;
    RandomClipData flatGateSuccess, multiplyGateSuccess, genericRandomObstacleHit;
    AudioClipData flatGateFail, multiplyGateFail;
    AudioClipData moneyCollect, keyCollect, levelEndSuccess, colorDoor, coatingDoor, evolve, carLeave;
    std::map<ClickTypes, AudioClipData> buttonClicks;
    /// One entry of each for every music variant.
    std::vector<AudioClipData> showroomMusicList;
    std::vector<SequenceClipData> levelMusicList;
    /// The settings screen's music row, shown only when there is music.
    Ref<SceneObject> musicSetting;

    void Play_FlatGatePassSuccess() { PlaySFXOneShot(flatGateSuccess); }
    void Play_FlatGatePassFail() { Play(flatGateFail); }
    void Play_MultiplyGatePassSuccess() { PlaySFXOneShot(multiplyGateSuccess); }
    void Play_MultiplyGatePassFail() { Play(multiplyGateFail); }
    void Play_ObstacleHit(int /*obstacleType*/) { PlaySFXOneShot(genericRandomObstacleHit); }
    void Play_MoneyCollect() { Play(moneyCollect); }
    void Play_KeyCollect() { Play(keyCollect); }
    void Play_LevelEndSuccess() { Play(levelEndSuccess); }
    void Play_Evolve() { Play(evolve); }
    void Play_ColorDoor() { Play(colorDoor); }
    void Play_CoatingDoor() { Play(coatingDoor); }
    void Play_CarLeave() { Play(carLeave); }
    /// A kind without a sound of its own plays the default click.
    void Play_ButtonClick(ClickTypes clickType);

    /// The next track of the level playlist.
    void Play_LevelMusic() { PlayMusic(levelMusic_); }
    /// The showroom's track.
    void Play_BgMusic() { PlayMusic(bgMusic_); }
    void Stop_BGMusic() { bgMusicSource->Stop(); }

    void PlaySFXOneShot(RandomClipData& set);
    void PlaySFXOneShot(const SoundClipPtr& clip, float volume, float pitch);
    void PlayMusic(const AudioClipData& track);
    void PlayMusic(SequenceClipData& playlist);
    /// When all are playing, the first.
    SoundSource& GetIdleAudioSource() const;

    void StartCheckMusicStatus();

    void OnCreate() override;

private:
    void Play(const AudioClipData& effect) { PlaySFXOneShot(effect.AudioClip, effect.Volume, 1); }
    bool MayPlayMusic() const;

    AudioClipData bgMusic_;
    SequenceClipData levelMusic_;
    int sfxIndex_ = 0;      ///< 0 always plays the first clip of a set.
    int bgMusicIndex_ = 0;  ///< The music variant from 1; 0 is no music.
};

}  // namespace Game
