#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace Engine {
class SceneObject;
}

/// Makes tweens and acts on many at once. Durations are seconds and angles degrees. The first argument
/// owns the tween, which ends with it.
namespace Engine::Tweens {

/// Shows one moment of a motion: 0 is its start and 1 its end. Overshoot and incremental loops go beyond.
using Step = std::function<void(float progress)>;
/// Reads the start value when the tween first advances, and returns the step that drives it.
using Begin = std::function<Step(bool relative)>;

/// The most general tween, on which all others are built.
Tween Custom(const Owner& owner, float duration, Begin begin);

/// The value at `progress` between two others, exact at both ends.
template <class T>
T Between(const T& from, const T& to, float progress) {
    return progress == 1.0f ? to : Lerp(from, to, progress);
}

/// Drives a number, vector or colour from what `get` returns at the start to `to`.
template <class Getter, class T = std::remove_cvref_t<std::invoke_result_t<Getter>>>
Tween To(const Owner& owner, Getter get, std::type_identity_t<std::function<void(T)>> set, std::type_identity_t<T> to,
         float duration) {
    return Custom(owner, duration, [get = std::move(get), set = std::move(set), to](bool relative) -> Step {
        const T from = get();
        const T end = relative ? from + to : to;
        return [set, from, end](float progress) { set(Between(from, end, progress)); };
    });
}

/// Drives a number, vector or colour from `from` to `to`.
template <class T>
Tween Value(const Owner& owner, T from, std::type_identity_t<T> to, float duration,
            std::type_identity_t<std::function<void(T)>> set) {
    return To(
        owner, [from] { return from; }, std::move(set), to, duration);
}

/// An empty sequence to add to.
TweenSequence Sequence(const Owner& owner);

/// Calls back after `seconds` of unscaled time.
Tween DelayedCall(const Owner& owner, float seconds, Tween::Callback callback);

/// A tween of a scene object, which owns it. On an overlay it runs in `TimeBase::Real`.
Tween CustomOn(SceneObject& object, float duration, Begin begin);

enum class Axis { X, Y, Z };

Tween Move(SceneObject& object, Vec3 worldPosition, float duration);
Tween MoveLocal(SceneObject& object, Vec3 localPosition, float duration);
/// One coordinate only; the others stay free.
Tween Move(SceneObject& object, Axis axis, float worldCoordinate, float duration);
Tween MoveLocal(SceneObject& object, Axis axis, float localCoordinate, float duration);
/// Along an arc that rises `height` above the straight line, at an even pace.
Tween Jump(SceneObject& object, Vec3 worldPosition, float height, float duration);

/// Each Euler angle goes the shortest way; made `Relative`, it turns by the whole amount, 360 and beyond.
Tween Rotate(SceneObject& object, Vec3 worldAngles, float duration);
Tween RotateLocal(SceneObject& object, Vec3 localAngles, float duration);

Tween Scale(SceneObject& object, Vec3 scale, float duration);
Tween Scale(SceneObject& object, float scale, float duration);

/// Swings out by `strength` and rings down to rest. `vibrato` is swings a second; `elasticity`, 0 to 1, is
/// how far they cross to the other side. Punches and shakes act on the local pose and add up, so overlapping
/// ones still end at rest.
Tween PunchPosition(SceneObject& object, Vec3 strength, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(SceneObject& object, Vec3 strength, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(SceneObject& object, Vec3 strength, float duration, int vibrato = 10, float elasticity = 1.0f);

/// Jolts across the local x-y plane by up to `strength`, fading out. Each jolt heads back the way the last
/// one came, give or take `randomness` degrees.
Tween ShakePosition(SceneObject& object, float strength, float duration, int vibrato = 10, float randomness = 90.0f);

void KillId(std::string_view id);
void KillOwnedBy(const Owner& owner);
bool IsAnyPlaying(const Owner& owner);

// These pass over protected tweens, and over those that a callback starts meanwhile.
void KillAll();
void PauseAll();
/// Also passes over reusable tweens that their owner keeps paused for later.
void CompleteAll();
/// Plays on what `PauseAll` stopped and is still unfinished, such as the endless loops that `CompleteAll` leaves.
void ResumeAll();

/// Tweens alive now, playing or not. A sequence counts as one.
int LiveCount();

}  // namespace Engine::Tweens
