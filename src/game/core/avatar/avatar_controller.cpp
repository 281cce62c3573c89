/*
 * Sets the avatar up at the start, places the camera and plays the flying texts. OnStart prepares
 * what the later calls rely on: the reaction lists, the two paused text sequences, the first wheel
 * and the camera pose. InitAndActivateFlyText then only restarts those sequences, and the glove
 * panel's camera turns between targetCamRotation and the angles that PlaceCamera noted.
 */
#include "game/core/avatar/avatar_controller.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/widget_tweens.hpp"
#include "game/core/gates/gate.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_keys.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "sdk/services/utility/collections.hpp"

namespace Game {
namespace {

constexpr float kCameraTurnSeconds = 0.5f;

/// Percent further from the wheel.
int CameraZoom() { return InRange("RUNNER_CAMERA_ZOOM", DVR::RUNNER_CAMERA_ZOOM(), {.min = -99, .max = 1000}); }

}  // namespace

void AvatarController::OnStart() {
    flyTextInitialPosition_ = flyingText->Object().LocalPosition();
    flyingText->SetActive(false);
    reactionText->SetActive(false);
    // The sequences take their end height from where the labels stand now, so they are built
    // before anything moves them.
    InitSequence();
    for (const char* key : {"WOW", "NICE", "AMAZING", "COOL", "FANTASTIC"})
        positiveReactions_.push_back(Localized(key));
    for (const char* key : {"WT", "OOPS", "BAD", "FAIL", "SERIOUSLY"}) negativeReactions_.push_back(Localized(key));

    // SwitchHands reads this key, so a first run stores its default beforehand.
    if (!Store().HasKey(Saved::kFemaleSelected)) Store().SetInt(Saved::kFemaleSelected, 1);
    SwitchHands();

    // Set before DisableAllModels, whose callback brings in selectedModelIndex_. Old and new wheel
    // are the same here, so it shrinks and comes back at full size.
    currentModelIndex = selectedModelIndex_ = testEnabled ? testValue : 0;
    SetAllScaleZero();
    DisableAllModels(true);
    wheelModels.at(currentModelIndex)->SetActive(true);

    PlaceCamera();
}

void AvatarController::Initialize(PlayerController& controller) { playerController = controller; }

void AvatarController::PlaceCamera() {
    const Vec3 wheel = wheelAndCamera->Position();
    const Vec3 arm = cameraTransformDefault->Position() - wheel;
    // A zoom of 50 puts the camera at 1.5 times its default distance, -50 at half; the lower bound
    // of -99 keeps it from reaching the wheel.
    cameraTransform->SetPosition(wheel + arm * (1 + static_cast<float>(CameraZoom()) / 100));
    cameraTransform->SetRotation(cameraTransformDefault->Rotation());
    initialCamRotation_ = cameraTransform->LocalEuler();
}

void AvatarController::SetCameraOnOff(bool isOn) { cameraTransform->SetActive(isOn); }

void AvatarController::ActivateGloveSelectionCamera() {
    Tweens::RotateLocal(*cameraTransform, targetCamRotation, kCameraTurnSeconds);
}

void AvatarController::DeactivateGloveSelectionCamera() {
    Tweens::RotateLocal(*cameraTransform, initialCamRotation_, kCameraTurnSeconds);
}

void AvatarController::SetToInitial(SceneObject& object) { object.SetLocalEuler({90, 0, 0}); }

void AvatarController::InitSequence() {
    flyTextSequence_ = RiseAndFade(*flyingText);
    reactionTextSequence_ = RiseAndFade(*reactionText);
}

Tween AvatarController::RiseAndFade(Label& label) {
    SceneObject& object = label.Object();
    return Tweens::Sequence(*this)
        .Append(Tweens::MoveLocal(object, Tweens::Axis::Y, object.LocalPosition().y + 1, flyTime))
        .AppendInterval(0.2f)
        .Join(Tweens::Fade(label, 0, 0.5f))
        .Reusable()
        .Pause();
}

void AvatarController::InitAndActivateFlyText(float price) {
    // No change counts as a gain: 0 gives the medium buzz, a positive reaction and the positive
    // colour.
    const bool gain = price >= 0;
    Hub().hapticManager->SendHapticFeedback(gain ? HapticStyle::Medium : HapticStyle::Heavy);
    flyTextSequence_.Restart();
    reactionTextSequence_.Restart();

    reactionText->SetText(Tavrin::ArrayExtensionMethods::GetRandom(gain ? positiveReactions_ : negativeReactions_));
    flyingText->SetText(MoneyString(price));
    flyingText->Object().SetLocalPosition(flyTextInitialPosition_);
    for (const Ref<Label>& label : {flyingText, reactionText}) {
        label->SetColor(gain ? positiveColor : negativeColor);
        label->SetActive(true);
    }
}

std::string AvatarController::MoneyString(float amount) { return GateDisplay::MoneyString(std::nearbyint(amount)); }

}  // namespace Game
