#pragma once

#include <optional>

#include "engine/scene/component.hpp"

namespace Engine {

/// Moves its object over the navigation mesh, and never off it. It doesn't turn the object. Setting the
/// object's position carries it elsewhere; the next move starts from the walkable point nearest to that.
class NavigationAgent : public Component {
public:
    float speed = 3.5f;   ///< Units a second, towards the destination.
    Vec3 velocity{0.0f};  ///< Units a second; a steady `Move` in every frame.

    /// Walks by `offset` at once, sliding along whatever is in the way.
    void Move(Vec3 offset);

    /// Walks there over the next frames, or as close as it can get.
    void SetDestination(Vec3 destination) { destination_ = destination; }
    void ClearDestination() { destination_.reset(); }
    bool HasDestination() const { return destination_.has_value(); }

    void OnFrame() override;

private:
    void WalkToDestination(float distance);

    std::optional<Vec3> destination_;
};

}  // namespace Engine
