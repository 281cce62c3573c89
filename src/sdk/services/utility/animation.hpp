#pragma once

#include <functional>

#include "engine/scene/scene_object.hpp"

namespace Tavrin {

class AnimationManager;

/// Something an `AnimationManager` can move between its start, at normalised time 0, and its end, at 1.
class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual void Initialize(AnimationManager& manager) = 0;
    virtual float NormalisedTime() const = 0;
    virtual void SetNormalisedTime(float time) = 0;
    /// In seconds.
    virtual float Duration() const = 0;
    virtual bool IsValid() const = 0;
};

/// Shows or hides the manager's object at once.
class BasicAnimation : public IAnimation {
public:
    void Initialize(AnimationManager& manager) override;
    float NormalisedTime() const override { return root_->IsActiveSelf() ? 1 : 0; }
    void SetNormalisedTime(float time) override { root_->SetActive(time > 0.5f); }
    float Duration() const override { return 0; }
    bool IsValid() const override { return static_cast<bool>(root_); }

private:
    Engine::Ref<Engine::SceneObject> root_;
};

/// Lets a function pose the manager's object for each normalised time.
class PoseAnimation : public IAnimation {
public:
    using Pose = std::function<void(Engine::SceneObject& root, float time)>;

    PoseAnimation(float duration, Pose pose) : duration_(duration), pose_(std::move(pose)) {}

    void Initialize(AnimationManager& manager) override;
    float NormalisedTime() const override { return time_; }
    void SetNormalisedTime(float time) override;
    float Duration() const override { return duration_; }
    bool IsValid() const override { return static_cast<bool>(root_); }

private:
    float duration_;
    Pose pose_;
    float time_ = 0;
    Engine::Ref<Engine::SceneObject> root_;
};

/// How a play began.
struct AnimationContext {
    float startTime = 0;
    bool playBackwards = false;
    float startNormalizedTime = 0;
    Engine::Ref<Engine::SceneObject> object;
};

/// Advances an animation by one frame.
class IAnimationController {
public:
    virtual ~IAnimationController() = default;
    virtual void Update(IAnimation& animation, const AnimationContext& context) = 0;
};

/// In scaled time.
class BasicAnimationController : public IAnimationController {
public:
    void Update(IAnimation& animation, const AnimationContext& context) override;
};

class UnscaledAnimationController : public IAnimationController {
public:
    void Update(IAnimation& animation, const AnimationContext& context) override;
};

}  // namespace Tavrin
