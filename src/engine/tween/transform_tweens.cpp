/*
 * Builds the tweens that move, turn, scale, punch and shake a scene object. Each one hands
 * `CustomOn` a begin function, which returns the step that writes to the object for a given
 * progress. Plain motions read their start value in the begin function, not when the tween is
 * made, so that they set out from wherever the object is by then. Punches and shakes instead lay
 * an offset over the object's current value and take their last offset out again at the next step,
 * which lets them run on top of other motions.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/tween/tweens.hpp"

// The steps hold the object by plain reference: it owns the tween, so no step runs after its end.
namespace Engine::Tweens {
namespace {

/// One of an object's three-number properties.
struct Property {
    // Getter and setter must speak of the same space, because steps write back values derived from
    // what they read.
    Vec3 (SceneObject::*get)() const;
    SceneObject& (SceneObject::*set)(Vec3);

    Vec3 Get(const SceneObject& object) const { return (object.*get)(); }
    void Set(SceneObject& object, Vec3 value) const { (object.*set)(value); }
};

constexpr Property kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property kEuler{&SceneObject::Euler, &SceneObject::SetEuler};
constexpr Property kLocalEuler{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};
constexpr Property kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

// Writes all three numbers at each step, so a change made to the property by anyone else in the
// meantime is overwritten.
Tween Drive(SceneObject& object, Property property, Vec3 to, float duration) {
    return CustomOn(object, duration, [=, &object](bool relative) -> Step {
        const Vec3 from = property.Get(object);
        const Vec3 end = relative ? from + to : to;
        return [=, &object](float progress) { property.Set(object, Between(from, end, progress)); };
    });
}

Tween DriveAxis(SceneObject& object, Property property, Axis axis, float to, float duration) {
    const int index = static_cast<int>(axis);
    return CustomOn(object, duration, [=, &object](bool relative) -> Step {
        const float from = property.Get(object)[index];
        const float end = relative ? from + to : to;
        return [=, &object](float progress) {
            // Read afresh at each step, so that the other two axes keep what other tweens did to
            // them; a `Move` along X and one along Y can run together.
            Vec3 value = property.Get(object);
            value[index] = Between(from, end, progress);
            property.Set(object, value);
        };
    });
}

Tween Turn(SceneObject& object, Property property, Vec3 to, float duration) {
    return CustomOn(object, duration, [=, &object](bool relative) -> Step {
        const Vec3 from = property.Get(object);
        // A relative turn is taken as given, so 360 makes a full round; an absolute one goes by
        // the angle between start and target on each axis.
        const Vec3 turn =
            relative ? to : Vec3(AngleBetween(from.x, to.x), AngleBetween(from.y, to.y), AngleBetween(from.z, to.z));
        return [=, &object](float progress) { property.Set(object, from + turn * progress); };
    });
}

/// An offset from rest at each moment; zero at both ends.
using Wobble = std::function<Vec3(float progress)>;

// `vibrato` counts swings per second: 10 over 0.5 s makes 5. With fewer than two, `Shake` would
// have no stop away from rest, and zero would make `Punch` divide by zero.
int SwingCount(int vibrato, float duration) { return std::max(2, ToInt(static_cast<float>(vibrato) * duration)); }

// Each half wave of the sine is one swing, and the whole number of them brings it back to zero at
// the end. With 10 swings the first peaks at progress 0.05, where the fade is 0.95 / 0.95 = 1.
Wobble Punch(Vec3 strength, float duration, int vibrato, float elasticity) {
    const auto swings = static_cast<float>(SwingCount(vibrato, duration));
    return [=](float progress) {
        const float swing = std::sin(progress * swings * kPi);
        const float fade = (1.0f - progress) / (1.0f - 0.5f / swings);  // 1 at the top of the first swing
        // `elasticity` scales only the swings against `strength`: at 0 there is no backward swing,
        // at 1 it is as strong as the fade allows.
        return strength * fade * (swing < 0.0f ? swing * Clamp01(elasticity) : swing);
    };
}

// The path is drawn up once, when the tween is made, and the step only reads it. The first and
// last stops stay zero, so the shake starts and ends at rest.
Wobble Shake(float strength, float duration, int vibrato, float randomness) {
    const int jolts = SwingCount(vibrato, duration);
    RandomSource random(Random::Source().NextBits());
    std::vector<Vec3> stops(jolts + 1, Vec3(0.0f));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < jolts; ++i) {
        // Half a turn, give or take `randomness` degrees, throws each jolt roughly opposite to the
        // one before.
        angle += 180.0f + random.Range(-randomness, randomness);
        // With 5 jolts the four stops away from rest have strengths 1, 0.8, 0.6 and 0.4.
        const float fade = 1.0f - static_cast<float>(i - 1) / static_cast<float>(jolts);
        stops[i] = AroundAxis(kForward, angle) * kRight * strength * fade;
    }
    return [stops, jolts](float progress) {
        const float place = Clamp01(progress) * static_cast<float>(jolts);
        // At progress 1 `place` equals `jolts`; holding the index one below keeps `index + 1`
        // inside the vector and lands on the last stop.
        const int index = std::min(ToInt(place), jolts - 1);
        return Between(stops[index], stops[index + 1], place - static_cast<float>(index));
    };
}

Tween AddWobble(SceneObject& object, Property property, float duration, Wobble wobble) {
    const auto begin = [=, &object](bool) -> Step {
        // Not const, because the step's copy would then be const too and could not follow the
        // moves of others.
        Vec3 rest = property.Get(object);
        return [=, &object, shown = rest](float progress) mutable {
            // With rest at 10 and 12 shown, a move by someone else to 15 raises rest to 13; an
            // offset of 1 then shows 14.
            rest += property.Get(object) - shown;  // what others have done since the last step
            shown = rest + wobble(progress);
            property.Set(object, shown);
        };
    };
    // The wobble has its own timing and fade, which the default ease would distort.
    return CustomOn(object, duration, begin).WithEase(Ease::Linear);
}

}  // namespace

// The time base is chosen from what the object is at this moment; a later change does not reach
// the tween.
Tween CustomOn(SceneObject& object, float duration, Begin begin) {
    return Custom(object, duration, std::move(begin))
        .WithTimeBase(object.IsOverlay() ? TimeBase::Real : TimeBase::Scaled);
}

Tween Move(SceneObject& object, Vec3 worldPosition, float duration) {
    return Drive(object, kPosition, worldPosition, duration);
}

Tween MoveLocal(SceneObject& object, Vec3 localPosition, float duration) {
    return Drive(object, kLocalPosition, localPosition, duration);
}

Tween Move(SceneObject& object, Axis axis, float worldCoordinate, float duration) {
    return DriveAxis(object, kPosition, axis, worldCoordinate, duration);
}

Tween MoveLocal(SceneObject& object, Axis axis, float localCoordinate, float duration) {
    return DriveAxis(object, kLocalPosition, axis, localCoordinate, duration);
}

Tween Jump(SceneObject& object, Vec3 worldPosition, float height, float duration) {
    const auto begin = [=, &object](bool relative) -> Step {
        const Vec3 from = object.Position();
        const Vec3 end = relative ? from + worldPosition : worldPosition;
        return [=, &object](float progress) {
            // A parabola that is zero at both ends and reaches `height` half way; at progress 0.25
            // it stands at three quarters of it.
            const float rise = 4.0f * height * progress * (1.0f - progress);
            object.SetPosition(Between(from, end, progress) + kUp * rise);
        };
    };
    return CustomOn(object, duration, begin).WithEase(Ease::Linear);
}

Tween Rotate(SceneObject& object, Vec3 worldAngles, float duration) {
    return Turn(object, kEuler, worldAngles, duration);
}

Tween RotateLocal(SceneObject& object, Vec3 localAngles, float duration) {
    return Turn(object, kLocalEuler, localAngles, duration);
}

Tween Scale(SceneObject& object, Vec3 scale, float duration) { return Drive(object, kScale, scale, duration); }
Tween Scale(SceneObject& object, float scale, float duration) { return Scale(object, Vec3(scale), duration); }

Tween PunchPosition(SceneObject& object, Vec3 strength, float duration, int vibrato, float elasticity) {
    return AddWobble(object, kLocalPosition, duration, Punch(strength, duration, vibrato, elasticity));
}

Tween PunchScale(SceneObject& object, Vec3 strength, float duration, int vibrato, float elasticity) {
    return AddWobble(object, kScale, duration, Punch(strength, duration, vibrato, elasticity));
}

Tween PunchRotation(SceneObject& object, Vec3 strength, float duration, int vibrato, float elasticity) {
    // Euler angles don't read back as they were set, so the swing is laid over the rotation itself.
    const Step step = [&object, wobble = Punch(strength, duration, vibrato, elasticity),
                       shown = kNoRotation](float progress) mutable {
        // The last step set `shown * rest`, so its inverse on the left gives back the rest,
        // including turns made by others. This has to come before `shown` is replaced.
        const Quat rest = glm::inverse(shown) * object.LocalRotation();
        shown = FromEuler(wobble(progress));
        // Normalizing keeps rounding errors from building up, as each step multiplies the result
        // of the one before.
        object.SetLocalRotation(glm::normalize(shown * rest));
    };
    return CustomOn(object, duration, [step](bool) { return step; }).WithEase(Ease::Linear);
}

Tween ShakePosition(SceneObject& object, float strength, float duration, int vibrato, float randomness) {
    return AddWobble(object, kLocalPosition, duration, Shake(strength, duration, vibrato, randomness));
}

}  // namespace Engine::Tweens
