#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/curve.hpp"
#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Game {

enum class TweenLoopTypes { None, Looping, PingPong };

/// One step of a `Tweener`. The curve may overshoot.
struct TweenData {
    Vec3 origin{0};
    Vec3 target{0};
    float duration = 0.3f;  ///< Seconds.
    Curve curve = Curve::Smooth();
    std::function<void()> onTweenStart{};
    std::function<void()> onTweenEnd{};
};

/// A motion that belongs to its object: a list of steps, set up with the scene and played forwards or backwards any
/// number of times. Unlike the engine's tweens it outlasts a level load.
class Tweener : public Component {
public:
    std::vector<TweenData> animations;  ///< At least one.
    TweenLoopTypes loopType = TweenLoopTypes::None;
    float delay = 0;  ///< Seconds before a forward play moves.
    bool playOnEnable = false;
    bool unscaled = false;

    bool IsPlaying() const { return playing_; }
    Vec3 Value() const { return value_; }

    void Play() { Play({}, false, loopType); }
    void Play(std::function<void()> onTweenEnd, TweenLoopTypes loop) { Play(std::move(onTweenEnd), false, loop); }
    void PlayReversed() { Play({}, true, loopType); }
    void PlayReversed(std::function<void()> onTweenEnd, TweenLoopTypes loop) {
        Play(std::move(onTweenEnd), true, loop);
    }
    /// `onTweenEnd` is called once, and never by a loop.
    void Play(std::function<void()> onTweenEnd, bool reversed, TweenLoopTypes loop);
    /// Turns a running play round, or starts a reversed one.
    void Reverse();
    void Pause() { playing_ = false; }
    /// Also goes back to the start.
    void Stop();
    void ResetToStart();
    void ResetToEnd();
    /// Of the first step.
    void SetValues(Vec3 origin, Vec3 target);

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

protected:
    virtual void Apply(Vec3 value) = 0;

private:
    int LastIndex() const { return static_cast<int>(animations.size()) - 1; }
    void ApplyStep(int index, float progress);
    void FinishStep();

    std::function<void()> onTweenEnd_;
    std::optional<int> startedIndex_;  ///< The step whose start was last announced.
    Vec3 value_{0};
    int animationIndex_ = 0;
    float animationTime_ = 0;
    float currentDelay_ = 0;
    bool playing_ = false;
    bool reversed_ = false;
    bool isPingPongReversed_ = false;
};

/// Moves a widget's anchored position, or else the object.
class PositionTweener : public Tweener {
public:
    enum class Space { Local, Global };
    Space space = Space::Local;

protected:
    void Apply(Vec3 value) override;
};

class ScaleTweener : public Tweener {
protected:
    void Apply(Vec3 value) override;
};

/// In local Euler degrees.
class RotationTweener : public Tweener {
protected:
    void Apply(Vec3 value) override;
};

}  // namespace Game
