/*
 * Turns a `Motion` into a loop component on a scene object. `AddMotion` picks the loop and its
 * numbers, and each loop here works out its pose from the seconds it is given. Scale and turn are
 * overwritten at each call, while swaying adds to the position.
 */
#include "art/kit/idle_motion.hpp"

#include <cmath>

#include "engine/ui/idle_loops.hpp"

namespace Art::Kit {
namespace {

float Wave(float seconds, float period) { return std::sin(seconds / period * 2 * kPi); }

class PoppingIn : public IdleLoop {
    void Show(float seconds) override {
        Object().SetLocalScale(Lerp(0.7f, 1.0f, Eased(Ease::OutBack, seconds / 0.25f)));
    }
};

class Wiggling : public IdleLoop {
    void Show(float seconds) override {
        // Runs from 0 to 1 in the first 0.6 seconds of each 2.2, then stays at 1, where the swing
        // below is zero and the object rests.
        const float progress = Clamp01(std::fmod(seconds, 2.2f) / 0.6f);
        // Three swings of 0.2 seconds, each weaker than the last. At 0.05 seconds the progress is
        // 0.083 and the turn 12 * 0.917 = 11 degrees.
        Object().SetLocalEuler({0, 0, 12 * (1 - progress) * Wave(progress, 1.0f / 3)});
    }
};

/// Moves to and fro about wherever else its object is put.
class Swaying : public IdleLoop {
public:
    Swaying(Vec2 reach, float period) : reach_(reach), period_(period) {}

private:
    void Show(float seconds) override {
        const Vec2 offset = reach_ * Wave(seconds, period_);
        // Adds only the change since the last call, so a shift made by other code in between is
        // kept. `offset_` must always equal what this loop has added so far.
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(offset - offset_, 0));
        offset_ = offset;
    }

    Vec2 reach_;
    float period_;
    Vec2 offset_{0};
};

}  // namespace

void AddMotion(SceneObject& object, Motion motion) {
    switch (motion) {
        case Motion::PopIn:
            object.Add<PoppingIn>();
            break;
        case Motion::Pulse: {
            auto& pulse = object.Add<Pulsing>();
            pulse.swell = 1.07f;
            pulse.swellSeconds = 0.55f;
            break;
        }
        case Motion::Spin:
            // One full turn takes 360 / 18 = 20 seconds.
            object.Add<Turning>().degreesPerSecond = -18;
            break;
        case Motion::Wiggle:
            object.Add<Wiggling>();
            break;
        case Motion::Bob:
            object.Add<Swaying>(Vec2(0, 8), 0.9f);
            break;
        case Motion::Swipe:
            object.Add<Swaying>(Vec2(90, 0), 2.0f);
            break;
    }
}

}  // namespace Art::Kit
