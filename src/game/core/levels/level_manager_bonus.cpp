/*
 * Offers a bonus level and plays it in place of the regular one. The panel shows exactly one way
 * in, which is free, for a ticket or for a video, and all three lead to `LoadBonusLevel`. Entering
 * a bonus level leaves both level counters alone, so `LoadNextLevel` later goes on from the
 * regular level that was replaced.
 */
#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/ads/ticket_or_video.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"
#include "game/ui/effects/random_video_selector.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace Game {
namespace {

/// Seconds before the offer can be declined; a longer wait is cut to the longest, which could otherwise leave a player
/// who gets no video with no way on.
float SkipButtonDelay() {
    constexpr int kLongest = 60;
    return static_cast<float>(
        InRange("BONUS_LEVEL_SKIPBUTTON", DVR::BONUS_LEVEL_SKIPBUTTON(), {.min = 0, .max = kLongest}));
}

}  // namespace

void LevelManager::OnStart() {
    // The variable is read only once the configuration is initialised; until then the still image
    // is shown.
    const bool movingPreview = Ostrand::Config::Initialized() && DVR::BONUS_LEVEL_GIF();
    videoImageObject->SetActive(movingPreview);
    staticImageObject->SetActive(!movingPreview);
    bonusLevelPanel->SetActive(false);
    bonusLevelButton->OnClick(*this, &LevelManager::RewardButtonClicked);
    bonusLevelButtonWithTicket->OnClick(*this, &LevelManager::RewardBonusLevelButtonClickedWithTicket);
    noThanksButton->OnClick(*this, &LevelManager::NoThanksButtonClicked);
    // The lambda picks the overload that takes no index.
    freeBonusLevelButton->OnClick(*this, [this] { LoadBonusLevel(); });
    // After every panel has set itself up.
    if (std::exchange(movedOnWhileAway_, false)) Invoke(&LevelManager::CatchUpWithMove, 0);
}

void LevelManager::ShowBonusLevelPanel() {
    const bool firstTimeBonusLevelFree = DVR::FIRST_TIME_FREE_BONUS_LEVEL();
    // The order matters, because `FirstTime` uses up its flag when called. While the variable is
    // off the flag stays untouched, so the free offer is still there when it is turned on.
    const bool free = firstTimeBonusLevelFree && Saved::FirstTime("FirstTimeBonusLevelOffered");
    const bool forTicket = !free && HasTicket();
    const bool forVideo = !free && !forTicket;
    freeBonusLevelButton->SetActive(free);
    bonusLevelButtonWithTicket->SetActive(forTicket);
    bonusLevelButton->SetActive(forVideo);
    noThanksButton->SetActive(false);
    videoSelector->SelectRandomVideo();
    bonusLevelPanel->SetActive(true);

    if (free) UIManager::RecordRegularAnalytics("FreeBonusLevelOffered");
    if (forVideo) TavrinCorvel::Analytics::RewardedAdSuggested("Bonus_Level_Reward");
    // A video offer can be declined after the delay, and so can a ticket offer while the free
    // first level is turned off. With it turned on, free and ticket offers show no such button.
    if (forVideo || !firstTimeBonusLevelFree) {
        // Protected, because it may be the only way on.
        Tweens::DelayedCall(*this, SkipButtonDelay(), [this] { ActivateNoThanksButton(); }).Protected();
    }
}

void LevelManager::RewardButtonClicked() {
    Hub().adManager->ShowRewardedAdBonusLevel({*this, [this] { LoadBonusLevel(); }});
}

void LevelManager::RewardBonusLevelButtonClickedWithTicket() {
    // The level starts only if the ticket was really spent; otherwise the panel stays open.
    if (Hub().economyManager->TrySpendTicket()) LoadBonusLevel();
}

void LevelManager::NoThanksButtonClicked() {
    Hub().adManager->ShowInterAdOnNoThanks();
    bonusLevelPanel->SetActive(false);
}

void LevelManager::LoadBonusLevel() {
    EnterRandomBonusLevel("BonusLevelStarted");
    Hub().dailyMissionManager->ProgressRunnerMission(1, DailyMissionType::PlayBonusLevel);
}

void LevelManager::LoadFreeBonusLevel() { EnterRandomBonusLevel("FreeBonusLevelStarted"); }

void LevelManager::EnterRandomBonusLevel(const char* eventName) {
    // Running tweens are stopped before the swap, since they may still move objects of the level
    // being removed.
    Tweens::KillAll();
    EnterBonusLevel(Random::Range(0, static_cast<int>(bonusLevelList.size())), eventName);
    // The sky, the upgrade canvas and the banner are handled here and not in `EnterBonusLevel`, so
    // an entry by index from the debug console leaves them alone.
    SetSky(Hub().bonusSky, Hub().bonusFogColor);
    Hub().uiManager->DisableUpgradeCanvas();
    Hub().adManager->CheckBannerLoad();
}

void LevelManager::EnterBonusLevel(int index, const char* eventName) {
    // The lookup comes first, so an index out of range throws before the flag, the chosen index or
    // the live level has changed.
    const LevelTemplate& level = bonusLevelList.at(index);
    // The flag is set before the swap, so that whatever `SwapIn` calls already sees a bonus level.
    isBonusLevel = true;
    selectedBonusLevelIndex = index;
    SwapIn(level);
    UIManager::RecordRegularAnalytics(eventName);
    bonusLevelPanel->SetActive(false);
}

}  // namespace Game
