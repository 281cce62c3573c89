/*
 * Plays a list of steps, advancing once per late frame. `OnLateFrame` adds up the time and
 * evaluates the step's curve, `ApplyStep` blends origin and target, and the subclass's `Apply`
 * puts the value on the object. `FinishStep` moves to the next step and, past either end of the
 * list, stops, restarts or turns round. Even a reset applies a step, so an empty list throws.
 */
#include "game/meta/runtime/tweener.hpp"

#include <utility>

#include "engine/core/time.hpp"
#include "engine/ui/widget.hpp"

namespace Game {

void Tweener::Play(std::function<void()> onTweenEnd, bool reversed, TweenLoopTypes loop) {
    // Comes before the assignments below, because the resets clear the callback or the playing
    // flag.
    reversed ? ResetToEnd() : ResetToStart();
    reversed_ = reversed;
    loopType = loop;
    if (reversed) animationIndex_ = LastIndex();
    onTweenEnd_ = std::move(onTweenEnd);
    playing_ = true;
}

void Tweener::Reverse() {
    if (!playing_) return PlayReversed();
    reversed_ = !reversed_;
}

void Tweener::Stop() {
    ResetToStart();
    playing_ = reversed_ = false;
}

void Tweener::ResetToStart() {
    animationTime_ = currentDelay_ = 0;
    animationIndex_ = 0;
    onTweenEnd_ = nullptr;
    startedIndex_.reset();
    ApplyStep(0, 0);
}

void Tweener::ResetToEnd() {
    startedIndex_.reset();
    ApplyStep(LastIndex(), 1);
    playing_ = false;
}

void Tweener::SetValues(Vec3 origin, Vec3 target) {
    animations.at(0).origin = origin;
    animations.at(0).target = target;
}

void Tweener::OnEnable() {
    if (!playOnEnable) return;
    Stop();
    Play();
}

void Tweener::OnDisable() {
    if (playing_) Stop();
}

void Tweener::OnLateFrame() {
    if (!playing_) return;
    const TweenData& step = animations.at(animationIndex_);
    // An empty `startedIndex_` differs from every index, so after a reset even the same step is
    // announced again. This happens before the delay has run.
    if (std::exchange(startedIndex_, animationIndex_) != animationIndex_ && step.onTweenStart) step.onTweenStart();

    const float seconds = Time::Delta(unscaled ? TimeBase::Unscaled : TimeBase::Scaled);
    // A delay of 0.1 with frames of 0.04 waits three frames (0.04, 0.08, 0.12) and moves on the
    // fourth.
    if (currentDelay_ < delay) {
        currentDelay_ += seconds;
        return;
    }
    animationTime_ += seconds;
    // A duration of 0 is over at once, so the division below is never reached with it.
    const bool over = animationTime_ >= step.duration;
    const float progress = step.curve.Evaluate(over ? 1 : animationTime_ / step.duration);
    // Backwards, a curve value of 1.1 would give -0.1 and is held at 0; forwards, an overshoot
    // passes the target.
    ApplyStep(animationIndex_, reversed_ ? std::max(0.0f, 1 - progress) : progress);
    if (over) FinishStep();
}

void Tweener::FinishStep() {
    if (const auto& onStepEnd = animations[animationIndex_].onTweenEnd) onStepEnd();
    // The step's callback may have stopped or paused the play.
    if (!playing_) return;
    animationIndex_ += reversed_ ? -1 : 1;
    animationTime_ = 0;
    if (animationIndex_ >= 0 && animationIndex_ <= LastIndex()) return;

    switch (loopType) {
        case TweenLoopTypes::None:
            playing_ = false;
            break;
        case TweenLoopTypes::Looping:
            ResetToStart();
            break;
        case TweenLoopTypes::PingPong:
            Play({}, isPingPongReversed_ = !isPingPongReversed_, loopType);
            break;
    }
    // Emptied before the call, so that the callback can start a new play with a callback of its
    // own. In a loop it is already empty here.
    if (const auto onEnd = std::exchange(onTweenEnd_, nullptr)) onEnd();
}

void Tweener::ApplyStep(int index, float progress) {
    const TweenData& step = animations.at(index);
    value_ = step.origin + (step.target - step.origin) * progress;
    Apply(value_);
}

void PositionTweener::Apply(Vec3 value) {
    if (Widget* widget = Object().Get<Widget>()) return widget->SetAnchoredPosition(value);
    space == Space::Global ? Object().SetPosition(value) : Object().SetLocalPosition(value);
}

void ScaleTweener::Apply(Vec3 value) { Object().SetLocalScale(value); }

void RotationTweener::Apply(Vec3 value) { Object().SetLocalEuler(value); }

}  // namespace Game
