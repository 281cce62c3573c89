/*
 * Implements the tween handles, which hold a weak reference and reach the state anew for each
 * operation. Settings and controls go through `With`, which skips an ended tween and returns a
 * handle for chaining. Sequences add a check that the state really is a `SequenceState`, and place
 * their members by two values kept there: the duration so far and the time of the last append.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <utility>

#include "engine/tween/tween_state.hpp"

namespace Engine {

// A state can outlive its tween while someone still holds it, so being reachable is not enough: it
// must also be alive.
std::shared_ptr<TweenState> Tween::Lock() const {
    auto state = state_.lock();
    return state && state->IsAlive() ? state : nullptr;
}

template <class Action>
Tween Tween::With(Action action) const {
    // The action may run a callback that destroys whatever holds this handle.
    const Tween self = *this;
    // The locked pointer keeps the state in existence until the action returns, even if the action
    // ends the tween.
    if (const auto state = Lock()) action(*state);
    return self;
}

Tween Tween::WithEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::WithEase(Curve curve) const {
    return With([&](TweenState& state) { state.easeCurve = std::move(curve); });
}

Tween Tween::WithDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(0.0f, seconds); });
}

Tween Tween::WithId(std::string id) const {
    return With([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::Looping(int passes, LoopMode mode) const {
    return With([&](TweenState& state) {
        // Zero passes count as one; negative values such as `kForever` go through unchanged.
        state.passes = passes == 0 ? 1 : passes;
        state.loopMode = mode;
    });
}

Tween Tween::Relative() const {
    return With([](TweenState& state) { state.relative = true; });
}

Tween Tween::WithTimeBase(TimeBase base) const {
    return With([&](TweenState& state) { state.timeBase = base; });
}

Tween Tween::Reusable() const {
    return With([](TweenState& state) { state.reusable = true; });
}

Tween Tween::Protected() const {
    return With([](TweenState& state) { state.isProtected = true; });
}

// Callbacks add up: a second call appends another and leaves the first in place.
Tween Tween::OnStart(const Owner& listener, Callback callback) const {
    return With([&](TweenState& state) { state.onStart.push_back({&listener, std::move(callback)}); });
}

Tween Tween::OnUpdate(const Owner& listener, Callback callback) const {
    return With([&](TweenState& state) { state.onUpdate.push_back({&listener, std::move(callback)}); });
}

Tween Tween::OnComplete(const Owner& listener, Callback callback) const {
    return With([&](TweenState& state) { state.onComplete.push_back({&listener, std::move(callback)}); });
}

Tween Tween::Pause() const {
    return With([](TweenState& state) { state.SetPaused(true); });
}

void Tween::Play() const {
    With([](TweenState& state) { state.SetPaused(false); });
}

void Tween::Rewind() const {
    Pause().With([](TweenState& state) { state.Rewind(); });
}

void Tween::Restart() const {
    Play();
    With([](TweenState& state) { state.Rewind(); });
}

void Tween::Complete() const {
    With([](TweenState& state) { state.Complete(); });
}

void Tween::Kill() const {
    With([](TweenState& state) { state.Kill(); });
}

bool Tween::IsAlive() const { return Lock() != nullptr; }

bool Tween::IsPlaying() const {
    const auto state = Lock();
    return state && state->IsPlaying();
}

bool Tween::IsComplete() const {
    const auto state = Lock();
    return state && state->IsComplete();
}

Tween::operator Wait() const {
    // The second test is for reusable tweens, which stay alive after completing. An empty handle
    // satisfies the first at once, while a paused tween keeps the routine waiting.
    return WaitUntil([tween = *this] { return !tween.IsAlive() || tween.IsComplete(); });
}

template <class Action>
TweenSequence TweenSequence::WithSequence(Action action) const {
    // The inherited constructor accepts the state of any tween, hence the cast; for an ended tween
    // or a plain one it gives null and nothing happens.
    if (const auto sequence = std::dynamic_pointer_cast<SequenceState>(Lock())) action(*sequence);
    return *this;
}

// The empty interval moves the join point to the current end, and `Join` then places the tween
// there.
TweenSequence TweenSequence::Append(const Tween& tween) const { return AppendInterval(0.0f).Join(tween); }

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    return WithSequence([&](SequenceState& sequence) {
        // Noted before the duration grows, so that a `Join` starts along with the interval: at
        // duration 2, adding 0.5 gives a join point of 2 and a duration of 2.5. Negative intervals
        // count as zero.
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += std::max(0.0f, seconds);
    });
}

TweenSequence TweenSequence::AppendCallback(Callback callback) const {
    return WithSequence([&](SequenceState& sequence) {
        // A `Join` that follows starts together with the callback.
        sequence.lastAppendedAt = sequence.duration;
        InsertCallback(sequence.duration, std::move(callback));
    });
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    return WithSequence([&](SequenceState& sequence) { Insert(sequence.lastAppendedAt, tween); });
}

TweenSequence TweenSequence::Insert(float seconds, const Tween& tween) const {
    return WithSequence([&](SequenceState& sequence) {
        auto member = tween.Lock();
        // Silently passes over an ended tween, one that already belongs to a sequence and the
        // sequence itself.
        if (member && !member->inSequence && member.get() != &sequence) sequence.Insert(seconds, std::move(member));
    });
}

TweenSequence TweenSequence::InsertCallback(float seconds, Callback callback) const {
    return WithSequence([&](SequenceState& sequence) {
        // A callback becomes a member like any other: a delayed call without delay, made for the
        // sequence's own owner.
        Insert(seconds, Tweens::DelayedCall(*sequence.owner, 0.0f, std::move(callback)));
    });
}

}  // namespace Engine
