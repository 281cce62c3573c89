/*
 * Plays one clip at a time and cross-fades between them. Each Advance takes at most one
 * transition, moves the time, shows the pose and raises events last, so callbacks see the objects
 * already posed. Enter notes the present pose of each channel, and ShowPose blends from there to
 * the new clip. Channels are shared by all states, which is how a property that the current clip
 * doesn't move finds its way back to rest.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

Animator& Animator::AddState(std::string name, AnimationClip clip) {
    states_.push_back({std::move(name), std::move(clip)});
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

void Animator::SetFlag(std::string_view name, bool value) {
    // Besides saving work, this ensures that the `find` below succeeds; erasing the end iterator
    // would be undefined.
    if (value == Flag(name)) return;
    if (value) {
        flags_.emplace(name);
    } else {
        flags_.erase(flags_.find(name));
    }
}

void Animator::Play(std::string_view state, float fade) {
    const auto found = std::ranges::find(states_, state, &State::name);
    if (found == states_.end()) return Log::Error("The animator of {} has no state {}", Object().name, state);
    Enter(static_cast<std::size_t>(found - states_.begin()), fade);
}

std::string_view Animator::CurrentState() const {
    return states_.empty() ? std::string_view() : states_[current_].name;
}

void Animator::OnDisable() {
    SetAnimating(false);
    // The object is still active when only the component was disabled, and then state and time are
    // kept. Otherwise it rewinds and drops the triggers, but flags survive.
    if (Object().IsActive()) return;
    triggers_.clear();
    if (entries_ > 0) Enter(0, 0.0f);
}

void Animator::Advance(float seconds) {
    if (states_.empty()) return;
    if (entries_ == 0) Enter(0, 0.0f);
    const auto next = std::ranges::find_if(transitions_, [this](const Transition& each) { return CanTake(each); });
    if (next != transitions_.end()) {
        triggers_.erase(next->trigger);
        Play(next->to, next->fade);
    }

    // After a change of state `from` is 0, so events at the very start of the new clip are raised
    // too.
    const double from = std::exchange(time_, time_ + seconds * std::max(0.0f, speed));
    ShowPose();
    // A callback that calls Play changes `entries_`, which stops the remaining events of the state
    // just left.
    states_[current_].clip.RaiseEvents(from, time_, [this, entry = entries_] { return entries_ == entry; });
}

bool Animator::CanTake(const Transition& transition) const {
    const State& state = states_[current_];
    if (!transition.from.empty() && transition.from != state.name) return false;
    // Time exactly at the end isn't enough: an event there is raised only by the next step, and
    // leaving now would lose it. Time isn't wrapped, so a looping clip counts as ended after one
    // pass.
    if (transition.atEnd && time_ <= state.clip.Duration()) return false;
    if (!transition.flag.empty() && Flag(transition.flag) != transition.flagValue) return false;
    // A trigger is used up when taken, so such a transition may restart its own state.
    if (!transition.trigger.empty()) return triggers_.contains(transition.trigger);
    // A flag goes on holding, and would start its state afresh in every frame.
    return transition.atEnd || transition.to != state.name;
}

void Animator::Enter(std::size_t state, float fade) {
    CollectChannels();
    // Fading from the pose as it stands lets a fade be interrupted by another without a jump.
    for (Channel& channel : channels_) channel.fadingFrom = channel.Read();
    current_ = state;
    ++entries_;
    time_ = 0.0;
    fade_ = fade;
    settled_ = holding_ = false;
}

void Animator::CollectChannels() {
    // Goes on from the last state collected, so states added later are picked up at the next
    // entry, with their rest pose read then.
    for (; statesCollected_ < states_.size(); ++statesCollected_) {
        for (const AnimationClip::Track& track : states_[statesCollected_].clip.Tracks()) {
            const bool known = std::ranges::any_of(channels_, [&](const Channel& channel) {
                return channel.object == track.object && channel.property == track.property;
            });
            if (known || !track.object) continue;
            Channel& channel = channels_.emplace_back(Channel{track.object, track.property});
            channel.rest = channel.Read();
        }
    }
}

void Animator::ShowPose() {
    const AnimationClip& clip = states_[current_].clip;
    if (settled_) {
        if (!holding_) clip.Apply(time_);
    } else {
        // The order matters: reset to rest, let the clip overwrite what it moves, then read that
        // back as the target of the blend.
        for (const Channel& channel : channels_) channel.Write(channel.rest, channel.rest, 0.0f);
        clip.Apply(time_);
        // A fade of 0 is settled at once, so the division below never sees it. With a fade of 0.2,
        // time 0.1 blends half and half.
        settled_ = time_ >= fade_;
        const float blend = settled_ ? 1.0f : Eased(Ease::InOutSine, static_cast<float>(time_) / fade_);
        for (const Channel& channel : channels_) channel.Write(channel.fadingFrom, channel.Read(), blend);
    }
    // Once a clip that doesn't loop has shown its end, later frames skip Apply.
    holding_ = !clip.Loops() && time_ >= clip.Duration();
}

Animator::Pose Animator::Channel::Read() const {
    return object ? Pose{object->LocalPosition(), object->LocalRotation(), object->LocalScale()} : rest;
}

void Animator::Channel::Write(const Pose& from, const Pose& to, float blend) const {
    if (!object) return;
    using enum AnimationClip::Property;
    if (property == Position) object->SetLocalPosition(glm::mix(from.position, to.position, blend));
    // Takes the shorter way round, so whole turns in a clip's Euler angles don't unwind during a
    // fade.
    if (property == Rotation) object->SetLocalRotation(glm::slerp(from.rotation, to.rotation, blend));
    if (property == Scale) object->SetLocalScale(glm::mix(from.scale, to.scale, blend));
}

}  // namespace Engine
