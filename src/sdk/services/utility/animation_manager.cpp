#include "sdk/services/utility/animation_manager.hpp"

#include "sdk/services/utility/routine.hpp"

namespace Tavrin {

void AnimationManager::Play(std::function<void()> onComplete, bool backwards) {
    Prepare();
    Stop();
    const int playNumber = playNumber_;
    const Engine::RoutineHandle play = RoutineRunner::Start(PlayRoutine(std::move(onComplete), backwards, playNumber));
    if (playNumber == playNumber_) play_ = play;
}

void AnimationManager::Stop() {
    playing_ = false;
    ++playNumber_;
    play_.Stop();
}

void AnimationManager::Initialize(AnimationManager&) {
    Prepare();
    SetNormalisedTime(startNormalisedTime);
}

void AnimationManager::SetNormalisedTime(float time) {
    if (IsValid()) animationType->SetNormalisedTime(time);
}

void AnimationManager::OnCreate() { Initialize(*this); }

void AnimationManager::OnStart() {
    if (!playAtStart) return;
    if (startNormalisedTime <= 0) Play();
    if (startNormalisedTime >= 1) PlayBackwards();
}

void AnimationManager::Prepare() {
    if (!animationType) animationType = std::make_shared<BasicAnimation>();
    if (!animationController) animationController = std::make_shared<BasicAnimationController>();
    animationType->Initialize(*this);
}

Engine::Routine AnimationManager::PlayRoutine(std::function<void()> onComplete, bool backwards, int playNumber) {
    playing_ = true;
    (backwards ? OnBackwardAnimationStart : OnAnimationStart).Emit();
    if (playNumber != playNumber_) co_return;

    const AnimationContext context{static_cast<float>(Engine::Time::Now()), backwards, NormalisedTime(), Object()};
    animationController->Update(*this, context);
    while (IsValid() && (backwards ? NormalisedTime() > 0 : NormalisedTime() < 1)) {
        animationController->Update(*this, context);
        co_await Engine::NextFrame();
    }

    playing_ = false;
    if (onComplete) onComplete();
    (backwards ? OnBackwardAnimationEnd : OnAnimationEnd).Emit();
}

}  // namespace Tavrin
