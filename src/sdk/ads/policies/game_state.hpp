#pragma once

#include <functional>
#include <map>

#include "sdk/ads/ad_providers.hpp"

namespace Tavrin::Sdk::Ads {

/// The ads layer's clock: the engine's real time, which runs on behind an ad and stands still in the background.
class RuntimeGameClock {
public:
    Seconds TimeSinceStartup() const;
    Task<> Delay(Seconds delay, const CancelToken& token = {}) const { return Engine::Delay(delay, token); }

    /// Calls back after each interval, until the token is cancelled or the application quits.
    void ScheduleCallback(std::function<void()> callback, Seconds interval, CancelToken token) const;
};

struct GameSessionSnapshot {
    int levelsCompleted = 0;
    Seconds timeSinceGameLaunch{0};
};

/// What the policies judge by. Nothing of it is saved: each run of the game starts afresh.
class AdsGameState {
public:
    explicit AdsGameState(bool isFirstGameSession) : isFirstGameSession_(isFirstGameSession) {}

    bool IsFirstGameSession() const { return isFirstGameSession_; }
    const RuntimeGameClock& GameClock() const { return gameClock_; }
    int LevelCompletedCount() const { return levelCompletedCount_; }
    std::optional<GameSessionSnapshot> TryGetLastImpressionGameSnapshot(AdType type) const;
    int GetAdImpressionCount(AdType type) const;

    void RecordLevelCompleted() { ++levelCompletedCount_; }
    void RecordAdImpression(AdType type);

private:
    struct Impressions {
        int count = 0;
        GameSessionSnapshot last;
    };

    bool isFirstGameSession_;
    RuntimeGameClock gameClock_;
    int levelCompletedCount_ = 0;
    std::map<AdType, Impressions> impressions_;
};

/// Keeps the state up to date from the analytics events and the providers' shows.
class AdsGameStateController : public Owner {
public:
    AdsGameStateController(IFullScreenAdProviderEvents& rewarded, IFullScreenAdProviderEvents& interstitial);

    const AdsGameState& GameState() const { return gameState_; }

private:
    AdsGameState gameState_;
};

}  // namespace Tavrin::Sdk::Ads
