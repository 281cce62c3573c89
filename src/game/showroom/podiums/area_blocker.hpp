#pragma once

#include <string>

#include "engine/navigation/navigation.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Closes the floor beyond it until a level is reached.
class AreaBlocker : public Component {
public:
    int blockageLiftLevel = 0;  ///< A `loopingLevelIndex`.
    Ref<NavigationObstacle> blockageObstacle;
    Ref<SceneObject> blockageVisuals;
    Ref<Label> levelText;

    /// Once lifted, it stays so.
    void CheckLevelForLBlockage();

    void OnStart() override { CheckLevelForLBlockage(); }
};

/// The sign on something that opens at that `loopingLevelIndex`, which the player counts from 1.
std::string UnlockLevelText(int levelIndex);

}  // namespace Game
