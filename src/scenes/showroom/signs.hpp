#pragma once

#include <string>

#include "art/kit/kit.hpp"
#include "scenes/showroom/places.hpp"

namespace Game {
class FillArea;
class RewardedArea;
}  // namespace Game

// The pads on the floor and the signs over them.
namespace Scenes {

/// Where a place's pad lies: towards the aisle and the door, yet clear of a walk down the aisle.
Vec3 PadPosition(const Place& place);

/// Gives the area's object a trigger, and draws a pad around it under `parent`. Returns the pad's face, 100 across.
Widget& AddPad(SceneObject& parent, FillArea& area, Tone tone, float width = 2.6f);
/// The same, with the video and ticket icons on it.
void AddRewardedPad(SceneObject& parent, RewardedArea& area);

/// A canvas 200 by 160 that leans back to face the walker's camera.
Canvas& AddSign(SceneObject& parent, Vec3 position);
/// A large icon over a caption. Returns the caption.
Label& AddIconSign(SceneObject& parent, Vec3 position, Icon icon, Tone tone);

/// Keeps the walker out of a round place.
void AddRoundObstacle(SceneObject& object, float radius);

}  // namespace Scenes
