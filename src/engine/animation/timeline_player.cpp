/*
 * Plays a clip held by a shared pointer, which serves both as the playing flag and as the mark by
 * which Advance notices that an event has stopped or replaced it.
 */
#include "engine/animation/timeline_player.hpp"

#include <utility>

#include "engine/scene/scene_object.hpp"

namespace Engine {

void TimelinePlayer::Play(AnimationClip clip) {
    if (!IsEnabled() || !Object().IsActive()) return;
    // A new allocation for each call, so replaying an equal clip from an event still counts as a
    // change.
    clip_ = std::make_shared<const AnimationClip>(std::move(clip));
    time_ = 0.0;
    SetAnimating(true);
    clip_->Apply(time_);
}

void TimelinePlayer::Stop() {
    clip_.reset();
    SetAnimating(false);
}

void TimelinePlayer::Advance(float seconds) {
    // An event may stop the clip or play another.
    const auto clip = clip_;
    const double from = std::exchange(time_, time_ + seconds);
    clip->Apply(time_);
    clip->RaiseEvents(from, time_, [&] { return clip_ == clip; });
    if (clip_ != clip || clip->Loops() || time_ <= clip->Duration()) return;
    // Stops before emitting, so that a listener can play the next clip without it being cleared
    // here.
    Stop();
    finished.Emit();
}

}  // namespace Engine
