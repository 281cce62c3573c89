// A bonus level's detour: the won car goes to the drag strip and comes back.

#include "game/core/drag_race/drag_race_controller.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/ui/level_end/screen_fades.hpp"
#include "game/ui/level_end/won_car.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {

void UIManager::ActivateRaceCanvas() {
    raceCanvas->SetActive(true);
    ScreenFades::SetShown(*raceCanvas, true);
}

void UIManager::OnRaceButtonClicked() {
    // The view changes only once the screen is black. The lines below run at once, while it is
    // still darkening.
    BlackIn([this] { ChangeViewToDragRace(); });
    raceCanvas->SetActive(false);
    moneyCanvas->alpha = networthCanvas->alpha = 0;
    greatJobText->SetActive(false);
    FadeOutFreelookCanvas();
}

void UIManager::ChangeViewToDragRace() {
    SceneObject& car = WonCar().Object();
    // Has to be read before `PlacePlayerToPosition` moves the car, because `ReturnCarToPodium`
    // puts it back from these two values. The position and the local rotation are a pair: the
    // setters there match the getters here.
    enabledCarDefaultPosition_ = car.Position();
    enabledCarDefaultRotation_ = car.LocalEuler();
    LiveLevel().DisableSellAndKeepCamera();
    DragRaceController& race = *Hub().dragRaceController;
    race.InitializeDragScene();
    race.PlaceEnemyToPosition();
    race.PlacePlayerToPosition(car);
    FadeOutBlackCanvas();
}

void UIManager::AfterDragRaceOperations() {
    BlackIn([this] { DragAfterFadingOperations(); });
}

void UIManager::DragAfterFadingOperations() {
    Hub().dragRaceController->SetCameraToDefaultParentAndDeactivate();
    // `OnRaceButtonClicked` hid this text. The other way back, `OnDragRaceEnd`, leaves it hidden.
    greatJobText->SetActive(true);
    ReturnCarToPodium();
}

void UIManager::FadeOnDragRaceNextButtonClicked() {
    BlackIn([this] { OnDragRaceEnd(); });
}

void UIManager::OnDragRaceEnd() {
    Hub().dragRaceController->DisableDragCamera();
    ReturnCarToPodium();
}

// Both ways back from the strip end here, under the black screen. `ShowNonRaceUI` lifts the black
// and opens the choice that a bonus level put off in favour of the race.
void UIManager::ReturnCarToPodium() {
    WonCar().Object().SetPosition(enabledCarDefaultPosition_).SetLocalEuler(enabledCarDefaultRotation_);
    LiveLevel().EnableSellKeepCamera();
    ShowNonRaceUI();
}

}  // namespace Game
