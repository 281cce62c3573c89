#include "sdk/services/utility/animation.hpp"

#include "sdk/services/utility/animation_manager.hpp"

namespace Tavrin {
namespace {

void Advance(IAnimation& animation, bool backwards, Engine::TimeBase base) {
    const float duration = animation.Duration();
    const float step = duration > 0 ? Engine::Time::Delta(base) / duration : 1;
    animation.SetNormalisedTime(Engine::Clamp01(animation.NormalisedTime() + (backwards ? -step : step)));
}

}  // namespace

void BasicAnimation::Initialize(AnimationManager& manager) { root_ = manager.Object(); }

void PoseAnimation::Initialize(AnimationManager& manager) { root_ = manager.Object(); }

void PoseAnimation::SetNormalisedTime(float time) {
    time_ = time;
    pose_(*root_, time);
}

void BasicAnimationController::Update(IAnimation& animation, const AnimationContext& context) {
    Advance(animation, context.playBackwards, Engine::TimeBase::Scaled);
}

void UnscaledAnimationController::Update(IAnimation& animation, const AnimationContext& context) {
    Advance(animation, context.playBackwards, Engine::TimeBase::Unscaled);
}

}  // namespace Tavrin
