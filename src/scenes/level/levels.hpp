#pragma once

#include "game/core/hub/game_manager.hpp"
#include "scenes/level/level_plan.hpp"

namespace Game {
class Level;
}

namespace Scenes {

/// Gives the hub its lists of levels, its economy and the runner's touch input.
void BuildLevels(GameManager& hub);

/// A whole level, as a new object at the top of the scene: road, gates, finish and runner.
SceneObject& BuildLevel(const LevelPlan& plan);

// The pieces of a level.

/// Everything that stands on the road, under one new child of the level's object, which it answers. Fills `gateList`.
SceneObject& BuildRoadPieces(Level& level, const LevelPlan& plan);
/// The finish line, the podium with its gift box, and the sell-or-keep camera. Sets `levelEndController`.
void BuildLevelFinish(Level& level, const LevelPlan& plan);
/// The wheel, the hands and the camera, on the start line, which see past the `pieces` of the road. It comes after the
/// finish.
void BuildRunner(Level& level, const LevelPlan& plan, const SceneObject& pieces);

/// Makes `object` a trigger with that tag, `width` wide and as tall as a gate.
void AddRoadTrigger(SceneObject& object, std::string_view tag, float width);

}  // namespace Scenes
