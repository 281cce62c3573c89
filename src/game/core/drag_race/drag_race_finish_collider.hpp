#pragma once

#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Game {

class DragRaceController;

/// The finish line's trigger. Only the player's arrival ends the race.
class DragRaceFinishCollider : public Component {
public:
    static constexpr const char* kPlayerTag = "PlayerDragCar";
    static constexpr const char* kEnemyTag = "EnemyDragCar";

    Ref<DragRaceController> dragRaceControllerReference;
    bool enemyWon = false;

    void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace Game
