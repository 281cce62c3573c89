/*
 * Replaces one live level with the next and keeps the saved counters in step. Between `CountLevel`
 * and the end of the move in `LoadNextLevel`, the saved counters run one level ahead of the live
 * ones, and a saved mark records that gap. The mark keeps a level from being counted twice, and
 * lets a restart within the gap catch up on what the move would have shown. Regular and bonus
 * levels are both put in place by `SwapIn`.
 */
#include "game/core/levels/level_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/drag_race/drag_race_controller.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/layers.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/levels/level.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/meta/diorama/open_diorama_button.hpp"
#include "game/meta/time_race/time_race_manager.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/ui/rating/rating_panel_controller.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/push/push_notifications.hpp"

namespace Game {
namespace {

using TavrinCorvel::Analytics;

constexpr const char* kLevelKey = "CurrentLevel";
constexpr const char* kLoopingKey = "LoopingLevels";
/// 1 while the two counters are saved for a level that the game has yet to move on to.
constexpr const char* kCountedKey = "NextLevelCounted";
constexpr int kLevelsUnderDefaultSky = 5;

}  // namespace

void LevelManager::LoadFromStart() {
    Tweens::KillAll();
    isBonusLevel = false;
    SetSky(Hub().defaultSky, Hub().defaultFogColor);
    currentLevelIndex = Saved::Int(kLevelKey);
    // A saved index past the end, as when the list has become shorter, starts again at the first
    // level and is saved so.
    if (currentLevelIndex >= std::ssize(levelList)) Store().SetInt(kLevelKey, currentLevelIndex = 0);
    loopingLevelIndex = Saved::Int(kLoopingKey);
    // The saved counters already belong to the level about to be loaded, so the mark is cleared
    // and this level can be counted in its turn. `OnStart` acts on the flag, so this must have run
    // before it.
    if (Saved::Int(kCountedKey, 0, 0, 1) == 1) {
        Store().Delete(kCountedKey);
        movedOnWhileAway_ = true;
    }
    SwapIn(levelList.at(currentLevelIndex));
    Hub().OnMainScreenLoaded.Emit();
    Hub().adManager->CheckBannerLoad();
}

// With 30 levels, a saved index of 0 is tested as 30, just as `LoadNextLevel` tests it before
// wrapping. A bonus frequency of 7 then makes no offer, although 0 is a multiple of 7.
void LevelManager::CatchUpWithMove() {
    // The index only wraps to 0 from the end of the list.
    if (IsBonusLevelDue(currentLevelIndex == 0 ? std::ssize(levelList) : currentLevelIndex)) {
        // The move makes the offer before it counts the level, so its events name the level just played.
        const int counted = std::exchange(loopingLevelIndex, std::max(loopingLevelIndex - 1, 0));
        ShowBonusLevelPanel();
        loopingLevelIndex = counted;
    }
    Hub().uiManager->ShowMissionOnboardingPanel();
    ReportMilestone();
}

void LevelManager::CountLevel() {
    // The level end and `LoadNextLevel` may both call this for the same level; the second call
    // changes nothing.
    if (Saved::Int(kCountedKey, 0, 0, 1) == 1) return;
    const int next = currentLevelIndex + 1 < std::ssize(levelList) ? currentLevelIndex + 1 : 0;
    // The cap keeps the counter within the range that `Saved::Int` accepts; a larger value would
    // be deleted and read as 0.
    const int looping = std::min(Saved::Int(kLoopingKey) + 1, Saved::kMostCount);
    Store().SetInt(kLevelKey, next);
    Store().SetInt(kLoopingKey, looping);
    // The mark is written after both counters, so that it is not set while they still name the old
    // level.
    Store().SetInt(kCountedKey, 1);
}

void LevelManager::LoadNextLevel() {
    // This comes first because the looping index is read back from the store further down.
    CountLevel();
    TavrinCorvel::PushNotifications::EnablePushNotifications();
    Hub().ratingPanelController->CheckRatingPanelShouldBeActivated();

    Tweens::KillAll();
    isBonusLevel = false;
    // The looping index has not moved yet, so the sky is chosen by the count of the level being
    // left.
    ChooseSky();
    Hub().adManager->ShowInterAd("Next_Level_Inter");

    // The index is tested before it wraps, so the step past the end of a list of 30 counts as 30
    // and not as 0.
    if (IsBonusLevelDue(++currentLevelIndex)) ShowBonusLevelPanel();
    if (currentLevelIndex >= std::ssize(levelList)) currentLevelIndex = 0;
    loopingLevelIndex = Saved::Int(kLoopingKey);
    // The podiums open on the level that they name, so that its car can take one.
    Hub().showroomController->CheckPodiumStatus();
    // The same index as counted, unless the debug console has chosen another level since.
    Store().SetInt(kLevelKey, currentLevelIndex);
    // The live and saved counters agree again from here, so the next `CountLevel` counts once
    // more.
    Store().Delete(kCountedKey);

    SwapIn(levelList.at(currentLevelIndex));
    Hub().uiManager->ShowMissionOnboardingPanel();
    ReportMilestone();
    Hub().timeRaceManager->OnLevelStarted(loopingLevelIndex + 1);
    Hub().adManager->CheckBannerLoad();
    Hub().OnMainScreenLoaded.Emit();
}

void LevelManager::SetCurrentLevel(SceneObject& level) {
    currentLevel_ = level;
    // Only the diorama's bit is cleared; the light's other layers stay as they were.
    if (Light* light = level.GetInTree<Light>()) light->cullingMask &= ~LayerBit(Layers::kDiorama);
}

void LevelManager::SetSky(const MaterialPtr& sky, Color fog) {
    Environment& environment = Environment::Current();
    environment.fog = true;
    environment.sky = sky;
    environment.fogColor = fog;
}

void LevelManager::ChooseSky() const {
    if (loopingLevelIndex < kLevelsUnderDefaultSky) return SetSky(Hub().defaultSky, Hub().defaultFogColor);
    // Skies and fog colours are paired by index, so `fogList` needs an entry for each sky.
    const int index = Random::Range(0, static_cast<int>(Hub().skyboxList.size()));
    SetSky(Hub().skyboxList.at(index), Hub().fogList.at(index));
}

void LevelManager::SwapIn(const LevelTemplate& level) {
    // What the levels before saved then rests in the store's file, so that losing its log loses only this level.
    Store().FoldLogAside();
    Hub().dragRaceController->DisableCars();
    if (currentLevel_) {
        // The old level is switched off before the new one is spawned, so the two are not active
        // together.
        currentLevel_->SetActive(false);
        currentLevel_->Destroy();
    }
    SetCurrentLevel(Spawn(level));
    currentLevelReference = currentLevel_->Get<Level>();
    Analytics::MainMenuLoaded();
    Hub().uiManager->openDioramaButton->OnEnteredMainMenu();
    Hub().economyManager->UpdateMoney();
    Hub().soundManager->Play_LevelMusic();
}

bool LevelManager::IsBonusLevelDue(int index) {
    const int bonusFrequency = DVR::BONUS_LEVEL_FREQUENCY();
    // A frequency of 0 turns the offers off, and testing it first avoids a division by zero. With
    // 5, the offer comes at the indices 5, 10, 15 and so on.
    return bonusFrequency != 0 && index % bonusFrequency == 0;
}

void LevelManager::ReportMilestone() const {
    constexpr int kMilestones[] = {5,   10,  20,  30,  40,  50,  60,  70,  80,  90,
                                   100, 130, 160, 190, 250, 300, 400, 500, 600, 700};
    // Only an exact match is reported. The count rises by one with each move, so no milestone is
    // stepped over below the cap.
    if (std::ranges::count(kMilestones, loopingLevelIndex) == 0) return;
    Analytics::DesignEvent(fmt::format("Level_achieved_{}", loopingLevelIndex));
}

}  // namespace Game
