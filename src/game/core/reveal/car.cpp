/*
 * Paints a car, sends it off its podium and spins its tyres. RotateToInitial turns it, and on
 * completion LeavePodium moves it to the exit target while RotateTyres spins the tyres. The racing
 * spin is separate: its tweens have ids, by which StopRotateTyres ends them.
 */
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
    // A missing tyre gives an empty tween, on which RotateTyresRace still calls WithId.
    if (!tyre) return {};
    // Each loop adds 45 degrees to where the last ended, so eight make a full turn: 1.6 seconds at
    // 0.2, or 0.4 at 0.05.
    return Tweens::RotateLocal(*tyre, {0, 0, -45}, seconds)
        .Relative()
        .WithEase(Ease::Linear)
        .Looping(kForever, LoopMode::Incremental);
}

}  // namespace

void Car::OnStart() {
    if (wheelSmoke) wheelSmoke->Stop();
    ScaleGlows(1.5f);
}

bool Car::HasLamps() const { return carName != kCarWithoutLamps; }

void Car::PaintCar(int paintIndex) {
    if (paintIndex == kNoPaint) return;
    for (const Ref<MeshView>& panel : paintables) {
        Material& material = panel->OwnMaterial();
        // Ids below kFirstCoatingId index colorList directly; from there on they are coatings,
        // counted from 0 again in coatingList.
        if (paintIndex < kFirstCoatingId) {
            material.paint = Hub().showroomController->colorList.at(paintIndex);
        } else {
            // White replaces the colour that an earlier paint may have left.
            material.paint = kWhite;
            material.pattern = Hub().showroomController->coatingList.at(paintIndex - kFirstCoatingId);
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
    // These spins have no id, so StopRotateTyres leaves them running.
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
