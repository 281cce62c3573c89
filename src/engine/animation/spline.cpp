/*
 * Turns a distance along a path into a pose in the world, and moves a follower by that distance
 * each frame. OnFrame works out the target, PassTriggers halts at each trigger on the way to run
 * its callback, and Place moves the object. When a callback changes the follower's course, the
 * rest of that frame's move is dropped.
 */
#include "engine/animation/spline.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

Spline::Pose Spline::PoseAt(float distance, Vec2 offset) const {
    const SplinePath::Sample sample = path.At(distance);
    const Quat heading = LookRotation(sample.direction);
    return {Object().ToWorld(sample.position + heading * Vec3(offset, 0.0f)), Object().Rotation() * heading};
}

void Spline::AddTrigger(float distance, const Owner& listener, std::function<void()> callback) {
    // Goes after the triggers at an equal distance, so those fire in the order they were added.
    triggers_.insert(std::ranges::upper_bound(triggers_, distance, {}, &Trigger::distance),
                     {distance, listener, std::move(callback)});
}

void SplineFollower::Place() {
    if (!spline) return;
    const Spline::Pose pose = spline->PoseAt(distance, offset);
    Object().SetPosition(pose.position);
    if (turnsWithPath) Object().SetRotation(pose.rotation);
}

void SplineFollower::OnFrame() {
    if (!spline) return;
    const float length = spline->Length();
    const float from = distance;
    const float target = std::clamp(from + speed * Time::Delta(), 0.0f, length);
    if (raisesTriggers && target > from && !PassTriggers(target)) return;
    distance = target;
    Place();
    // Only the frame that arrives emits; a follower already resting at the end stays quiet.
    if (from < length && target == length) reachedEnd.Emit();
}

bool SplineFollower::PassTriggers(float target) {
    // A copy, since a callback may add triggers or change the spline.
    std::vector<Spline::Trigger> due;
    for (const Spline::Trigger& trigger : spline->triggers_) {
        const float place = std::clamp(trigger.distance, 0.0f, spline->Length());
        // A trigger exactly at the current distance was passed on arrival, so a move from 2 to 5
        // raises one at 5 but not one at 2. The start has no arrival, hence the exception for 0.
        const bool ahead = place > distance || distance == 0.0f;
        if (ahead && place <= target) due.push_back({place, trigger.listener, trigger.callback});
    }
    for (const auto& [place, listener, callback] : due) {
        // Just past the very start, so that a trigger there which stops the follower doesn't fire again.
        const float reached = distance = std::max(place, std::numeric_limits<float>::min());
        Place();
        if (listener) Log::Guard(callback);
        // The callback may have stopped, reversed or moved the follower, and going on would
        // overwrite that.
        if (!IsRunning() || speed <= 0.0f || distance != reached) return false;
    }
    return true;
}

}  // namespace Engine
