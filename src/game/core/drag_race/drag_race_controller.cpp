/*
 * Stages the drag race from set-up to teardown. InitializeDragScene clears what the last race
 * left, the two Place methods mount the cars on their rigs, and placing the player starts the
 * count-down, which ends in StartDragRace. From then on OnLateFrame turns each rig's distance to
 * the finish into a pin on the progress bar. ResetDragRace and ResetScreens return the shared
 * state to its start, and both set-up and DisableCars rely on them.
 */
#include "game/core/drag_race/drag_race_controller.hpp"

#include "engine/physics/rigid_body.hpp"
#include "engine/render/environment.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/drag_race/drag_car.hpp"
#include "game/core/drag_race/drag_race_finish_collider.hpp"
#include "game/core/drag_race/enemy_drag_car.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/reveal/car.hpp"
#include "game/core/reveal/level_end_controller.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {
namespace {

constexpr const char* kTutorialKey = "DragTutorialCompleted";
constexpr float kTutorialTimeScale = 0.2f;

LevelEndController& LevelEnd() { return *Hub().playerControllerReference->levelEndController; }

/// Brings the rig to its start and stands the car on it. Both face +z.
void Mount(Car& car, SceneObject& rig, const SceneObject& start) {
    rig.SetPosition(start.Position());
    rig.Get<RigidBody>()->MarkTeleported();
    car.DisableBlinkLights();
    car.SetActive(true);
    car.Object().SetParent(&rig);
    // Zeroed after the parenting, so that the pose is relative to the rig and the car sits exactly
    // on it.
    car.Object().SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation);
}

void Announce(Label& label, const char* text) {
    label.SetText(text);
    Tweens::Scale(label.Object().SetLocalScale(1.6f), 1, 0.2f).WithEase(Ease::OutBack);
}

}  // namespace

void DragRaceController::OnStart() {
    // Measured once and used for both pins, so the player's rig must stand at its start here.
    roadLength_ = glm::distance(playerCarParent->Position(), finishTransform->Position());
    SetCameraToDefaultParentAndDeactivate();
    ResetScreens();
    gearUpButton->OnClick(*this, &DragRaceController::OnGearUpButtonClicked);
    doubleRewardButton->OnClick(*this, &DragRaceController::OnRewardButtonClick);
    noThanksButton->OnClick(*this, &DragRaceController::OnNoThanksButtonClick);
    nextButton->OnClick(*this, &DragRaceController::OnNextButtonClick);
    dragTutorialCompleted = Saved::Int(kTutorialKey) == 1;
}

void DragRaceController::ResetScreens() {
    for (const auto& object : {dragTutorialHolder, rpmCanvas, roadSlider, raceEndCanvas}) object->SetActive(false);
    for (const auto& button : {doubleRewardButton, nextButton, noThanksButton}) button->SetActive(false);
    // The covers go back on, which darkens all three lights.
    for (const auto& cover : {redLightBlock, yellowLightBlock, greenLightBlock}) cover->SetActive(true);
    countDownText->SetActive(false);
    gearUpButton->SetInteractable(false);
    prizeUnclaimed_ = false;
    // Drops the delayed steps of an earlier race's end, which would otherwise bring up its canvas
    // or buttons in the new one.
    CancelAllInvokes();
}

void DragRaceController::InitializeDragScene() {
    ResetScreens();
    DestroyCars();
    RestCamera();
    raceScene->SetActive(true);
    roadSlider->SetActive(true);
    // Remembers whether there was fog to lift, so that DisableDragCamera doesn't switch it on in a
    // level that had none.
    liftedFog_ = std::exchange(Environment::Current().fog, false);
}

void DragRaceController::PlaceEnemyToPosition() {
    rpmCanvas->SetActive(true);
    selectedEnemyCar = LevelEnd().enabledDragCar;
    Mount(*selectedEnemyCar, *enemyCarParent, *enemyStartPosition);
}

void DragRaceController::PlacePlayerToPosition(SceneObject& playerCar) {
    selectedPlayerCar = playerCar.Get<Car>();
    Mount(*selectedPlayerCar, *playerCarParent, *playerStartPosition);
    dragCameraReference->SetActive(true);
    dragCameraReference->SetParent(&playerCarReference->Object());
    playerCarReference->InitializeDragCarToDefaults();
    // Comes last because it starts the count-down, and the race that follows needs both cars
    // mounted.
    DragRaceSceneReady();
}

void DragRaceController::DragRaceSceneReady() {
    ResetDragRace();
    countDown_ = StartRoutine(CountDown());
    playerCarReference->StartEngine();
}

void DragRaceController::ResetDragRace() {
    // Stopped first, or a count-down under way would still start the race on rigs that have just
    // been reset.
    countDown_.Stop();
    isRacing = finishColliderReference->enemyWon = false;
    playerPin->SetAnchoredX(startPointX);
    enemyPin->SetAnchoredX(startPointX);
    for (const Ref<Car>& car : {selectedPlayerCar, selectedEnemyCar}) {
        // A set-up may be broken off before both cars are placed.
        if (!car) continue;
        car->StopBlinks();
        car->StopRotateTyres();
    }
    playerCarReference->StopCar();
    enemyCarReference->InitializeDragCarToDefaults();
}

// "GO!" shows after 3.5 seconds and the race starts at 3.7. The red, yellow and green lights come
// on with "2", "1" and "GO!". The gear button stays locked until the car is moving.
Routine DragRaceController::CountDown() {
    countDownText->SetText("");
    countDownText->SetActive(true);
    co_await WaitSeconds(0.5f);
    playerCarReference->StartEngine();
    Announce(*countDownText, "3");
    co_await WaitSeconds(1);
    Announce(*countDownText, "2");
    redLightBlock->SetActive(false);
    co_await WaitSeconds(1);
    Announce(*countDownText, "1");
    yellowLightBlock->SetActive(false);
    co_await WaitSeconds(1);
    Announce(*countDownText, "GO!");
    greenLightBlock->SetActive(false);
    co_await WaitSeconds(0.2f);
    countDownText->SetActive(false);
    StartDragRace();
    gearUpButton->SetInteractable(true);
}

void DragRaceController::StartDragRace() {
    Record("DragRaceStarted");
    isRacing = true;
    playerCarReference->StartMovingCar();
    // Has to follow StartMovingCar, whose reset kills the needle's tweens and puts the needle back
    // at its start.
    playerCarReference->RPMUp();
    selectedPlayerCar->RotateTyresRace();
    enemyCarReference->StartMovingCar();
    selectedEnemyCar->RotateTyresRace();
}

void DragRaceController::OnLateFrame() {
    if (!isRacing) return;
    const auto follow = [this](const DragRig& rig, float& distance, Widget& pin) {
        // A rig that has finished counts as being at the line. It may drive on, and its growing
        // distance would otherwise pull the pin back.
        distance = rig.finishedRace ? 0 : glm::distance(rig.Object().Position(), finishTransform->Position());
        PlacePin(pin, distance);
    };
    follow(*playerCarReference, playerDistanceToFinish_, *playerPin);
    follow(*enemyCarReference, enemyDistanceToFinish_, *enemyPin);
}

void DragRaceController::PlacePin(Widget& pin, float distanceToFinish) const {
    // Full distance gives startPointX and none gives endPointX. With a road of 200, 50 still to go
    // and pins running from -300 to 300, the pin stands at -300 + 600 * 0.75 = 150.
    pin.SetAnchoredX(startPointX + (endPointX - startPointX) * (1 - distanceToFinish / roadLength_));
}

void DragRaceController::ShowDragTutorial() {
    dragTutorialHolder->SetActive(true);
    Time::SetScale(kTutorialTimeScale);
    tutorialPulse_ = Tweens::Scale(*dragTutorialHolder, dragTutorialHolder->LocalScale() * 1.3f, 0.1f)
                         .Looping(kForever, LoopMode::BackAndForth);
    // Stored as soon as it is shown, so that quitting in the middle doesn't bring it back. The
    // flag dragTutorialCompleted stays false, since EndTutorial still has to restore the time
    // scale.
    Store().SetInt(kTutorialKey, 1);
}

void DragRaceController::OnGearUpButtonClicked() {
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    playerCarReference->GearUp();
    EndTutorial();
}

void DragRaceController::EndTutorial() {
    // Runs once, and later shifts leave here. A first shift made before the tutorial appeared also
    // marks it completed, so it is then not shown at all.
    if (std::exchange(dragTutorialCompleted, true)) return;
    Time::SetScale(1);
    tutorialPulse_.Kill();
    dragTutorialHolder->SetActive(false);
    Store().SetInt(kTutorialKey, 1);
}

void DragRaceController::RestCamera() {
    dragCameraReference->SetParent(dragCameraDefaultParent.Get());
    dragCameraReference->SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation);
}

void DragRaceController::SetCameraToDefaultParentAndDeactivate() {
    RestCamera();
    DisableDragCamera();
}

void DragRaceController::DisableDragCamera() {
    dragCameraReference->SetActive(false);
    // The level's own land is made to end in fog.
    if (std::exchange(liftedFog_, false)) Environment::Current().fog = true;
}

void DragRaceController::DestroyCars() {
    // Pointers, so that the loop clears the members themselves and not copies of them.
    for (Ref<Car>* car : {&selectedPlayerCar, &selectedEnemyCar}) {
        if (*car) (*car)->Object().Destroy();
        *car = nullptr;
    }
}

void DragRaceController::DisableCars() {
    // The scene is active from set-up to teardown, so without a race there is nothing to undo.
    if (!raceScene->IsActiveSelf()) return;
    if (playerCarReference->tutorialStarted) EndTutorial();
    // Needs the cars to stop their blinks and tyres, so it comes before DestroyCars.
    ResetDragRace();
    ResetScreens();
    DestroyCars();
    SetCameraToDefaultParentAndDeactivate();
    raceScene->SetActive(false);
}

void DragRaceController::Record(const char* eventName) {
    TavrinCorvel::Analytics::DesignEvent(
        fmt::format("{}:{}:{}", eventName, UIManager::LevelTag(), LevelEnd().carIndexInList));
}

}  // namespace Game
