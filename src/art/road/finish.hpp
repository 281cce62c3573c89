#pragma once

#include <vector>

#include "art/world/landscape.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/label.hpp"

namespace Art {

/// From the finish line to the middle of the podium.
inline constexpr float kPodiumDistance = 18.0f;
inline constexpr float kPodiumRadius = 4.4f;

struct FinishArchModel {
    Ref<SceneObject> root;   ///< On the finish line.
    Ref<SceneObject> arch;   ///< What stands over the line: the posts, the banner and their balloons.
    Ref<WorldLabel> banner;  ///< Reads "FINISH"; under `arch`.
};

/// The chequered line and the arch over it.
FinishArchModel BuildFinishArch(SceneObject& parent);

struct FinishModel : FinishArchModel {
    Ref<SceneObject> stand;  ///< The middle of the podium's top: where the car and its gift box go.
    Ref<SceneObject> exit;   ///< 30 units on, at the end of the lane by which a car leaves.
    /// The things that stand within 44 units of the podium, each a subtree of its own: the arch, and the balloons on
    /// the edge of the square. Only they can come between the car and a camera that circles it at 40 units.
    std::vector<Ref<SceneObject>> props;
};

/// The arch over the line, and beyond it a round square with the podium. It joins a road that ends at its origin.
FinishModel BuildFinish(SceneObject& parent, const Landscape& landscape);

struct GiftBoxModel {
    Ref<SceneObject> root;
    /// "UnboxTrigger" opens it: it shakes, bursts at one second, and its pieces have gone by two.
    Ref<Animator> animator;
};

/// Stands on its origin, long along z, round a car of up to 3.1 wide, 2.5 high and 5.9 long.
GiftBoxModel BuildGiftBox(SceneObject& parent, Color paper = Color::Hex(0xf5385c));

}  // namespace Art
