#pragma once

#include <memory>

#include "engine/core/signal.hpp"
#include "sdk/services/utility/animation.hpp"

namespace Tavrin {

/// Plays one animation forwards or backwards. A play goes on while the object is hidden, so an animation may show and
/// hide it.
class AnimationManager : public Engine::Component, public IAnimation {
public:
    Engine::Signal<> OnAnimationStart;
    Engine::Signal<> OnAnimationEnd;
    Engine::Signal<> OnBackwardAnimationStart;
    Engine::Signal<> OnBackwardAnimationEnd;
    /// A `BasicAnimation` when none is set.
    std::shared_ptr<IAnimation> animationType;
    /// A `BasicAnimationController` when none is set.
    std::shared_ptr<IAnimationController> animationController;
    /// Plays at the first frame, away from the end that `startNormalisedTime` is at; between the ends, not at all.
    bool playAtStart = false;
    float startNormalisedTime = 0;

    ~AnimationManager() override { play_.Stop(); }

    void Play() { Play(nullptr, false); }
    void PlayBackwards() { Play(nullptr, true); }
    /// Ends the play under way, without its end events.
    virtual void Play(std::function<void()> onComplete, bool backwards);
    virtual void Stop();
    /// Between a play's start and its end.
    bool IsPlaying() const { return playing_; }

    /// Puts the animation at `startNormalisedTime`.
    void Initialize(AnimationManager& manager) override;
    float NormalisedTime() const override { return IsValid() ? animationType->NormalisedTime() : 0; }
    void SetNormalisedTime(float time) override;
    float Duration() const override { return IsValid() ? animationType->Duration() : 0; }
    bool IsValid() const override { return animationType && animationType->IsValid(); }

    void OnCreate() override;
    void OnStart() override;

private:
    void Prepare();
    Engine::Routine PlayRoutine(std::function<void()> onComplete, bool backwards, int playNumber);

    Engine::RoutineHandle play_;
    int playNumber_ = 0;  ///< Rises with every stop, so that a play can tell that it was ended from its own events.
    bool playing_ = false;
};

}  // namespace Tavrin
