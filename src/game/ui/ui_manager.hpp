#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

class BoxOpeningManager;
class CandyBurst;
class DailyMissionUI;
class EOLWheelAlternative;
class OpenDioramaButton;
class ShowRoomItem;
class UnlockableItem;
class VehicleIDCard;
class WheelFortuneScript;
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
    /// Shows or hides the counters' objects, whatever `FlashMoneyCounter` had in mind.
    void SetCountersActive(bool money, bool networth);
    /// Shows a hidden money counter for three seconds.
    void FlashMoneyCounter();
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
    void HideMoneyCounter() { moneyCanvas->SetActive(false); }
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
    // Blackout, [chest room], [drag race], sell or keep; then the multiplier or the showroom; then the next level.
public:
    Ref<Button> skipAnimationButton;
    Ref<WidgetGroup> blackOutCanvas;
    Ref<BoxOpeningManager> boxOpeningManager;
    Ref<WidgetGroup> raceCanvas;
    Ref<Button> raceButton;

    Ref<SceneObject> greatJobText;
    Ref<VehicleIDCard> vehicleCard;
    Ref<WidgetGroup> freeLookCanvas;
    Ref<Widget> freeLookHand;
    Ref<WidgetGroup> sellAndKeepCanvas, onlySellCanvas, keepAnywayCanvas;
    Ref<Button> sellButton, sellButtonAlternative, sellButtonKeepAnywayCanvasAlternative;
    Ref<Button> keepButton, keepAnywayButton;
    Ref<SceneObject> alreadyHaveText, showroomIsFullText;
    Ref<SceneObject> tutorialAnimatedArrowOnKeepButton, tutorialAnimatedArrowOnWalkAroundButton;
    std::vector<Ref<Label>> salePriceText;  ///< On the sell buttons: what a plain sale pays.

    Ref<SceneObject> spinWheelUI, EOLWheelUI;
    Ref<WheelFortuneScript> wheelOfFortuneScript;
    Ref<EOLWheelAlternative> EOLWheelScript;
    Ref<Button> spinRewardButton, spinNoThanksButton, EOLWheelRewardButton, EOLWheelnNoThanksButton;
    Ref<SceneObject> spinRewardVideoIcon, spinRewardTicketIcon;
    Ref<Label> currentCarValueText, multiplySuccessText;
    Ref<WidgetGroup> sellCanvasGroup;  ///< Celebrates a sale until the next level comes.
    Ref<Label> earnedText;
    Ref<Button> sellScreenNextLevelButton;

    Ref<WidgetGroup> walkAroundCanvas;
    Ref<Button> walkAroundButton, nextLevelButton;
    Ref<SceneObject> garageValueSlider;

    void EnableSkipButton();
    void DisableSkipButton() { skipAnimationButton->SetActive(false); }
    void ForcedSkipAnimation();
    void StartBlackOut() { Invoke(&UIManager::LateActivateBlackOut, 0.2f); }
    void LateActivateBlackOut();
    /// Fades the cover in, then takes the next step behind it. The cover stays until `FadeOutBlackCanvas`.
    void BlackIn(std::function<void()> nextStep);
    void FadeOutBlackCanvas();

    void CollectMoneyFromChests(float collectedWorth);
    /// Shows the won car, with the offer to race it or with the choice of selling it.
    void ActivateCarSellKeepRelatedCanvas();
    void HideFreelookCanvas();
    /// The way back from the drag strip.
    void AfterDragRaceOperations();
    /// Likewise, but the race's camera is only switched off.
    void FadeOnDragRaceNextButtonClicked();

    /// Takes the kept car to its podium.
    void LateActivateKeepOperations();
    void EnableWalkAroundCanvas();

    /// Where every road ends: back to the main menu, over the next level unless one stands ready.
    void NextButtonClicked();
    void DisableAllPanels();
    void LoadLevel();
    /// For a level that takes the place of one whose end is under way: the cover lifts, and the step that it hid,
    /// which belongs to the level that goes, never comes.
    void AbandonLevelEnd();

    // These add the level tag, the won car and its worth.
    static void RecordCarAnalytics(const std::string& initialString);
    static void RecordCarAnalyticsUserHasCar(const std::string& initialString, int userHasCar);

private:
    void SetUpLevelEnd();
    void BindLevelEndButtons();
    void SkipAnimationClicked();
    void ActivateRelatedCanvas();
    void ActivateBoxOpeningCanvas();
    void ShowFreelookCanvas();
    void FadeOutFreelookCanvas();

    void ActivateRaceCanvas();
    void OnRaceButtonClicked();
    void ChangeViewToDragRace();
    void DragAfterFadingOperations();
    void OnDragRaceEnd();
    void ReturnCarToPodium();

    void ArrangeKeepButtons();
    void ShowNonRaceUI();
    void ActivateOnlySellCanvas(bool isFull);
    void ActivateSellAndKeepCanvas();
    void DisableSellAndKeepCanvas();
    bool IsKeepTutorialPending() const { return firstTimeUserEngagementEnabled_ && !firstTimeUserEngagementCompleted_; }

    static float SalePrice();
    void SellButtonClicked();
    void EnableSpinWheelUI();
    void UpdateSpinRewardButtonVisuals();
    void LateActivateSpinNoThanksButton();
    void OnSpinRewardClicked();
    /// A multiplier is offered for the car being sold.
    bool IsSaleOffered() const;
    void SpinRewardCollected();
    void NoThanksSellButtonClicked();
    /// The player chose to sell and leaves the game before the wheel is answered: the car is sold without multiplier.
    void SellOfferedCar();
    void CompleteSale(float amount, const char* eventName, float secondsToNextLevel);
    void Pay(float amount, const char* eventName);
    /// The current diorama has a step or a reward left, which a sale leads to.
    static bool HasDioramaStep();
    void LateActivateNextLevelButton();
    Routine DioramaRoutine();
    void ClearLevelEnd();

    void KeepButtonCliked();
    void KeepAnywayRewardClicked();
    void KeepAnywayButtonCliked();
    void SendCarToShowroom(const char* eventName);
    void KeepOperations();
    void WalkAroundButtonClicked();
    void ForcedWalkAround();
    void CompleteKeepTutorial();
    /// The walker is free before the walk-around is taken, and has reached a car: the visit goes on from there.
    void WalkAroundUnasked();
    void StartWalkAround(const char* eventName);
    void DisableWalkAroundCanvas();

    bool firstTimeUserEngagementEnabled_ = false;
    bool firstTimeUserEngagementCompleted_ = false;
    bool newMultiplierUI_ = false;
    bool isSellingCar_ = false;
    int spinRewardOfferCount_ = 0;  ///< Video offers since a multiplier was last collected.
    int multiplierGained_ = 1;
    Ref<UnlockableItem> unlockablePodium_;  ///< The one that keeping anyway unlocks.
    Vec3 enabledCarDefaultPosition_{0};     ///< Where the won car stood before the drag race.
    Vec3 enabledCarDefaultRotation_{0};
    Tween freeLookSlide_;

    // ---- The views of the showroom ----
    // The walk, the close view of a car with its parts and its sale, and the walk again.
public:
    Ref<SceneObject> joystickCanvas;
    Ref<Button> showroomExitButton;
    Ref<Button> selectFemaleButton, selectMaleButton;  ///< The one that switches to the other is shown.
    Ref<Button> viewCarButton;
    Ref<SceneObject> tutorialArrow;  ///< On `viewCarButton`.
    /// These lead to the first podium.
    Ref<SceneObject> tutorialAnimatedArrow1, tutorialAnimatedArrow2, tutorialAnimatedArrow3;

    Ref<SceneObject> customizationCanvas;
    Ref<SceneObject> customizationCanvasNotAvailablePanel;
    Ref<VehicleIDCard> showroomIdCard;
    Ref<Button> closeCustomizationButton, sellShowroomCarButton, sellShowroomCarDoublePriceButton;
    Ref<Label> sellShowroomCarAmountText, sellShowroomCarDoubleAmountText;
    Ref<SceneObject> doubleSellTicketObject, doubleSellVideoObject;

    bool showroomTimeStarted = false;  ///< A visit is being timed; a touch starts no run meanwhile.
    float showroomTimer = 0;           ///< Seconds.
    /// The podium that the walker reached last, or whose car is on offer.
    Ref<ShowRoomItem> interactedShowroomItem;

    /// The way back to the main menu, by the button or through the door.
    void OnShowroomExitButtonClicked();
    /// Ends the visit, and reports its length.
    void StopTimeAndAnalytics();
    /// Shows the arrows in a moment, unless the player has ever viewed a car.
    void EnableShowroomTutorialItems() { Invoke(&UIManager::LateActivateTut, 0.2f); }
    /// The exit and the gender switch.
    void ShowWalkingButtons();
    /// Those, and the button that views a car.
    void HideWalkingButtons();
    void EnableShowroomGenderSwitchButton();
    void DisableGenderSwitchButtons();
    void EnableShowroomCharacter();
    void FadeInBlackCanvasForWalkAround();
    /// A quiet way back to the main menu: no interstitial, and no new level.
    void LeaveShowroomButtonClicked();
    void DisableSellKeepCamera();
    /// Nothing to do: the walker brings its own controls up.
    void ActivateShowroomCanvas() {}

    /// The walker has reached or left a podium.
    void EnableViewCarButton(bool enable, ShowRoomItem& interactedItem);
    /// Where the car of `interactedShowroomItem` stands during the car view.
    ShowRoomItem& ViewedPodium() const;
    /// Shows the two prices, and reports the double one as an offer.
    void SetSellText();
    /// Brings the card and the prices up to date with the car's parts.
    void ResetShowroomVehicleIdCard();
    /// Looks at the car of `interactedShowroomItem` where it stands.
    void ChangeViewBeforeSell();
    /// `sellPrice` is before the game's value multiplier.
    void SellSpecialOfferCar(float sellPrice);

    /// Adds the level tag, and the model and base price of the car of `interactedShowroomItem`.
    static void ShowroomCarRelatedAnalytics(const std::string& initialString);

    /// Reports a showroom visit under way, and sells a car whose multiplier is still offered.
    void OnQuit() override;

private:
    static constexpr const char* kCarViewedKey = "TutorialCompleted";

    void SetUpShowroomViews();
    void ShowroomButtonClicked();
    void SwitchToShowroomView();
    void SwitchToRunnerView();
    void LateActivateTut();
    void DisableShowroomTutorialItems();
    void ShowGuideArrows(bool shown);
    void OfferOtherGender(bool isFemale);
    void OnSelectMaleButtonClicked();
    void OnSelectFemaleButtonClicked();

    void ViewCarButtonClicked();
    void ChangeViewToCar();
    void ChangeViewToCustomizationPodium();
    void CloseCustomizationButtonClicked();
    void HideCarView();
    void ChangeViewToCharacter(bool afterSell);

    float ViewedCarPrice() const;
    void ShowSellPrices();
    void SellInteractedCar();
    void SellInteractedCarDoublePrice();
    void SoldForDouble();
    void CompleteShowroomSale(const char* eventName, ShowRoomItem& podiumInView);
    void AfterSellOperations();
};

}  // namespace Game
