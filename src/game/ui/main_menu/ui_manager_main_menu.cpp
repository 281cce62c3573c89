/*
 * Drives the main menu: its buttons, the upgrade canvas, the tutorial hand and the way into
 * settings, privacy and daily missions. SetUpMainMenu wires the clicks and sets the first state,
 * and the enable and disable methods then switch whole groups. Remote flags are asked again
 * whenever buttons are enabled, so a feature that is off stays hidden. The fades and the slide are
 * kept in members, which lets a later call stop a running one before it sets the same property.
 */
#include "engine/ui/widget_tweens.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/meta/time_race/time_race_manager.hpp"
#include "game/ui/free_rewards/daily_reward_controller.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/missions/daily_mission_ui.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/privacy/data_privacy.hpp"

namespace Game {

using Privacy = TavrinCorvel::DataPrivacy::Manager;

void UIManager::SetUpMainMenu() {
    settingsCanvas->SetActive(false);
    SlideTutorialHand();
    ActivateMoneyCanvas(true);
    EnableAndSetLevelText();
    settingsButton->OnClick(*this, &UIManager::SettingsButtonClicked);
    privacyButton->OnClick(*this, &UIManager::PrivacyButtonClicked);
    CheckGDPRSettings();
    // Has to follow ActivateMoneyCanvas(true) above, which would bring back the counters that the
    // first level hides.
    if (Hub().levelManager->loopingLevelIndex == 0) HideUIInFirstLevel();
    DisableLoadingPanel();
    freeRewardButton->OnClick(*Hub().dailyRewardController, &DailyRewardController::ShowFreeRewardPanel);
    dailyMissionsButton->OnClick(*this, &UIManager::DailyMissionButtonClicked);
    // Needed here as well as in EnableMainMenuButtons, because the menu's first state doesn't pass
    // through that method.
    if (!DVR::ENABLE_DAILY_MISSION()) dailyMissionsButton->SetActive(false);
}

void UIManager::HideUIInFirstLevel() {
    ActivateMoneyCanvas(false);
    DisableUpgradeCanvas();
    DisableMainMenuButtons();
}

void UIManager::EnableMainMenuButtons() {
    mainMenuContent->SetActive(true);
    gloveSkinButton->SetActive(true);
    for (const auto& button : {settingsButton, showroomButton, freeRewardButton}) button->SetActive(true);
    if (DVR::ENABLE_DAILY_MISSION()) dailyMissionsButton->SetActive(true);
    if (DVR::TIMERACE_ENABLED()) Hub().timeRaceManager->EnableOpenButton();
}

void UIManager::DisableMainMenuButtons() {
    mainMenuContent->SetActive(false);
    gloveSkinButton->SetActive(false);
    for (const auto& button : {settingsButton, showroomButton, dailyMissionsButton, freeRewardButton}) {
        button->SetActive(false);
    }
    // Hiding needs no look at the remote flags, unlike enabling: every button goes, whether its
    // feature is on or not.
    Hub().timeRaceManager->DisableOpenButton();
}

void UIManager::EnableUpgradeButtons() {
    if (Privacy::IsGdprProtectedRegion()) privacyButton->SetActive(true);
    SetUpgradesShown(true);
    EnableMainMenuButtons();
}

void UIManager::FadeOutUpgradeButtons() {
    // A second call during the half second lets the running fade finish instead of starting
    // another.
    if (!upgradeFade_.IsAlive()) upgradeFade_ = Tweens::Fade(*upgradeCanvas, 0, 0.5f).Protected();
    // Takes effect at once, so the upgrades can't be used while they are still fading.
    upgradeCanvas->interactable = false;
    DisableMainMenuButtons();
}

void UIManager::SetUpgradesShown(bool shown) {
    // A fade still running would go on lowering the alpha set below.
    upgradeFade_.Kill();
    upgradeCanvas->alpha = shown ? 1 : 0;
    upgradeCanvas->interactable = shown;
    upgradeCanvas->blocksTouches = shown;
}

void UIManager::EnableTutorialItem() {
    // Set ahead of the new slide, so that the hand swings between -25 and 70. SetUpMainMenu starts
    // the slide from wherever the hand is.
    tutorialHand->SetAnchoredX(-25);
    SlideTutorialHand();
    // Without this a fade in progress would take the hand away again after its alpha is put back
    // to 1.
    handFade_.Kill();
    tutorialHandCanvasGroup->alpha = 1;
    EnableAndSetLevelText();
}

void UIManager::SlideTutorialHand() {
    // The slide loops forever, so each new one has to replace the last or two would move the hand
    // at once.
    handSlide_.Kill();
    handSlide_ = Tweens::MoveAnchoredX(*tutorialHand, 70, 1)
                     .WithEase(Ease::InOutQuad)
                     .Looping(kForever, LoopMode::BackAndForth)
                     .Protected();
}

void UIManager::DisableTutorialItem() {
    // Repeated calls are harmless: a fade under way isn't restarted, and a hand already invisible
    // gets none. The slide is left running beneath.
    if (handFade_.IsAlive() || tutorialHandCanvasGroup->alpha == 0) return;
    handFade_ = Tweens::Fade(*tutorialHandCanvasGroup, 0, 1).WithEase(Ease::OutCubic).Protected();
}

void UIManager::SettingsButtonClicked() {
    RecordRegularAnalytics("SettingsButtonClicked");
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    settingsCanvas->SetActive(true);
}

void UIManager::CheckGDPRSettings() {
    if (!Privacy::IsGdprProtectedRegion()) privacyButton->SetActive(false);
}

void UIManager::PrivacyButtonClicked() {
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    RecordRegularAnalytics("PrivacyButtonClicked");
    if (Privacy::IsGdprProtectedRegion()) Detach(Privacy::Instance().ShowDataPrivacySettings());
}

void UIManager::DailyMissionButtonClicked() {
    // While the panel is closed, progress doesn't refresh its rows, so they are brought up to date
    // just before it opens.
    Hub().dailyMissionManager->UpdateMissionUI();
    dailyMissionUIManager->ShowMissionPanel();
}

void UIManager::ShowMissionOnboardingPanel() {
    // The level index counts from 0 while the level text adds 1: a setting of 3 makes the panel
    // due at the level shown as 4.
    const bool due =
        DVR::ENABLE_DAILY_MISSION() && Hub().levelManager->loopingLevelIndex >= DVR::DAILY_MISSION_ONBOARDING_LEVEL();
    // FirstTime is asked only once the panel is due, so earlier calls leave the saved key alone.
    if (!due || !Saved::FirstTime("DailyMissionOnboardingShown")) return;
    dailyMissionUIManager->ShowDailyMissionOnboardingPanel();
}

}  // namespace Game
