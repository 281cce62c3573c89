// The steering wheel and its cover.

#include "engine/render/mesh_view.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/avatar/value_bands.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/sound/sound_manager.hpp"

namespace Game {
namespace {

constexpr float kSwapSeconds = 0.05f;

/// Shows it at that scale, whatever was shrinking it.
void ShowAtScale(SceneObject& model, float scale) {
    // A cover that is still shrinking would otherwise switch itself off once its tween ends.
    Tweens::KillOwnedBy(model);
    model.SetLocalScale(scale).SetLocalRotation(kNoRotation).SetActive(true);
}

}  // namespace

void AvatarController::SelectModelIndex(float totalWorth) {
    const ValueBand& band = BandOf(totalWorth, CarValueMultiplier());
    selectedCoatingModelIndex_ = band.overlay;
    currentCarModelIndex = band.car;
    // Neighbouring bands can share a wheel: going from 75,000 to 80,000 at a multiplier of 1
    // changes the car from 11 to 12 and leaves wheel 8 alone.
    if (band.wheel != currentModelIndex) ChangeModelTriggered(band.wheel);
    Store().SetInt("ModelIndex", currentModelIndex);
}

void AvatarController::ChangeModelTriggered(int modelIndex) {
    selectedModelIndex_ = modelIndex;
    // Still needs the old currentModelIndex, to know which wheel to shrink, so the new one is
    // stored after it.
    DisableAllModels(false);
    currentModelIndex = modelIndex;
    wheelModels.at(modelIndex)->SetActive(true);
}

void AvatarController::DisableAllModels(bool fromStart) {
    // A pop-in that is still running would fight the shrinking.
    wheelPop_.Complete();
    overlayPop_.Complete();

    // Set before the hands are released, since both release methods test it.
    disableFromStart_ = fromStart;
    value >= 0 ? ReleaseHandsSuccess() : ReleaseHands();
    for (const Ref<MeshView>& overlay : coatingModels) {
        SceneObject& cover = overlay->Object();
        if (!cover.IsActiveSelf()) continue;
        Tweens::Scale(cover, 0, 2 * kSwapSeconds).OnComplete(cover, [&cover] { cover.SetActive(false); });
    }
    previousModelIndex_ = currentModelIndex;
    // The callback runs after the shrinking and reads the wheel indices from the fields at that
    // time; only fromStart is fixed now.
    Tweens::Scale(*wheelModels.at(previousModelIndex_), 0, kSwapSeconds).OnComplete(*this, [this, fromStart] {
        ActivateNewModel(fromStart);
    });
}

void AvatarController::ActivateNewModel(bool fromStart) {
    // At the start the previous wheel is also the one coming in, so it must stay on.
    if (!disableFromStart_) wheelModels.at(previousModelIndex_)->SetActive(false);
    SceneObject& wheel = *wheelModels.at(selectedModelIndex_);
    if (fromStart) {
        wheel.SetLocalScale(1);
        return LateCallHandIdle();
    }

    wheelPop_.Kill();
    overlayPop_.Kill();
    wheelPop_ = PopIn(wheel);
    currentModelIndex = selectedModelIndex_;
    // kNoOverlay is -1, which at() would reject with an exception.
    if (coated_ && selectedCoatingModelIndex_ != kNoOverlay) {
        overlayPop_ = PopIn(coatingModels.at(selectedCoatingModelIndex_)->Object());
    }
    Hub().soundManager->Play_Evolve();
}

Tween AvatarController::PopIn(SceneObject& model) {
    ShowAtScale(model, 0);
    return Tweens::Sequence(*this)
        .Append(Tweens::Scale(model, 1, kSwapSeconds))
        .Join(Tweens::PunchRotation(model, {0, 90, 0}, 0.8f))
        .OnComplete(*this, [this] { IdleHands(); });
}

void AvatarController::SetAllScaleZero() {
    for (const Ref<SceneObject>& wheel : wheelModels) wheel->SetLocalScale(0);
    for (const Ref<MeshView>& overlay : coatingModels) overlay->Object().SetLocalScale(0);
}

void AvatarController::SelectCoating(int coatingIndex) {
    coated_ = true;
    // A pop-in left running would go on scaling a cover that is hidden below.
    overlayPop_.Kill();
    for (const Ref<MeshView>& overlay : coatingModels) {
        overlay->material->texture = textureList.at(coatingIndex);
        overlay->Object().SetLocalScale(0).SetActive(false);
    }
    // Looks the cover up by wheel and not by selectedCoatingModelIndex_: wheel 25 stays bare here,
    // but gets cover 11 when a change of band brings it in after a coating gate.
    const int overlay = OverlayOfWheel(currentModelIndex);
    if (overlay != kNoOverlay) ShowAtScale(coatingModels.at(overlay)->Object(), 1);
}

}  // namespace Game
