/*
 * Turns the runner's contacts into game effects, chosen by the tag of the object touched.
 * OnTriggerEnter passes the object to a handler, which reads the gate's data from its component,
 * tells the PlayerController what was passed, and adds haptics, sound or mission progress where
 * that kind has them. Money gates, slot machines and obstacles lose their collider once used,
 * while colour gates, car coating gates and keys are deactivated whole. The run's worth and paint
 * stay in the PlayerController; the key count is saved from here.
 */
#include "game/core/runner/player_collider.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/core/gates/gate.hpp"
#include "game/core/gates/obstacles.hpp"
#include "game/core/gates/paint_gates.hpp"
#include "game/core/gates/slot_machine.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_keys.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/core/runner/tags.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"

namespace Game {
namespace {

/// The component that the object's tag promises; a level that lacks it is reported, not followed into.
template <class T>
T& Required(SceneObject& object) {
    return *Ref<T>(object.Get<T>());
}

void DisableCollider(SceneObject& object) { Required<Collider>(object).SetEnabled(false); }
void Thump() { Hub().hapticManager->SendHapticFeedback(HapticStyle::Heavy); }

}  // namespace

void PlayerCollider::OnTriggerEnter(const Contact& contact) {
    SceneObject& other = contact.other;
    if (other.tag == Tags::kGate) PassMoneyGate(other);
    if (other.tag == Tags::kFinish) PassFinish();
    if (other.tag == Tags::kCoatingGate) PassCoatingGate(other);
    if (other.tag == Tags::kColorGate) PassColorGate(other);
    if (other.tag == Tags::kCarCoatingGate) PassCarCoatingGate(other);
    if (other.tag == Tags::kRoadObstacle) HitObstacle(other);
    if (other.tag == Tags::kChestKey) CollectKey(other);
    if (other.tag == Tags::kSpeedUp) playerController->SpeedUpColliderPassed();
    if (other.tag == Tags::kSlowDown) playerController->SlowDownColliderPassed();
    if (other.tag == Tags::kSlotMachine) PassSlotMachine(other);
}

// An obstacle may be solid or a trigger, so both callbacks lead to HitObstacle.
void PlayerCollider::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag == Tags::kRoadObstacle) HitObstacle(contact.other);
}

void PlayerCollider::PassMoneyGate(SceneObject& object) {
    const Gate& gate = Required<Gate>(object);
    // Switched off before the worth changes, so that a runner who brushes both gates of a pair
    // gets just the first. A gate that stands alone has no otherCollider.
    if (gate.otherCollider) gate.otherCollider->SetEnabled(false);
    if (gate.isMultiplication) {
        playerController->MultiplyGatePassed(gate.gateMultiplyAmount);
    } else {
        playerController->GatePassed(gate.gatePrice);
    }
    DisableCollider(object);
}

void PlayerCollider::PassFinish() {
    playerController->FinishOperations();
    Thump();
    Hub().dailyMissionManager->ProgressRunnerMission(1, DailyMissionType::CompleteLevel);
}

void PlayerCollider::PassCoatingGate(SceneObject& object) {
    playerController->CoatingGatePassed(Required<CoatingGate>(object).coatingIndex);
    Thump();
    Hub().soundManager->Play_CoatingDoor();
    Hub().dailyMissionManager->ProgressRunnerMission(1, DailyMissionType::PassWheelCoatingGate);
}

void PlayerCollider::PassColorGate(SceneObject& object) {
    // A gate without its ColorGate component is reported here, before anything is hidden or
    // counted.
    playerController->ColorGatePassed(Required<ColorGate>(object).colorIndex);
    object.SetActive(false);
    Thump();
    Hub().soundManager->Play_ColorDoor();
    Hub().dailyMissionManager->ProgressRunnerMission(1, DailyMissionType::PassPaintGate);
}

void PlayerCollider::PassCarCoatingGate(SceneObject& object) {
    playerController->CarCoatingGatePassed(Required<CarCoatingGate>(object).carCoatingIndex);
    object.SetActive(false);
    Thump();
    Hub().soundManager->Play_ColorDoor();
}

void PlayerCollider::PassSlotMachine(SceneObject& object) {
    // Comes before the offer, so further contact with this machine doesn't open another one.
    DisableCollider(object);
    playerController->SlotMachineRewardPassed(Required<SlotMachineGate>(object).slotIndex);
}

// Disabling the collider makes one obstacle cost the runner once, even if it is touched again.
// Unlike the gates, an obstacle may lack its type component; it then counts as Default.
void PlayerCollider::HitObstacle(SceneObject& object) {
    const ObstacleType* type = object.Get<ObstacleType>();
    playerController->ObstaclePassed(static_cast<int>(type ? type->Value : ObstacleTypes::Default));
    DisableCollider(object);
    Thump();
}

void PlayerCollider::CollectKey(SceneObject& object) {
    object.SetActive(false);
    Thump();
    playerController->KeyCollected();
    // Saved at pickup rather than at the finish, so the key is kept even if the run is abandoned.
    // The count stays at kMostCount once it gets there, though the effects still play.
    Store().SetInt(Saved::kChestKeyCount, std::min(Saved::Int(Saved::kChestKeyCount) + 1, Saved::kMostCount));
    Hub().soundManager->Play_KeyCollect();
}

}  // namespace Game
