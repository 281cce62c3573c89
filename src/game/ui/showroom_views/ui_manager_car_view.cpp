// The close view of a kept car: from the walker to the car and back.

#include "engine/storage/key_value_store.hpp"
#include "engine/text/numbers.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/customization/customization_controller.hpp"
#include "game/showroom/customization/customization_ui_controller.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/showroom/unlock_areas/unlock_car_rv.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "game/ui/level_end/vehicle_id_card.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {
namespace {

constexpr int kFirstLevelWithClosingAd = 2;

// The parent is set first, because the zeroed position and rotation are relative to it; the other
// way round the car could end up off the podium.
void PutOn(const ShowRoomItem& podium, SceneObject& car) {
    car.SetParent(&*podium.carPositionObject);
    car.SetLocalPosition(Vec3(0)).SetLocalEuler(Vec3(0));
}

/// Stops the walk, and looks at the podium from its own camera position.
void LookAt(const ShowRoomItem& podium) {
    Hub().showroomCharReference->DisableCharMovement();
    Hub().showroomController->ViewPodium(podium);
}

}  // namespace

// The podium the car is looked at on. A car from a regular slot is shown on the shared
// customization podium, any other on its own, while interactedShowroomItem remains the place the
// car belongs to.
ShowRoomItem& UIManager::ViewedPodium() const {
    return interactedShowroomItem->regularSlot ? *Hub().customizationController->customizationPodium
                                               : *interactedShowroomItem;
}

void UIManager::ShowroomCarRelatedAnalytics(const std::string& initialString) {
    // Without an assigned car the event still goes out, with an empty model and a price of 0.
    const Ref<ShowroomCarEntity>& car = Hub().uiManager->interactedShowroomItem->assignedCar;
    const std::string model = car ? std::to_string(car->indexInList) : "";
    TavrinCorvel::Analytics::DesignEvent(
        fmt::format("{}:{}:{}_{}", initialString, LevelTag(), model, FormatFloat(car ? car->carPrice : 0)));
}

void UIManager::EnableViewCarButton(bool enable, ShowRoomItem& interactedItem) {
    if (enable && !showroomTimeStarted) WalkAroundUnasked();
    // The podium and its save index are recorded even when the button is being hidden, and
    // together, so that the customization controller refers to the same car.
    interactedShowroomItem = interactedItem;
    Hub().customizationController->interactedItemIndexInSaveData = interactedItem.indexInSaveData;
    viewCarButton->SetActive(enable);
    // The arrow accompanies the button until ViewCarButtonClicked stores the key for the first
    // time.
    tutorialArrow->SetActive(enable && Saved::Int(kCarViewedKey) != 1);
}

void UIManager::ViewCarButtonClicked() {
    HideWalkingButtons();
    Store().SetInt(kCarViewedKey, 1);
    Hub().adManager->isInShowroom = false;
    DisableShowroomTutorialItems();
    ShowroomCarRelatedAnalytics("ViewCarButtonClicked");
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    Hub().customizationController->InitializeCustomizationUI();

    // Another finger may be on the joystick, and must not take the walker to another podium behind the fade.
    Hub().showroomCharReference->movementEnabled = false;
    // The podium is captured at the press and put back once the screen is black, since
    // EnableViewCarButton may have replaced it meanwhile. The view, the prices and the sale all
    // read the member.
    BlackIn([this, podium = interactedShowroomItem] {
        interactedShowroomItem = podium;
        if (podium->regularSlot) return ChangeViewToCustomizationPodium();
        ChangeViewToCar();
    });
}

// Needs an assigned car, which for a regular slot must already stand on the customization podium.
// The black is lifted last, when camera, canvas and prices are ready.
void UIManager::ChangeViewToCar() {
    ShowroomCarEntity& car = *interactedShowroomItem->assignedCar;
    car.ResetRimPosReferences();
    LookAt(ViewedPodium());
    ViewedPodium().RotatePodium();
    customizationCanvas->SetActive(true);
    customizationCanvasNotAvailablePanel->SetActive(car.isF1Car);
    SetSellText();
    FadeOutBlackCanvas();
}

void UIManager::ChangeViewToCustomizationPodium() {
    ShowroomCarEntity& car = *interactedShowroomItem->assignedCar;
    PutOn(ViewedPodium(), car.Object());
    ChangeViewToCar();
    Log::Info("CAR NAME IS: {}", car.Object().name);
    showroomIdCard->SetShowroomCardAndActivate(car);
}

// Here the car stays on its own podium, so that one is looked at and not ViewedPodium, and the
// customization canvas stays out of it. SellSpecialOfferCar plays its confetti on the same podium.
void UIManager::ChangeViewBeforeSell() {
    LookAt(*interactedShowroomItem);
    FadeOutBlackCanvas();
}

void UIManager::ResetShowroomVehicleIdCard() {
    showroomIdCard->SetShowroomCardAndActivate(*interactedShowroomItem->assignedCar);
    // Only the prices are refreshed; SetSellText would also report the double-price ad as
    // suggested once more.
    ShowSellPrices();
}

void UIManager::CloseCustomizationButtonClicked() {
    Hub().adManager->isInShowroom = true;
    if (Hub().levelManager->loopingLevelIndex >= kFirstLevelWithClosingAd) {
        Hub().adManager->ShowInterAdOnCloseCustomizationButton();
    }
    RecordRegularAnalytics("CloseCustomizationButtonClicked");
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    // Just the return to the walker is left to the fade's callback. The car view's canvas and card
    // are closed by the next call, without waiting for it.
    BlackIn([this] { ChangeViewToCharacter(false); });
    HideCarView();
    ShowWalkingButtons();
}

void UIManager::HideCarView() {
    customizationCanvas->SetActive(false);
    showroomIdCard->SetActive(false);
    Hub().customizationController->customizationUiController->Close();
}

void UIManager::ChangeViewToCharacter(bool afterSell) {
    ShowRoomItem& podium = *interactedShowroomItem;
    // After a sale the car is still reached through assignedCar, so emptying the podium and
    // deleting the saved car must leave that reference in place.
    SceneObject& car = podium.assignedCar->Object();
    ViewedPodium().RotateToDefault();
    // Brings a car back from the customization podium to its slot. For a car viewed on its own
    // podium the parent stays the same.
    PutOn(podium, car);
    podium.RotateToDefault();
    FadeOutBlackCanvas();
    Hub().showroomCharReference->EnableCharMovement(false);

    // After a sale a special area deals with its car itself; on other podiums the car's object is
    // hidden, not destroyed.
    if (!afterSell) return;
    if (podium.isSpecialCarArea) {
        podium.unlockCarRV->OnSpecialCarSold();
    } else {
        car.SetActive(false);
    }
}

}  // namespace Game
