/*
 * Holds keyframes and timed callbacks and evaluates them for whatever time the caller gives. The
 * clip has no play head of its own: Apply only poses, RaiseEvents only calls back, and the caller
 * must pass adjoining time spans to the latter.
 */
#include "engine/animation/animation_clip.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {
namespace {

// Needs at least one key, which AddTrack and Value ensure by dropping empty lists.
template <class T>
T Sample(const Keyframes<T>& keys, float time) {
    // The first key later than `time`. Of two keys at the same time the second becomes `previous`,
    // which makes a jump and never an interval of zero length.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe<T>& previous = *(next - 1);
    return Lerp(previous.value, next->value, Eased(next->ease, InverseLerp(previous.time, next->time, time)));
}

}  // namespace

AnimationClip& AnimationClip::Position(SceneObject& object, Keyframes<Vec3> keys) {
    return AddTrack(object, Property::Position, std::move(keys));
}

AnimationClip& AnimationClip::Rotation(SceneObject& object, Keyframes<Vec3> keys) {
    return AddTrack(object, Property::Rotation, std::move(keys));
}

AnimationClip& AnimationClip::Scale(SceneObject& object, Keyframes<Vec3> keys) {
    return AddTrack(object, Property::Scale, std::move(keys));
}

AnimationClip& AnimationClip::AddTrack(SceneObject& object, Property property, Keyframes<Vec3> keys) {
    if (!keys.empty()) tracks_.push_back({object, property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Value(const Owner& owner, std::function<void(float)> set, Keyframes<float> keys) {
    if (!keys.empty()) values_.push_back({owner, std::move(set), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, const Owner& listener, std::function<void()> callback) {
    time = std::max(0.0f, std::min(time, duration_));
    // Inserting after equal times keeps such events in the order they were added.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedCall::time),
                   {time, listener, std::move(callback)});
    return *this;
}

void AnimationClip::Apply(double time) const {
    // A loop of 2 seconds shows second 1 at time 5 and its start at time 4. The constructor allows
    // looping only for a positive duration, so there is no division by zero.
    const auto inClip = static_cast<float>(loops_ ? std::fmod(time, duration_) : std::min<double>(time, duration_));
    for (const auto& [object, property, keys] : tracks_) {
        if (!object) continue;
        const Vec3 value = Sample(keys, inClip);
        if (property == Property::Position) object->SetLocalPosition(value);
        if (property == Property::Rotation) object->SetLocalEuler(value);
        if (property == Property::Scale) object->SetLocalScale(value);
    }
    for (const auto& [owner, set, keys] : values_) {
        if (owner) set(Sample(keys, inClip));
    }
}

void AnimationClip::RaiseEvents(double from, double to, const std::function<bool()>& goOn) const {
    if (events_.empty()) return;
    // From one pass back, since an event at the very end of a pass falls due in the next.
    const int firstPass = loops_ ? std::max(0, FloorToInt(from / duration_) - 1) : 0;
    // In a loop of 2 seconds with an event at 2, the frame from 4 to 4.1 starts at pass 1, where
    // the event is due at 1 * 2 + 2 = 4.
    const int lastPass = loops_ ? FloorToInt(to / duration_) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const auto& [time, listener, callback] : events_) {
            const double due = pass * static_cast<double>(duration_) + time;
            // `goOn` is asked again before each call, since the callback before may have changed
            // its answer.
            if (due >= from && due < to && listener && goOn()) Log::Guard(callback);
        }
    }
}

}  // namespace Engine
