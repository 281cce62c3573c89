#include "game/core/reveal/car.hpp"

#include "engine/particles/particle_emitter.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/reveal/level_end_controller.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/showroom/cars/showroom_controller.hpp"

namespace Game {
namespace {

constexpr const char* kCarWithoutLamps = "V1 Odazov";
constexpr const char* kRaceTyreIds[] = {"RotateTyre01", "RotateTyre02"};

/// An eighth of a turn in `seconds`, for ever.
Tween Spin(const Ref<SceneObject>& tyre, float seconds) {
    if (!tyre) return {};
    return Tweens::RotateLocal(*tyre, {0, 0, -45}, seconds)
        .Relative()
        .WithEase(Ease::Linear)
        .Looping(kForever, LoopMode::Incremental);
}

}  // namespace

void Car::OnStart() {
    if (wheelSmoke) wheelSmoke->Stop();
    for (const Ref<SceneObject>& glow : blinkerSemiSpheres) {
        if (glow) glow->SetLocalScale(glow->LocalScale() * 1.5f);
    }
}

void Car::OnFrame() {
    if (!blinkEnabled || blinking || carName == kCarWithoutLamps) return;
    CancelInvoke(&Car::EnableBlinkLights);
    InvokeRepeating(&Car::EnableBlinkLights, 0, 1);
    blinking = true;
}

void Car::PaintCar(int paintIndex) {
    if (paintIndex == kNoPaint) return;
    for (const Ref<MeshView>& panel : paintables) {
        Material& material = panel->OwnMaterial();
        if (paintIndex < kFirstCoatingId) {
            material.paint = Hub().showroomController->colorList.at(paintIndex);
        } else {
            material.paint = kWhite;
            material.pattern = Hub().showroomController->coatingList.at(paintIndex - kFirstCoatingId);
        }
    }
}

void Car::StartBlinks() {
    blinkEnabled = true;
    SetBlinkerObjectsActive(false);
}

void Car::StopBlinks() {
    CancelInvoke(&Car::EnableBlinkLights);
    blinkEnabled = blinking = false;
    SetBlinkerObjectsActive(false);
}

void Car::EnableBlinkLights() {
    SetLamps(true);
    Tweens::DelayedCall(*this, 0.5f, [this] { DisableBlinkLights(); });
}

void Car::DisableBlinkLights() { SetLamps(false); }

void Car::SetLamps(bool lit) {
    for (const Ref<MeshView>& lamp : blinkerFarRenderers) {
        if (lamp) lamp->OwnMaterial().color = lit ? blinkerLitColor : blinkerDefaultColor;
    }
    SetBlinkerObjectsActive(lit);
}

void Car::SetBlinkerObjectsActive(bool active) {
    for (const auto* objects : {&blinkerSemiSpheres, &blinkerPointLights}) {
        for (const Ref<SceneObject>& object : *objects) {
            if (object) object->SetActive(active);
        }
    }
}

void Car::RotateToInitial() {
    Tweens::KillId("PodiumRotate");
    Tweens::RotateLocal(*carParent, initialRotation_, 1).OnComplete(*this, [this] { LeavePodium(); });
}

void Car::LeavePodium() {
    if (wheelSmoke) wheelSmoke->Play();
    Tweens::Move(*carParent, Hub().playerControllerReference->levelEndController->carTargetTransform->Position(), 8);
    RotateTyres();
}

void Car::RotateTyres() {
    Spin(tyre1, 0.2f);
    Spin(tyre2, 0.2f);
}

void Car::RotateTyresRace() {
    Spin(tyre1, 0.05f).WithId(kRaceTyreIds[0]);
    Spin(tyre2, 0.05f).WithId(kRaceTyreIds[1]);
}

void Car::StopRotateTyres() {
    for (const char* id : kRaceTyreIds) Tweens::KillId(id);
}

}  // namespace Game
