#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/owner.hpp"
#include "engine/tween/ease.hpp"

namespace Engine {

class SceneObject;

template <class T>
struct Keyframe {
    float time = 0.0f;  ///< Seconds from the start of the clip.
    T value{};
    Ease ease = Ease::InOutSine;  ///< Of the way here from the key before.
};

/// In order of time. The first and last values hold outside them.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// Keyframed motion of particular objects, for an `Animator` or a `TimelinePlayer`. Objects that are
/// destroyed meanwhile are passed over.
class AnimationClip {
public:
    enum class Property { Position, Rotation, Scale };

    struct Track {
        Ref<SceneObject> object;
        Property property;
        Keyframes<Vec3> keys;
    };

    AnimationClip() = default;
    static AnimationClip Once(float seconds) { return {seconds, false}; }
    static AnimationClip Looping(float seconds) { return {seconds, true}; }

    // All in the object's local space. Euler angles are taken as written, so 0 to 720 is two turns.
    AnimationClip& Position(SceneObject& object, Keyframes<Vec3> keys);
    AnimationClip& Rotation(SceneObject& object, Keyframes<Vec3> keys);
    AnimationClip& Scale(SceneObject& object, Keyframes<Vec3> keys);
    /// Any other number, such as an opacity. It takes no part in cross-fades.
    AnimationClip& Value(const Owner& owner, std::function<void(float)> set, Keyframes<float> keys);
    /// Calls back each time the play head passes `time`, however long the frame.
    AnimationClip& Event(float time, const Owner& listener, std::function<void()> callback);

    float Duration() const { return duration_; }
    bool Loops() const { return loops_; }
    const std::vector<Track>& Tracks() const { return tracks_; }

    /// Poses the objects as they are `time` seconds after the clip began.
    void Apply(double time) const;
    /// Raises the events from `from` up to but not including `to`, in order, for as long as `goOn` holds.
    void RaiseEvents(double from, double to, const std::function<bool()>& goOn) const;

private:
    struct ValueTrack {
        Ref<const Owner> owner;
        std::function<void(float)> set;
        Keyframes<float> keys;
    };
    struct TimedCall {
        float time;
        Ref<const Owner> listener;
        std::function<void()> callback;
    };

    AnimationClip(float seconds, bool loops) : duration_(seconds), loops_(loops && seconds > 0.0f) {}
    AnimationClip& AddTrack(SceneObject& object, Property property, Keyframes<Vec3> keys);

    float duration_ = 0.0f;
    bool loops_ = false;
    std::vector<Track> tracks_;
    std::vector<ValueTrack> values_;
    std::vector<TimedCall> events_;  ///< By time.
};

}  // namespace Engine
