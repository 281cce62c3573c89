#pragma once

#include <memory>

#include "engine/animation/animated_component.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/core/signal.hpp"

namespace Engine {

/// Plays one clip at a time, on demand, and leaves the objects as it ends. Being disabled or hidden stops it.
class TimelinePlayer : public AnimatedComponent {
public:
    /// Shows the first moment at once, in place of whatever was playing. Does nothing while disabled or hidden.
    void Play(AnimationClip clip);
    void Stop();
    bool IsPlaying() const { return clip_ != nullptr; }

    /// A clip has played to its end.
    Signal<> finished;

    void OnDisable() override { Stop(); }

private:
    void Advance(float seconds) override;

    std::shared_ptr<const AnimationClip> clip_;
    double time_ = 0.0;
};

}  // namespace Engine
