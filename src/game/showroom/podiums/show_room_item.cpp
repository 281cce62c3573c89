/*
 * Sets up one podium, seats its car and turns the plate. InitializePodiumStatus runs at creation
 * and records the resting rotation, which both ways of turning back rely on. The current rotation
 * tween is held in rotationSequence, and each new movement kills the last one first, so that two
 * don't pull at the plate together.
 */
#include "game/showroom/podiums/show_room_item.hpp"

#include "engine/tween/tweens.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/podiums/area_blocker.hpp"
#include "game/showroom/unlock_areas/unlockable_item.hpp"

namespace Game {

void ShowRoomItem::SetIsEmpty(bool empty) {
    isEmpty_ = empty;
    if (gearIconHolder) gearIconHolder->SetActive(!empty);
}

void ShowRoomItem::InitializePodiumStatus() {
    isSpecialCarArea = static_cast<bool>(unlockCarRV);
    // Must be read before the plate first turns, or later returns would end at a turned angle.
    podiumDefaultRotation = carPositionObject->Rotation();
    carDefaultRotation = carPositionObject->LocalEuler();
    isEnabled = unlockableItemReference ? unlockableItemReference->GetUnlockedStatus()
                                        : Hub().levelManager->loopingLevelIndex >= unlockLevel;
    // A podium without a closed look needs no sign; one that has it must have the open look and
    // the label too.
    if (!closedLook) return;
    podiumLevelText->SetText(UnlockLevelText(unlockLevel));
    closedLook->SetActive(!isEnabled);
    openLook->SetActive(isEnabled);
}

void ShowRoomItem::PlaceCarInitial(SceneObject& carObject, int indexInData) {
    indexInSaveData = indexInData;
    carObject.SetParent(carPositionObject.Get());
    // Set after the parent, so that zero means the plate's own origin.
    carObject.SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation);
    SetIsEmpty(false);
    assignedCar = carObject.Get<ShowroomCarEntity>();
    assignedCar->placedPodiumIndex = indexInPodiumList;
}

ShowroomCarEntity* ShowRoomItem::CarOnPlate() const {
    return assignedCar ? assignedCar.Get() : carPositionObject->GetInTree<ShowroomCarEntity>();
}

void ShowRoomItem::RotatePodium() {
    if (auto* car = CarOnPlate()) car->blinkEnabled = true;
    rotationSequence.Kill();
    // A full turn in 16 seconds is 22.5 degrees a second. Linear easing keeps that speed steady
    // where one loop meets the next.
    rotationSequence =
        Tweens::RotateLocal(*carPositionObject, {0, 360, 0}, 16).Relative().WithEase(Ease::Linear).Looping(kForever);
}

void ShowRoomItem::StopTurning() {
    if (auto* car = CarOnPlate()) car->StopBlinks();
    rotationSequence.Kill();
}

void ShowRoomItem::RotatePodiumToInitial() {
    StopTurning();
    rotationSequence = Tweens::RotateLocal(*carPositionObject, carDefaultRotation, 0.5f);
}

void ShowRoomItem::RotateToDefault() {
    StopTurning();
    carPositionObject->SetRotation(podiumDefaultRotation);
}

}  // namespace Game
