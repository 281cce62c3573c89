/*
 * Turns a play-head position into shown values and callbacks. Advance and Complete both go through
 * Seek, which splits the position into a pass and a fraction in ShowAt and hands them to the
 * virtual Show; a sequence's Show then seeks its entries down the same path. Callbacks run in the
 * middle of this and may kill or rewind the tween, so the code reads epoch_ first and compares it
 * again before going on.
 */
#include "engine/tween/tween_state.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.hpp"

namespace Engine {
namespace {

/// Frame times are floats, so sixty of them fall a hair short of a second.
constexpr double kEndTolerance = 1e-5;

}  // namespace

TweenState::TweenState(const Owner& owner, float duration, Ease ease)
    : owner(&owner), duration(std::max(0.0f, duration)), ease(ease) {}

double TweenState::TotalDuration() const {
    // A delay of 1, a duration of 2 and 3 passes make 7.
    return IsEndless() ? std::numeric_limits<double>::infinity() : delay + static_cast<double>(duration) * passes;
}

// Until the delay is over an unstarted tween shows nothing and calls nobody; once started, seeking
// back into the delay shows the start. A second seek to the end returns early, so onComplete
// doesn't run again.
void TweenState::Seek(double position, int extraPasses) {
    const double total = TotalDuration();
    const bool atEnd = position >= total - kEndTolerance;
    if (!IsAlive() || (atEnd && complete_)) return;
    position_ = atEnd ? total : position;
    if (!started_ && !atEnd && position_ < delay) return;

    const unsigned epoch = epoch_;
    if (!std::exchange(started_, true)) Notify(onStart);
    if (InterruptedSince(epoch)) return;
    complete_ = atEnd;
    ShowAt(std::max(0.0, position_ - delay), atEnd, extraPasses);
    if (InterruptedSince(epoch)) return;
    Notify(onUpdate);
    if (!atEnd || InterruptedSince(epoch)) return;
    Notify(onComplete);
    if (!InterruptedSince(epoch) && !reusable && !inSequence) Kill();
}

void TweenState::ShowAt(double time, bool atEnd, int extraPasses) {
    // These values serve the end, and a duration of 0, by which time can't be divided.
    int pass = std::max(0, passes - 1);
    float fraction = 1.0f;
    if (!atEnd && duration > 0.0f) {
        // Time 5 at a duration of 2 gives 2.5: pass 2, fraction 0.5.
        const double elapsedPasses = time / duration;
        pass = ToInt(elapsedPasses);
        fraction = static_cast<float>(elapsedPasses - pass);
    }
    const auto wholePasses = [&](int index) { return extraPasses + (loopMode == LoopMode::Incremental ? index : 0); };

    const unsigned epoch = epoch_;
    const int previousPass = std::exchange(pass_, pass);
    if (loopMode == LoopMode::BackAndForth) {
        // A frame rarely lands on the turning point, but what stands there must still happen.
        if (pass > previousPass && previousPass % 2 == 0) Show(1.0f, extraPasses);
        if (pass % 2 == 1) fraction = 1.0f - fraction;
    } else if (pass > previousPass) {
        WrapAround(wholePasses(previousPass));
    }
    if (InterruptedSince(epoch)) return;
    Show(easeCurve.IsEmpty() ? Eased(ease, fraction) : easeCurve.Evaluate(fraction), wholePasses(pass));
}

void TweenState::Rewind() {
    // Makes a Seek that is still running further up the stack stop at its next check.
    ++epoch_;
    position_ = 0.0;
    pass_ = 0;
    complete_ = false;
    if (std::exchange(started_, false) && IsAlive()) ShowStart();
}

void TweenState::Complete() {
    if (!IsEndless()) Seek(TotalDuration());
}

void TweenState::SetPaused(bool value) {
    paused = value;
    pausedWithAll = false;
}

void TweenState::Notify(const std::vector<Listener>& listeners) const {
    // By index and by copy: a callback may add listeners.
    for (std::size_t i = 0; i < listeners.size() && IsAlive(); ++i) {
        const Listener listener = listeners[i];
        if (listener.owner && listener.callback) Log::Guard(listener.callback);
    }
}

ValueTweenState::ValueTweenState(const Owner& owner, float duration, Tweens::Begin begin)
    : TweenState(owner, duration, Ease::OutQuad), begin_(std::move(begin)) {}

void ValueTweenState::Show(float progress, int wholePasses) {
    try {
        // begin_ is emptied as it is called, so the start value is read once, however often the
        // tween is rewound.
        if (begin_) step_ = std::exchange(begin_, nullptr)(relative);
        if (step_) step_(progress + static_cast<float>(wholePasses));
    } catch (const std::exception& error) {
        // It would fail again in every frame.
        Kill();
        Log::Exception(error);
    }
}

void ValueTweenState::ShowStart() {
    if (step_) Show(0.0f, 0);
}

void SequenceState::Insert(float start, std::shared_ptr<TweenState> tween) {
    start = std::max(0.0f, start);
    tween->inSequence = true;
    // An endless entry would make the sequence's own duration infinite.
    if (tween->IsEndless()) tween->passes = 1;
    duration = std::max(duration, start + static_cast<float>(tween->TotalDuration()));
    // Among equal starts the later insertion goes last, and so has the last word when playing
    // forwards.
    entries_.insert(std::ranges::upper_bound(entries_, start, {}, &Entry::start), {start, std::move(tween)});
}

void SequenceState::Show(float progress, int wholePasses) {
    const float time = std::clamp(progress, 0.0f, 1.0f) * duration;
    const float previous = std::exchange(time_, time);
    const bool forwards = time >= previous;
    const unsigned epoch = Epoch();

    // Where two entries drive the same value, the one that is nearer the play head must have the last word.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && !InterruptedSince(epoch); ++i) {
        // A copy, because a callback that inserts an entry may move the vector's contents.
        const Entry entry = entries_[forwards ? i : count - 1 - i];
        if (time >= entry.start) {
            const bool passIsOver = progress >= 1.0f;
            // Seeks to the entry's own total when the pass ends, so that float rounding of start
            // plus duration can't leave it short.
            entry.tween->Seek(passIsOver ? entry.tween->TotalDuration() : time - entry.start, wholePasses);
        } else if (previous >= entry.start) {
            entry.tween->Rewind();
        }
    }
}

void SequenceState::WrapAround(int wholePasses) {
    const unsigned epoch = Epoch();
    Show(1.0f, wholePasses);
    // Rewinding lets the entries' callbacks run again in the next pass.
    if (!InterruptedSince(epoch)) ShowStart();
}

void SequenceState::ShowStart() {
    // Lies below every start, which Insert keeps at 0 or more, so no entry counts as reached.
    time_ = -1.0f;
    for (std::size_t i = entries_.size(); i-- > 0;) entries_[i].tween->Rewind();
}

}  // namespace Engine
