#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

class CandyBurst;
class DailyMissionUI;
class OpenDioramaButton;
enum class UpgradeButtonState;

/// The main scene's interface controller. It has three concerns, each with its own section here and its own source
/// files: what is always present (`main_menu/`), the level end (`level_end/`) and the views of the showroom
/// (`showroom_views/`). Levels come and go under it.
class UIManager : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    // ---- The counters and the main menu ----

    /// A car was kept, or the showroom was opened from the main menu.
    static inline Signal<> ShowroomEntered;

    Ref<WidgetGroup> moneyCanvas, networthCanvas;
    Ref<Label> moneyText, ticketText, networthText;
    Ref<Label> levelText;
    Ref<SceneObject> levelTextBG;
    Ref<CandyBurst> candyBurstObject, candyBurstObjectTicket;

    Ref<SceneObject> mainMenuContent;
    Ref<WidgetGroup> upgradeCanvas;
    Ref<SceneObject> gloveSkinButton;
    Ref<Button> settingsButton, privacyButton, showroomButton, dailyMissionsButton, freeRewardButton;
    Ref<OpenDioramaButton> openDioramaButton;
    Ref<SceneObject> settingsCanvas;
    Ref<DailyMissionUI> dailyMissionUIManager;
    Ref<WidgetGroup> tutorialHandCanvasGroup;
    Ref<Widget> tutorialHand;
    Ref<SceneObject> loadingPanel;
    Ref<Label> carText;
    std::vector<std::string> modelList;  ///< Names by "ModelIndex".
    Sprite videoSprite, adTicketSprite;

    // Raised by the upgrade buttons.
    Signal<> OnUpgradeButtonTurnedReward, OnValueButtonTurnedReward, OnResellButtonTurnedReward;
    Signal<UpgradeButtonState> OnAnyUpgradeButtonClick;

    void ActivateMoneyCanvas(bool isActive);
    void EnableAndSetLevelText();
    void DisableLevelText();
    void ChangeCarText();
    void HideUIInFirstLevel();
    void DisableLoadingPanel() { loadingPanel->SetActive(false); }

    void EnableMainMenuButtons();
    void DisableMainMenuButtons();
    /// Brings the whole menu back.
    void EnableUpgradeButtons();
    /// Takes the whole menu away.
    void FadeOutUpgradeButtons();
    void DisableUpgradeCanvas() { SetUpgradesShown(false); }
    void EnableTutorialItem();
    void DisableTutorialItem();
    /// Once for each installation, when the player has come far enough.
    void ShowMissionOnboardingPanel();

    void BurstMoney();
    void BurstTicket();
    void BurstTicket(int amount);

    /// "level_7" or "bonus_level_7_2": how nearly every design event's name ends.
    static std::string LevelTag();
    static void RecordRegularAnalytics(const std::string& initialString);

private:
    void SetUpMainMenu();
    void SetUpgradesShown(bool shown);
    void SlideTutorialHand();
    void SettingsButtonClicked();
    void CheckGDPRSettings();
    void PrivacyButtonClicked();
    void DailyMissionButtonClicked();
    static void AnnounceBurst();

    Tween upgradeFade_, handSlide_, handFade_;

    // ---- The level end ----
public:
    // PENDING(level end): its fields and operations, RecordCarAnalytics, RecordCarAnalyticsUserHasCar

private:
    // PENDING(level end): void SetUpLevelEnd();

    // ---- The views of the showroom ----
public:
    bool showroomTimeStarted = false;  ///< A visit is being timed; a touch starts no run meanwhile.
    // PENDING(showroom views): its fields and operations, joystickCanvas, the gender switch,
    // ShowroomCarRelatedAnalytics

private:
    // PENDING(showroom views): void SetUpShowroomViews();
};

}  // namespace Game
