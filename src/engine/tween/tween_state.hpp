#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.hpp"
#include "engine/tween/tweens.hpp"

namespace Engine {

/// What a `Tween` handle points at: the play head, loops and callbacks that all kinds of tween share.
/// Internal to this folder. Whoever calls into a state holds a strong pointer to it meanwhile, since any
/// callback may kill it.
class TweenState {
public:
    struct Listener {
        Ref<const Owner> owner;
        Tween::Callback callback;
    };

    TweenState(const Owner& owner, float duration, Ease ease);
    virtual ~TweenState() = default;

    Ref<const Owner> owner;
    float duration;  ///< Of one pass, in seconds.
    Ease ease;
    Curve easeCurve;  ///< Replaces `ease` unless empty.
    float delay = 0.0f;
    int passes = 1;
    LoopMode loopMode = LoopMode::Restart;
    std::string id;
    TimeBase timeBase = TimeBase::Scaled;
    bool relative = false;
    bool reusable = false;
    bool isProtected = false;
    bool paused = false;
    bool pausedWithAll = false;
    bool inSequence = false;
    std::vector<Listener> onStart, onUpdate, onComplete;

    bool IsAlive() const { return !killed_ && owner; }
    bool IsComplete() const { return complete_; }
    bool IsPlaying() const { return !paused && !complete_; }
    bool IsEndless() const { return passes < 0; }
    /// Delay and all passes; infinite for an endless tween.
    double TotalDuration() const;

    void Advance(float seconds) { Seek(position_ + seconds); }
    /// Moves the play head. `extraPasses` is how often an incremental parent sequence has come round.
    void Seek(double position, int extraPasses = 0);
    /// Shows the start value and forgets which callbacks have run.
    void Rewind();
    void Complete();
    void SetPaused(bool value);
    void Kill() { killed_ = true; }

protected:
    /// Shows the eased `progress` of a pass, with `wholePasses` of an incremental loop added.
    virtual void Show(float progress, int wholePasses) = 0;
    /// Called between two passes that both run forwards.
    virtual void WrapAround(int /*wholePasses*/) {}
    virtual void ShowStart() = 0;

    /// Tells whether a callback has killed or rewound the tween since `epoch` was read.
    bool InterruptedSince(unsigned epoch) const { return epoch != epoch_ || !IsAlive(); }
    unsigned Epoch() const { return epoch_; }

private:
    void ShowAt(double time, bool atEnd, int extraPasses);
    void Notify(const std::vector<Listener>& listeners) const;

    double position_ = 0.0;
    int pass_ = 0;
    unsigned epoch_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
};

/// Drives one value.
class ValueTweenState final : public TweenState {
public:
    ValueTweenState(const Owner& owner, float duration, Tweens::Begin begin);

private:
    void Show(float progress, int wholePasses) override;
    void ShowStart() override;

    Tweens::Begin begin_;
    Tweens::Step step_;
};

/// Plays other tweens, which it owns.
class SequenceState final : public TweenState {
public:
    explicit SequenceState(const Owner& owner) : TweenState(owner, 0.0f, Ease::Linear) {}

    float lastAppendedAt = 0.0f;

    void Insert(float start, std::shared_ptr<TweenState> tween);

private:
    struct Entry {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    void Show(float progress, int wholePasses) override;
    void WrapAround(int wholePasses) override;
    void ShowStart() override;

    std::vector<Entry> entries_;  ///< By start.
    float time_ = -1.0f;          ///< Within the pass, as last shown; negative before that.
};

}  // namespace Engine
