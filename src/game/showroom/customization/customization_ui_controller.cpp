/*
 * Runs the customization panel of the viewed car: fills the rows of buttons, switches between the
 * choice of kind and one open row, and moves the showroom camera. `InitializeUI` ties the panel to
 * a car and must come before a row is opened; `Close` unties it. Opening the rims also resets the
 * podium's turn, hides the walker and flies the camera to the wheel, and the back button undoes
 * this.
 */
#include "game/showroom/customization/customization_ui_controller.hpp"

#include "engine/tween/tweens.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/customization/customization_button.hpp"
#include "game/showroom/customization/customization_controller.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {
namespace {

constexpr float kCameraSeconds = 0.8f;

// Ends a flight that is still running, so that it cannot pull the camera against a new flight or
// after the panel has closed.
SceneObject& StoppedCamera() {
    SceneObject& camera = *Hub().showroomController->showroomCamera;
    Tweens::KillOwnedBy(camera);
    return camera;
}

void FlyCamera(Vec3 position, Vec3 angles, Ease turning) {
    SceneObject& camera = StoppedCamera();
    Tweens::Move(camera, position, kCameraSeconds).WithEase(Ease::OutSine);
    Tweens::Rotate(camera, angles, kCameraSeconds).WithEase(turning);
}

}  // namespace

void CustomizationUIController::OnStart() {
    selectRimButton->OnClick(*this, &CustomizationUIController::OnSelectRimButtonClicked);
    selectSpoilerButton->OnClick(*this, &CustomizationUIController::OnSelectSpoilerButtonClicked);
    selectWindowButton->OnClick(*this, &CustomizationUIController::OnSelectWindowButtonClicked);
    backButton->OnClick(*this, &CustomizationUIController::OnBackButtonClicked);
    ShowRow({});
}

// Needs a podium that has been interacted with. The controller and the car are stored first
// because the rows are built from both.
void CustomizationUIController::InitializeUI(CustomizationController& controller) {
    customizationControllerReference = controller;
    carEntity = Hub().uiManager->interactedShowroomItem->assignedCar;
    RebuildRows();
}

// The camera stops where it is, with no flight back. The walker is activated here too, in case the
// panel is closed during the rim view, which hides it.
void CustomizationUIController::Close() {
    StoppedCamera();
    Hub().showroomCharReference->SetActive(true);
    rimSelected = false;
    carEntity = {};
    ShowRow({});
}

void CustomizationUIController::RecordCustomizationRelatedAnalytics(const std::string& initialString) const {
    const std::string model = carEntity ? std::to_string(carEntity->indexInList) : "";
    TavrinCorvel::Analytics::DesignEvent(fmt::format("{}:{}:{}", initialString, UIManager::LevelTag(), model));
}

void CustomizationUIController::RebuildRows() {
    InitializeRimButtons();
    InitializeSpoilerButtons();
    InitializeWindowButtons();
}

void CustomizationUIController::InitializeRimButtons() { InitializeRow(CustomizationType::Rim, rimButtonList); }

void CustomizationUIController::InitializeSpoilerButtons() {
    InitializeRow(CustomizationType::Spoiler, spoilerButtonList);
    // Gifts are spoilers too: fitting one must take the selected mark off the spoiler row, and the
    // other way round.
    InitializeGiftButtons();
}

void CustomizationUIController::InitializeWindowButtons() {
    InitializeRow(CustomizationType::Window, windowButtonList);
}

void CustomizationUIController::InitializeGiftButtons() {
    for (const Ref<CustomizationButton>& gift : giftButtons) gift->InitializeGiftButton();
}

// The place in the row is the index of both the part and its price. The price list is at least as
// long as the row, but a shorter parts list makes `at` throw. The button gets its price from the
// price list and only the icon from the part.
void CustomizationUIController::InitializeRow(CustomizationType type, const Row& row) {
    const std::vector<CustomizationItem>& parts = customizationControllerReference->PartsOf(type);
    const std::vector<CustomizationItemExtended> prices = ReadPartPrices(type, row.size());
    for (int i = 0; i < std::ssize(row); ++i) {
        row[i]->InitializeButtonFromJson({prices[i].cost, parts.at(i).icon}, i, type, carEntity, prices[i]);
    }
}

void CustomizationUIController::OnSelectRimButtonClicked() {
    AnnounceChoice("SelectRimButtonClicked");
    ShowRimView();
    EnableRimScroll();
}

void CustomizationUIController::OnSelectSpoilerButtonClicked() {
    AnnounceChoice("SelectSpoilerButtonClicked");
    EnableSpoilerScroll();
}

void CustomizationUIController::OnSelectWindowButtonClicked() {
    AnnounceChoice("SelectWindowButtonClicked");
    EnableWindowScroll();
}

void CustomizationUIController::OnBackButtonClicked() {
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    ShowRow({});
    ShowCarView();
    Hub().uiManager->SetSellText();
}

void CustomizationUIController::AnnounceChoice(const char* eventName) const {
    RecordCustomizationRelatedAnalytics(eventName);
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
}

void CustomizationUIController::ShowRow(const Ref<SceneObject>& row) {
    // An empty reference matches no row, so all three close and the choice of kind returns.
    for (const Ref<SceneObject>& each : {rimScrollRect, spoilerScrollRect, windowScrollRect})
        each->SetActive(each == row);
    customizationPanel->SetActive(static_cast<bool>(row));
    selectionButtonPanel->SetActive(!row);
}

void CustomizationUIController::ShowRimView() {
    rimSelected = true;
    // The camera flies to a fixed position and angle read from the car, so the podium is first
    // brought back to its initial turn.
    Hub().uiManager->ViewedPodium().RotatePodiumToInitial();
    FlyCamera(carEntity->rimCamPosVector, carEntity->rimCamRotVector, Ease::OutSine);
    Hub().showroomCharReference->SetActive(false);
}

void CustomizationUIController::ShowCarView() {
    ShowRoomItem& podium = Hub().uiManager->ViewedPodium();
    // Rotation is started again only after the rim view, which had reset it. The exchange also
    // clears the flag, so a return from spoilers or windows leaves the podium alone.
    if (std::exchange(rimSelected, false)) podium.RotatePodium();
    FlyCamera(podium.cameraTargetPosition->Position(), podium.cameraTargetPosition->Euler(), Ease::OutQuad);
    Hub().showroomCharReference->SetActive(true);
}

}  // namespace Game
