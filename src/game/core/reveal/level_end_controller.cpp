/*
 * Reveals the car won at the end of a level and readies a hidden rival for it. EnableCarByIndex
 * runs the sequence: it starts the unboxing effects, spawns the winner and gives it the avatar's
 * rig, then saves the model as revealed and reports it to the showroom and analytics. The two
 * delayed effect methods use nothing that the reveal sets, so their timing doesn't depend on the
 * spawned cars.
 */
#include "game/core/reveal/level_end_controller.hpp"

#include <fmt/format.h>

#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/particles/particle_emitter.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_keys.hpp"
#include "game/core/reveal/car.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"

namespace Game {

void LevelEndController::EnableCarByIndex(AvatarController& avatarRef) {
    constexpr float kBoxBurstsAfter = 1;
    Invoke(&LevelEndController::LateBlast, kBoxBurstsAfter);
    boxAnimator->SetTrigger("UnboxTrigger");
    baloonParticle->Play();
    Invoke(&LevelEndController::CallBoxDropParticles, kBoxBurstsAfter);

    const int index = avatarRef.currentCarModelIndex;
    const int paint = avatarRef.playerController->selectedColorIndex;
    // Must come before the spawns, which overwrite both references; after that an earlier pair
    // could no longer be hidden from here.
    DisableAllCars();
    enabledCar = Spawn(carList.at(index));
    enabledCar->SetActive(true);
    enabledCar->InitializeCar(avatarRef);
    enabledCar->PaintCar(paint);
    carIndexInList = index;
    enabledDragCar = Spawn(carList.at(ChooseOpponent(index, static_cast<int>(carList.size()))));

    Store().SetInt(Saved::RevealedKey(index), 1);
    Hub().showroomController->GenerateShowroomCar(index, paint);
    RecordShowCarAtEnd("LevelEdnShowCar", index);
}

// The upper bound of the range is left out, which keeps the dearest car from meeting itself. With
// five cars, index 3 meets 2, index 0 meets one of 1 to 4, and index 4 one of 1 to 3. With only
// two, the dearest would ask for Range(1, 1), which holds no number.
int LevelEndController::ChooseOpponent(int index, int carCount) {
    if (index == 0) return Random::Range(1, carCount);
    return index == carCount - 1 ? Random::Range(1, index) : index - 1;
}

void LevelEndController::DisableAllCars() {
    for (const Ref<Car>& car : {enabledCar, enabledDragCar}) {
        if (car) car->SetActive(false);
    }
}

void LevelEndController::LateBlast() { blastParticle->Play(); }

void LevelEndController::CallBoxDropParticles() {
    Hub().soundManager->Play_LevelEndSuccess();
    for (const Ref<ParticleEmitter>& particles : boxDropParticle) particles->Play();
}

void LevelEndController::RecordShowCarAtEnd(const std::string& initialString, int selectedCarIndex) {
    const std::string name = fmt::format("{}:{}:{}", initialString, UIManager::LevelTag(), selectedCarIndex);
    TavrinCorvel::Bridge().TrackDesignEvent(name, 0);
}

void LevelEndController::OnDestroy() { Tweens::KillId(garageTweenID); }

}  // namespace Game
