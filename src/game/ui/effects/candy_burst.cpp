/*
 * Throws pieces out one by one around a middle point, then sends them shrinking to the end point.
 * BurstOut starts FlyOff when its last piece is out, and MoveAllCandies starts the same flight on
 * demand. Each burst takes a number, so that an older one can't hide the object under a newer one.
 * Hiding it runs ResetElement, which clears whatever is left.
 */
#include "game/ui/effects/candy_burst.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"

namespace Game {
namespace {

constexpr float kSpread = 150;
constexpr float kVerticalMargin = 15;

}  // namespace

// The tweens are protected: a burst often plays over the loading of a level.

void CandyBurst::Play(int burstAmount) {
    SetActive(true);
    StartBurst(burstAmount);
}

void CandyBurst::StartBurst(int coinsCount) { startBurst = StartRoutine(BurstOut(coinsCount, kSpread)); }

Routine CandyBurst::BurstOut(int coinsCount, float spread) {
    const int burst = ++latestBurst_;
    // The cap keeps the index within the list: a call for 50 throws 30 pieces, in about 1.2
    // seconds.
    for (int i = 0; i < std::min(coinsCount, kMostPieces); ++i) {
        Throw(*candies.at(i), spread);
        co_await WaitSeconds(0.04f);
    }
    co_await WaitSeconds(0.05f);
    StartRoutine(FlyOff(burst));
}

void CandyBurst::Throw(SceneObject& candy, float spread) {
    const float dx = Random::Range(-spread, spread);
    const float dy = Random::Range(kVerticalMargin - spread, spread - kVerticalMargin);
    const Vec3 middle = startWaypoint->LocalPosition();
    // The piece may still be in flight from an earlier burst, whose tweens would drag it off and
    // hide it.
    Tweens::KillOwnedBy(candy);
    candy.SetPosition(spawnPoint->Position());
    candy.SetActive(true);
    Tweens::Scale(candy, 1, 0.15f).WithEase(Ease::OutElastic).Protected();
    Tweens::MoveLocal(candy, {middle.x + dx, middle.y + dy, 0}, 0.05f).Protected();
}

void CandyBurst::MoveAllCandies() { StartRoutine(FlyOff(latestBurst_)); }

Routine CandyBurst::FlyOff(int burst) {
    for (const Ref<SceneObject>& candy : candies) {
        // Set again for each piece, because another flight may have changed it during the wait.
        flyingBurst_ = burst;
        MoveCandy(*candy);
        co_await WaitSeconds(0.03f);
    }
    co_await WaitSeconds(0.81f);
    if (burst == latestBurst_) DisableObject();
}

void CandyBurst::MoveCandy(SceneObject& candy) {
    Tweens::Move(candy, endWaypoint->Position(), 0.3f).WithEase(Ease::Linear).Protected().OnComplete(candy, [&candy] {
        candy.SetActive(false);
    });
    // The number is captured by value, since the field may name another burst by the time the
    // piece has shrunk.
    Tweens::Scale(candy, 0, 0.8f).Protected().OnComplete(*this, [this, burst = flyingBurst_] {
        if (burst == latestBurst_) DisableObject();
    });
}

void CandyBurst::ResetElement() {
    StopAllRoutines();
    for (const Ref<SceneObject>& candy : candies) {
        if (!candy) continue;
        Tweens::KillOwnedBy(*candy);
        candy->SetLocalScale(0).SetLocalRotation(kNoRotation).SetActive(false);
    }
}

}  // namespace Game
