/*
 * Turns a revealed car into a saved one and stages its first showing. A reveal sets the candidate
 * entry and looks for an open podium; keeping stores the entry, sorts the podiums and moves the
 * camera and the visitor to the car. The walk-around canvas and the confetti then follow on
 * timers, either straight away or after the paint choice has ended.
 */
#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/garage_value/garage_value_slider.hpp"
#include "game/showroom/offers/after_keep_controller.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {

void ShowroomController::GenerateShowroomCar(int carIndex, int colorIndex) {
    alreadyHaveCar = std::ranges::any_of(showroomCarData, [&](const std::string& entry) {
        const auto car = ShowroomCarData::Parse(entry);
        return car && car->modelID == carIndex && car->colorID == colorIndex;
    });
    if (alreadyHaveCar) return;
    newCarCandidate = ShowroomCarData{.modelID = carIndex, .colorID = colorIndex}.ToEntry();
    const Ref<ShowRoomItem> podium = GetNextEmptyItem();
    showroomFull = !podium;
    if (podium) targetShowroomItem = podium;
}

void ShowroomController::StoreNewCar() {
    // `SaveNewCarToShowroom` calls this even when the car was stored earlier, so an entry with
    // exactly the same text is not added twice.
    if (std::ranges::count(showroomCarData, newCarCandidate) > 0) return;
    showroomCarData.push_back(newCarCandidate);
    SaveCarList();
}

void ShowroomController::SaveNewCarToShowroom() {
    StoreNewCar();
    SortShowroomCars();
    // Sorting fills the podiums in list order and a new entry is appended at the end, so the
    // podium filled last is the one to view.
    targetShowroomItem = lastFilledShowroomItem;
    ViewPodium(*targetShowroomItem);
    Hub().showroomCharReference->ResumeAt(targetShowroomItem->visitorPosition->Position());
    Hub().uiManager->FadeOutBlackCanvas();

    // With a paint choice nothing is timed here: the canvas and the confetti wait for
    // `EndAfterKeepColorSelectionPhase`.
    if (DVR::RV_CARSKINCHOICE_ENABLED() && !Hub().levelManager->isBonusLevel) {
        StartRoutine(OfferPaintChoice());
        return;
    }
    Invoke(&ShowroomController::LateCallShowroomUI, 1);
    Invoke(&ShowroomController::LatePopShowroomItemConfetti, 0.5f);
    // A forced walk-around starts the walker itself. One that could leave before then would be started in the next
    // level.
    if (!DVR::FORCE_SHOWROOM_AFTER_KEEPING()) Invoke(&ShowroomController::LateEnableShowroomCharacter, 1);
}

Routine ShowroomController::OfferPaintChoice() {
    co_await EndOfFrame();
    afterKeepController->Initialize(newCarCandidate);
}

void ShowroomController::EndAfterKeepColorSelectionPhase() {
    Invoke(&ShowroomController::LateCallShowroomUI, 0.5f);
    Invoke(&ShowroomController::LatePopShowroomItemConfetti, 0.2f);
}

void ShowroomController::LateCallShowroomUI() { Hub().uiManager->EnableWalkAroundCanvas(); }

// Reads the target podium when the delay ends, not when it was set, so the podium must still hold
// the new car by then.
void ShowroomController::LatePopShowroomItemConfetti() {
    Hub().garageValueSlider->SetActive(true);
    Hub().garageValueSlider->InitSlider(targetShowroomItem->assignedCar->GetCustomizedCarPrice());
    targetShowroomItem->blastConfettiParticle->Play();
}

void ShowroomController::LateEnableShowroomCharacter() { Hub().EnableShowroomCharacter(); }

}  // namespace Game
