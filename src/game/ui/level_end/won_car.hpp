#pragma once

#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/reveal/car.hpp"
#include "game/core/reveal/level_end_controller.hpp"
#include "game/core/runner/player_controller.hpp"

// What the screens of the level end read of the run that has just finished.
namespace Game {

inline Level& LiveLevel() { return *Hub().levelManager->currentLevelReference; }
inline LevelEndController& Finish() { return *Hub().playerControllerReference->levelEndController; }
inline Car& WonCar() { return *Finish().enabledCar; }
inline float WonWorth() { return Hub().playerControllerReference->totalWorth; }

}  // namespace Game
