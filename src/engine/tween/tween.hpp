#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/curve.hpp"
#include "engine/async/routine.hpp"
#include "engine/core/owner.hpp"
#include "engine/tween/ease.hpp"

namespace Engine {

class TweenState;

/// What a looping tween does at the end of a pass.
enum class LoopMode {
    Restart,       ///< Jumps back to the start.
    BackAndForth,  ///< Plays every second pass backwards.
    Incremental,   ///< Goes on by the same amount from where the last pass ended.
};

inline constexpr int kForever = -1;

/// A checked handle to a motion over time, made by the functions of `Tweens`. Dropping the handle does
/// not stop the tween, and every operation on an empty or ended one does nothing.
///
/// A tween plays from the next tween stage, in scaled time, with `Ease::OutQuad`. It reads its start value
/// once, when it first advances. It ends when it completes, when it is killed, or with its owner.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    // Settings, to be chained right after the tween is made.
    Tween WithEase(Ease ease) const;
    /// The curve maps 0..1 of the duration to progress.
    Tween WithEase(Curve curve) const;
    /// Waits before the first pass only.
    Tween WithDelay(float seconds) const;
    /// A name for `Tweens::KillId`; many tweens may bear the same one.
    Tween WithId(std::string id) const;
    /// `passes` in all, or `kForever`.
    Tween Looping(int passes, LoopMode mode = LoopMode::Restart) const;
    /// The end value is an amount to add to the start value.
    Tween Relative() const;
    /// Ignores the time scale.
    Tween Unscaled() const { return WithTimeBase(TimeBase::Unscaled); }
    /// Only a tween in `TimeBase::Real` runs while an overlay covers the game.
    Tween WithTimeBase(TimeBase base) const;
    /// Lives on after completing, so that it can be restarted.
    Tween Reusable() const;
    /// Passed over by `Tweens::PauseAll`, `CompleteAll` and `KillAll`: for motions, such as a panel's
    /// fade, that must never be left half way.
    Tween Protected() const;

    /// The callback is dropped if `listener` has ended by then; the motion itself goes on.
    Tween OnStart(const Owner& listener, Callback callback) const;
    Tween OnUpdate(const Owner& listener, Callback callback) const;
    Tween OnComplete(const Owner& listener, Callback callback) const;

    Tween Pause() const;
    void Play() const;
    /// Back to the start value, paused.
    void Rewind() const;
    /// Back to the start value, playing.
    void Restart() const;
    /// Jumps to the end and runs the callbacks on the way. An endless tween has no end and is left as it is.
    void Complete() const;
    /// Ends the tween where it stands, without callbacks.
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;
    /// True only for a reusable tween resting at its end: any other is no longer alive by then.
    bool IsComplete() const;

    /// Lets a routine `co_await` the tween until it has completed or ended.
    operator Wait() const;

private:
    friend class TweenSequence;

    /// Null once the tween has ended.
    std::shared_ptr<TweenState> Lock() const;
    template <class Action>
    Tween With(Action action) const;

    std::weak_ptr<TweenState> state_;
};

/// Tweens and callbacks laid out on one time line and played as one tween, linear unless given an ease.
/// A tween that is added is played by the sequence from then on; an endless one plays a single pass.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// After everything added so far.
    TweenSequence Append(const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Callback callback) const;
    /// Together with the tween or interval appended last.
    TweenSequence Join(const Tween& tween) const;
    /// At `seconds` from the start of the sequence.
    TweenSequence Insert(float seconds, const Tween& tween) const;
    TweenSequence InsertCallback(float seconds, Callback callback) const;

private:
    template <class Action>
    TweenSequence WithSequence(Action action) const;
};

}  // namespace Engine
