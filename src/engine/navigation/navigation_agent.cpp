/*
 * Moves the object by asking the navigation mesh where a step ends and placing it there. The
 * steady velocity is applied first; the walk to the destination then searches its path from
 * wherever that left the object.
 */
#include "engine/navigation/navigation_agent.hpp"

#include "engine/core/runtime.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

void NavigationAgent::Move(Vec3 offset) {
    const Vec3 from = Object().Position();
    if (const auto end = Service<Navigation>().Mesh().Slide(from, from + offset)) Object().SetPosition(*end);
}

void NavigationAgent::OnFrame() {
    if (velocity != Vec3(0.0f)) Move(velocity * Time::Delta());
    if (destination_ && speed > 0.0f) WalkToDestination(speed * Time::Delta());
}

void NavigationAgent::WalkToDestination(float distance) {
    // Searching afresh is cheap on a mesh of this size, and copes with every push, jump and lifted obstacle.
    const NavigationPath path = Service<Navigation>().Mesh().FindPath(Object().Position(), *destination_);
    if (path.corners.empty()) return ClearDestination();

    Vec3 position = path.corners.front();
    // Spends the distance leg by leg, so one frame can turn a corner: with 1 unit to go and legs
    // of 0.4 and 2, the object ends 0.6 along the second.
    for (const Vec3& corner : path.corners) {
        const float leg = glm::distance(position, corner);
        position = MoveTowards(position, corner, distance);
        distance -= leg;
        if (distance < 0.0f) break;
    }
    Object().SetPosition(position);
    // Nothing left over means the last corner is still ahead. An incomplete path also counts as
    // finished at its end.
    if (distance >= 0.0f) ClearDestination();
}

}  // namespace Engine
