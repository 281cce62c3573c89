/*
 * Keeps the tweens in one Player service and applies the bulk operations to them. The Player holds
 * the strong pointers, while the handles given out are built from weak ones. Killing only marks a
 * tween; the next Advance drops it after visiting them all, so indices stay valid while callbacks
 * run.
 */
#include "engine/tween/tweens.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/tween/tween_state.hpp"

namespace Engine::Tweens {
namespace {

/// The service that keeps every tween outside a sequence, and advances them in the order of their making.
class Player : public Owner {
public:
    Player() { Runtime::Current().On(Stage::Tweens).Connect(*this, &Player::Advance); }

    std::weak_ptr<TweenState> Add(std::shared_ptr<TweenState> tween) { return tweens_.emplace_back(std::move(tween)); }

    /// Visits the live tweens that exist now. Callbacks may add more meanwhile, but only `Advance` removes any.
    template <class Visit>
    void ForEach(const Visit& visit) {
        // The count is fixed up front, so tweens added by a callback wait for the next visit.
        // Indexing survives the vector growing, and the reference stays good because it is to the
        // tween, not to the vector's element.
        for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
            if (TweenState& tween = *tweens_[i]; IsKept(tween)) visit(tween);
        }
    }

private:
    // A tween put into a sequence is advanced by that sequence and would run twice if kept here.
    static bool IsKept(const TweenState& tween) { return tween.IsAlive() && !tween.inSequence; }

    void Advance() {
        const Runtime& runtime = Runtime::Current();
        ForEach([&](TweenState& tween) {
            // While the runtime is paused, only tweens on real time go on.
            const bool covered = runtime.IsPaused() && tween.timeBase != TimeBase::Real;
            if (!tween.paused && !covered) tween.Advance(Time::Delta(tween.timeBase));
        });
        std::erase_if(tweens_, [](const auto& tween) { return !IsKept(*tween); });
    }

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

/// Does nothing once the runtime has gone, so destructors may call it.
template <class Visit>
void ForEach(const Visit& visit) {
    if (Player* player = FindService<Player>()) player->ForEach(visit);
}

template <class Visit>
void ForEachOwnedBy(const Owner& owner, const Visit& visit) {
    ForEach([&](TweenState& tween) {
        if (tween.owner.Get() == &owner) visit(tween);
    });
}

template <class Visit>
void ForEachUnprotected(const Visit& visit) {
    ForEach([&](TweenState& tween) {
        if (!tween.isProtected) visit(tween);
    });
}

}  // namespace

Tween Custom(const Owner& owner, float duration, Begin begin) {
    return Tween(Service<Player>().Add(std::make_shared<ValueTweenState>(owner, duration, std::move(begin))));
}

TweenSequence Sequence(const Owner& owner) {
    return TweenSequence(Service<Player>().Add(std::make_shared<SequenceState>(owner)));
}

Tween DelayedCall(const Owner& owner, float seconds, Tween::Callback callback) {
    // With no begin function there is nothing to show, so the tween merely counts down to its
    // callback.
    return Custom(owner, seconds, nullptr).Unscaled().OnComplete(owner, std::move(callback));
}

void KillId(std::string_view id) {
    ForEach([&](TweenState& tween) {
        // Tweens without an id have an empty one, so an empty argument must match nothing.
        if (!id.empty() && tween.id == id) tween.Kill();
    });
}

void KillOwnedBy(const Owner& owner) {
    ForEachOwnedBy(owner, [](TweenState& tween) { tween.Kill(); });
}

bool IsAnyPlaying(const Owner& owner) {
    bool playing = false;
    ForEachOwnedBy(owner, [&](TweenState& tween) { playing = playing || tween.IsPlaying(); });
    return playing;
}

void KillAll() {
    ForEachUnprotected([](TweenState& tween) { tween.Kill(); });
}

void PauseAll() {
    ForEachUnprotected([](TweenState& tween) {
        // Marks only what was playing; a tween its owner had already paused stays paused after
        // ResumeAll.
        if (tween.IsPlaying()) tween.paused = tween.pausedWithAll = true;
    });
}

void CompleteAll() {
    ForEachUnprotected([](TweenState& tween) {
        const bool keptForLater = tween.reusable && tween.paused && !tween.pausedWithAll;
        if (!keptForLater) tween.Complete();
    });
}

void ResumeAll() {
    ForEach([](TweenState& tween) {
        // SetPaused also clears the mark, so a second ResumeAll leaves a tween paused since then
        // alone.
        if (tween.pausedWithAll) tween.SetPaused(false);
    });
}

int LiveCount() {
    int count = 0;
    ForEach([&](TweenState&) { ++count; });
    return count;
}

}  // namespace Engine::Tweens
