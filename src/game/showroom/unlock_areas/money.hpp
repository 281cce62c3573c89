#pragma once

#include "engine/scene/scene_object.hpp"
#include "game/prelude.hpp"

namespace Game {

class MoneyUnlockableCollider;

/// One coin on its way from the walker to a money area, in half a second on a curve about the world's origin. It pays
/// when it lands, and then hides itself.
class Money : public Component {
public:
    static constexpr float kValue = 1000;

    Ref<SceneObject> target;
    Ref<MoneyUnlockableCollider> unlockableArea;

    void GoToBuildPosition(MoneyUnlockableCollider& unlockable);

private:
    Routine Fly();
};

}  // namespace Game
