#include "game/showroom/walker/char_movement.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_keys.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/walker/cam_follower.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace Game {
namespace {

constexpr const char* kWalkFlag = "Walk";
constexpr float kSegwayLift = 0.33f;
constexpr float kSegwayYaw = 90;  // Points it along the walker's way.

Quat TurnTowards(Quat from, Quat to, float share) {
    return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(share)));
}

float CameraZoom() {
    if (!Ostrand::Config::Initialized()) return 1;
    const int percent = InRange("TA_CAMERA_ZOOM", DVR::TA_CAMERA_ZOOM(), {.min = -89, .max = 300});
    return 1 + static_cast<float>(percent) / 100;
}

/// In percent; 0 keeps the scene's speed.
int WalkingSpeedRaise() {
    const int percent = DVR::SHOWROOM_WALK_SPEED_INCREASE();
    if (percent < 1) return 0;
    // Far faster, the walker could cross an area between two physics steps and never be seen in it.
    return InRange("SHOWROOM_WALK_SPEED_INCREASE", percent, {.min = 1, .max = 300});
}

}  // namespace

// The hub parks the walker as it starts, so the places have to be taken before that.
void CharMovement::OnCreate() {
    camFollowerReference = characterCamera->Get<CamFollower>();
    charInitialSpeed = RunSpeed = DefaultRunSpeed;
    defaultCharPosition = resumePosition_ = Object().Position();
    defaultSegwayPosition = Segway->Position();
    defaultSegwayRotation = Segway->LocalEuler();
}

void CharMovement::OnStart() {
    const float zoom = CameraZoom();
    camFollowerReference->FollowOffset *= Vec3(1, zoom, zoom);
    ChooseGender(!DVR::ENABLE_GENDER_SWITCH() || Saved::IsFemaleSelected());
}

void CharMovement::OnFrame() {
    if (!movementEnabled) return;
    animator->SetFlag(kWalkFlag, IsMoving);
    const bool touched = Service<Input>().IsPointerHeld();
    if (!touched) agent->speed = 0;
    direction = touched ? Normalized({variableJoystick->Horizontal(), 0, variableJoystick->Vertical()}) : Vec3(0);
    IsMoving = direction != Vec3(0);
    if (IsMoving) {
        agent->Move(direction * RunSpeed * Time::Delta());
        agent->SetDestination(Object().Position() + direction);
        Object().SetRotation(TurnTowards(Object().Rotation(), LookRotation(direction), rotSpeed * Time::Delta()));
    }
    LeanOnSegway();
}

void CharMovement::LeanOnSegway() {
    if (!ridingSegway) return;
    const Quat lean = FromEuler({0, kSegwayYaw, IsMoving ? 15 : 0});
    Segway->SetLocalRotation(TurnTowards(Segway->LocalRotation(), lean, (IsMoving ? 3 : 8) * Time::Delta()));
}

void CharMovement::EnableCharMovement(bool fromMain) {
    Hub().dailyMissionManager->ProgressMetaMission(1, DailyMissionType::GoToShowroom);
    Hub().adManager->idleInterEnabled = false;
    // From the scene's speed each time, so that entries don't compound, and a raise that is withdrawn is undone.
    DefaultRunSpeed = charInitialSpeed * (static_cast<float>(WalkingSpeedRaise()) + 100) / 100;
    if (characterCamera->IsActiveSelf()) ResumeAt(Object().Position());
    // Before the rest, because this opens the hall, and the first opening builds the figures.
    SetControlsShown(true);
    JumpTo(fromMain ? defaultCharPosition : resumePosition_);
    if (fromMain) {
        Object().SetRotation(kNoRotation);
        ParkSegway();
    }
    // A walk that resumes on foot keeps the speed of its entry: a new raise waits for the next entry.
    if (ridingSegway) {
        RunSpeed = ExtraSpeed;
    } else if (fromMain) {
        RunSpeed = DefaultRunSpeed;
    }
    IsMoving = false;
    ShowModel();
    camFollowerReference->Snap();
    Hub().uiManager->DisableLevelText();
    Hub().uiManager->ShowWalkingButtons();
}

void CharMovement::DisableCharMovement() {
    Hub().adManager->isInShowroom = false;
    if (characterCamera->IsActiveSelf()) ResumeAt(Object().Position());
    SetControlsShown(false);
    Hub().uiManager->EnableAndSetLevelText();
    Hub().uiManager->HideWalkingButtons();
    JumpTo(defaultPosObject->Position());
}

void CharMovement::SetControlsShown(bool shown) {
    joystickCanvasGroup->SetActive(shown);
    joystickCanvasGroup->interactable = joystickCanvasGroup->blocksTouches = shown;
    movementEnabled = shown;
    playerCollider->SetEnabled(shown);
    characterCamera->SetActive(shown);
    // Whoever wants a view of a podium next turns its camera on after this.
    Hub().showroomController->showroomCamera->SetActive(false);
}

void CharMovement::JumpTo(Vec3 position) {
    Object().SetPosition(position);
    Object().Get<RigidBody>()->MarkTeleported();
    agent->ClearDestination();
}

void CharMovement::ChooseGender(bool female) {
    Store().SetInt(Saved::kFemaleSelected, female);
    ShowModel();
}

void CharMovement::ShowModel() {
    const bool female = Saved::IsFemaleSelected();
    femaleObject->SetActive(female && !ridingSegway);
    maleObject->SetActive(!female && !ridingSegway);
    if (segwayFemaleModel) segwayFemaleModel->SetActive(female && ridingSegway);
    if (segwayMaleModel) segwayMaleModel->SetActive(!female && ridingSegway);
    animator = female ? femaleAnimator : maleAnimator;
}

void CharMovement::RewardedSegway() {
    ridingSegway = true;
    RideSegway();
}

void CharMovement::RideSegway() {
    segwayRewardCanvas->SetActive(false);
    RidingParticle->Play();
    Segway->Get<Collider>()->SetEnabled(false);
    Segway->SetParent(&Object());
    Segway->SetPosition(Object().Position() + kUp * kSegwayLift).SetLocalEuler({0, kSegwayYaw, 0});
    ShowModel();
    RunSpeed = ExtraSpeed;
    Hub().dailyMissionManager->ProgressMetaMission(1, DailyMissionType::UseSegway);
}

void CharMovement::ParkSegway() {
    ridingSegway = false;
    Segway->SetParent(ShowRoomContainer.Get());
    Segway->SetPosition(defaultSegwayPosition).SetEuler(defaultSegwayRotation);
    // Only now: a collider that is enabled under the walker becomes part of its body.
    Segway->Get<Collider>()->SetEnabled(true);
    segwayRewardCanvas->SetActive(true);
}

}  // namespace Game
