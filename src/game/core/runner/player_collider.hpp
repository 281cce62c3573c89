#pragma once

#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Game {

class PlayerController;

/// Sits on the runner's collider, and acts on whatever it touches by that object's tag.
class PlayerCollider : public Component {
public:
    Ref<PlayerController> playerController;

    void OnTriggerEnter(const Contact& contact) override;
    void OnCollisionEnter(const Contact& contact) override;

private:
    void PassMoneyGate(SceneObject& object);
    void PassFinish();
    void PassCoatingGate(SceneObject& object);
    void PassColorGate(SceneObject& object);
    void PassCarCoatingGate(SceneObject& object);
    void PassSlotMachine(SceneObject& object);
    void HitObstacle(SceneObject& object);
    void CollectKey(SceneObject& object);
};

}  // namespace Game
