#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_component.hpp"
#include "engine/animation/animation_clip.hpp"

namespace Engine {

/// A state machine of clips, steered by triggers and flags. It begins in the first state added, and again
/// whenever its object is shown anew; disabling only the component freezes it. Whatever one state moves
/// and another doesn't goes back to the pose it had when the animator first ran.
class Animator : public AnimatedComponent {
public:
    /// Taken as soon as all the conditions that it names hold; the first one added wins.
    struct Transition {
        std::string from;  ///< Empty for any state.
        std::string to;
        std::string trigger;  ///< Must be set; taking the transition resets it.
        std::string flag;     ///< Must equal `flagValue`.
        bool flagValue = true;
        bool atEnd = false;  ///< The clip must have played through.
        float fade = 0.15f;  ///< Seconds of cross-fade.
    };

    float speed = 1.0f;  ///< Not negative.

    Animator& AddState(std::string name, AnimationClip clip);
    Animator& AddTransition(Transition transition);

    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { triggers_.emplace(name); }
    void ResetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }
    void SetFlag(std::string_view name, bool value);
    bool Flag(std::string_view name) const { return flags_.contains(name); }

    /// Goes to the start of a state, whatever the transitions say. An unknown name is logged.
    void Play(std::string_view state, float fade = 0.0f);
    /// Empty without states.
    std::string_view CurrentState() const;

    void OnEnable() override { SetAnimating(true); }
    void OnDisable() override;

private:
    struct State {
        std::string name;
        AnimationClip clip;
    };
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    /// One property of one object that some state moves.
    struct Channel {
        Ref<SceneObject> object;
        AnimationClip::Property property;
        Pose rest;
        Pose fadingFrom;

        Pose Read() const;
        void Write(const Pose& from, const Pose& to, float blend) const;
    };

    void Advance(float seconds) override;
    bool CanTake(const Transition& transition) const;
    void Enter(std::size_t state, float fade);
    void CollectChannels();
    void ShowPose();

    std::deque<State> states_;  ///< A deque, so that an event may add a state.
    std::vector<Transition> transitions_;
    std::vector<Channel> channels_;
    std::set<std::string, std::less<>> triggers_;
    std::set<std::string, std::less<>> flags_;  ///< Those that are true.
    std::size_t statesCollected_ = 0;
    std::size_t current_ = 0;
    unsigned entries_ = 0;  ///< Counts changes of state; 0 before the first.
    double time_ = 0.0;
    float fade_ = 0.0f;
    bool settled_ = false;  ///< The cross-fade is over.
    bool holding_ = false;  ///< The clip's last pose has been shown.
};

}  // namespace Engine
