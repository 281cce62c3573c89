#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Engine {
class Animator;
class ParticleEmitter;
}  // namespace Engine

namespace Game {

class AvatarController;
class Car;

/// The end of a level: it unboxes the car that the run has earned, and picks its opponent for a drag race.
class LevelEndController : public Component {
public:
    /// Builds a car on the podium, hidden. A level makes only the cars that it shows.
    using CarTemplate = std::function<Car&()>;

    std::vector<CarTemplate> carList;     ///< By model index; at least three.
    Ref<SceneObject> carTargetTransform;  ///< Where a kept car drives to.
    Ref<Animator> boxAnimator;
    Ref<ParticleEmitter> blastParticle, baloonParticle;
    std::vector<Ref<ParticleEmitter>> boxDropParticle;
    Ref<SceneObject> cameraDefaultPosition;  ///< The resting pose of the sell-or-keep camera.
    std::string garageTweenID = "GarageTween";

    // Set by the reveal.
    Ref<Car> enabledCar;
    Ref<Car> enabledDragCar;  ///< Hidden.
    int carIndexInList = 0;

    void EnableCarByIndex(AvatarController& avatarRef);
    void DisableAllCars();
    void LateBlast();
    void CallBoxDropParticles();
    static void RecordShowCarAtEnd(const std::string& initialString, int selectedCarIndex);
    /// The next cheaper model; for the cheapest and the dearest, a random other one.
    static int ChooseOpponent(int index, int carCount);

    void OnDestroy() override;
};

}  // namespace Game
