/*
 * Chains five buttons into a tutorial: each press runs a handler that shows the arrow for the next
 * step, locks the panel and frees the one panel button that continues. Everything hangs on begun_,
 * which is decided at each press of viewCarButton; while it is false the later handlers do
 * nothing, and the buttons behave as usual. The last press unlocks the panel and saves the
 * completion, after which OnStart hides the arrows and connects nothing.
 */
#include "game/ui/tutorials/showroom_tutorial_controller.hpp"

#include "engine/storage/key_value_store.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {
namespace {

constexpr const char* kCompletedKey = "ShowroomTutorialCompleted";

/// The row that the first rim scrolls in.
ScrollView* RimRow(const Button& firstRim) { return firstRim.Object().GetInAncestors<ScrollView>(); }

// False also when no podium has been reached or the podium holds no car, so the caller needs no
// null checks of its own.
bool IsViewedCarCustomizable() {
    const auto& podium = Hub().uiManager->interactedShowroomItem;
    return podium && podium->assignedCar && !podium->assignedCar->isF1Car;
}

}  // namespace

void ShowroomTutorialController::OnStart() {
    DisableAllArrows();
    if (Saved::Int(kCompletedKey) != 0) return;
    viewCarButton->OnClick(*this, &ShowroomTutorialController::StartTutorialStep1);
    selectRimButton->OnClick(*this, &ShowroomTutorialController::StartTutorialStep2);
    firstRimButton->OnClick(*this, &ShowroomTutorialController::StartTutorialStep3);
    backButton->OnClick(*this, &ShowroomTutorialController::StartTutorialStep4);
    closeButton->OnClick(*this, &ShowroomTutorialController::EndTutorial);
}

void ShowroomTutorialController::StartTutorialStep2() {
    Advance(*arrow2, *firstRimButton);
    // The arrow points at the first rim's place, so the row must not carry it away.
    if (ScrollView* rims = RimRow(*firstRimButton); rims && begun_) rims->SetOffset(0);
}

void ShowroomTutorialController::StartTutorialStep1() {
    // Decided anew at each view: an F1 car leaves the tutorial waiting with its handlers
    // connected, and a later view of another car can still start it.
    begun_ = IsViewedCarCustomizable();
    Advance(*arrow1, *selectRimButton);
}

void ShowroomTutorialController::Advance(SceneObject& arrow, Button& next) const {
    if (!begun_) return;
    DisableAllArrows();
    arrow.SetActive(true);
    // The lock takes in the next button too, so that one must be freed afterwards; the other way
    // round, no panel button could be pressed.
    SetPanelPressable(false);
    next.SetInteractable(true);
}

void ShowroomTutorialController::EndTutorial() {
    if (!begun_) return;
    DisableAllArrows();
    SetPanelPressable(true);
    Store().SetInt(kCompletedKey, 1);
    // The saved key is read only in OnStart, so without this the next press of viewCarButton would
    // start the tutorial again in the same session.
    for (const auto& button : {viewCarButton, selectRimButton, firstRimButton, backButton, closeButton}) {
        button->clicked.Disconnect(*this);
    }
}

void ShowroomTutorialController::DisableAllArrows() const {
    for (const auto& arrow : {arrow1, arrow2, arrow3, arrow4}) arrow->SetActive(false);
}

void ShowroomTutorialController::SetPanelPressable(bool pressable) const {
    for (const auto& button : {selectRimButton, selectSpoilerButton, selectWindowButton, firstRimButton, backButton,
                               closeButton, sellButton, sellDoubleButton}) {
        button->SetInteractable(pressable);
    }
    for (const auto& button : otherRimButtons) button->SetInteractable(pressable);
    // The row is locked along with its buttons, so that scrolling cannot move the first rim from
    // under its arrow. A rim outside a scroll view is allowed.
    if (ScrollView* rims = RimRow(*firstRimButton)) rims->SetInteractable(pressable);
}

}  // namespace Game
