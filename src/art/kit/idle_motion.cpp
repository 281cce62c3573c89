#include "art/kit/idle_motion.hpp"

#include <cmath>

#include "engine/tween/ease.hpp"
#include "engine/ui/widget.hpp"

namespace Art::Kit {
namespace {

float Wave(float seconds, float period) { return std::sin(seconds / period * 2 * kPi); }

/// From 0 to 1 during the first `length` seconds of each period, and 1 for the rest of it.
float Burst(float seconds, float length, float period) { return Clamp01(std::fmod(seconds, period) / length); }

}  // namespace

void IdleMotion::OnEnable() {
    shownAt_ = Time::Now(TimeBase::Real);
    OnFrame();
}

void IdleMotion::OnFrame() {
    const auto seconds = static_cast<float>(Time::Now(TimeBase::Real) - shownAt_);
    switch (motion_) {
        case Motion::PopIn:
            Object().SetLocalScale(Lerp(0.7f, 1.0f, Eased(Ease::OutBack, seconds / 0.25f)));
            break;
        case Motion::Pulse:
            Object().SetLocalScale(1.03f + 0.04f * Wave(seconds, 1.1f));
            break;
        case Motion::Spin:
            Object().SetLocalEuler({0, 0, -18 * seconds});
            break;
        case Motion::Wiggle: {
            const float progress = Burst(seconds, 0.6f, 2.2f);
            Object().SetLocalEuler({0, 0, 12 * (1 - progress) * Wave(progress, 1.0f / 3)});
            break;
        }
        case Motion::Bob:
            Shift({0, 8 * Wave(seconds, 0.9f)});
            break;
        case Motion::Swipe:
            Shift({90 * Wave(seconds, 2), 0});
            break;
        case Motion::Sweep: {
            const Widget& widget = *Object().Get<Widget>();
            const float span = widget.ParentWidget()->Width() + widget.Width();
            Shift({(Burst(seconds + 1.5f, 0.7f, 2.8f) - 0.5f) * span, 0});
            break;
        }
    }
}

void IdleMotion::Shift(Vec2 offset) {
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(offset - offset_, 0));
    offset_ = offset;
}

}  // namespace Art::Kit
