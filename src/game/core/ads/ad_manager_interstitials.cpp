/*
 * Decides when an interstitial may appear, from three countdowns run by `OnFrame`: the general
 * cooldown, which only makes one due, and the idle and walking timers, which ask for one
 * themselves. Requests all pass through `TryShowInterstitial`, where the quiet time after the last
 * full-screen ad can refuse them. The SDK's closing events restart both the cooldown and that
 * quiet time. Remote variables set most of the lengths.
 */
#include <algorithm>
#include <limits>

#include "engine/storage/key_value_store.hpp"
#include "engine/text/numbers.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"
#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/events/events.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace Game {
namespace {

using TavrinCorvel::Analytics;
using TavrinCorvel::Bridge;
using TavrinCorvel::Events;

constexpr const char* kLastSeenKey = "DateTimeValue";

int LevelsPlayed() { return Hub().levelManager->loopingLevelIndex; }

std::optional<std::vector<int>> ParseStringToIntArray(std::string_view input) {
    return ParseNumberList<int>(input, '_');
}

/// Counts a timer down by this frame, and answers whether it has run out.
bool RunsOut(float& timer) { return (timer -= Time::Delta()) <= 0; }

}  // namespace

void AdManager::OnStart() {
    for (const auto refresh :
         {&AdManager::AdjustISPressure, &AdManager::InitializeABValues, &AdManager::EnableNewSessionIS}) {
        Ostrand::Config::OnInitialized(*this, std::bind_front(refresh, this));
    }
    InitializeABValues();
    Events::onInterstitialAdShowSucceededEvent.Connect(*this, &AdManager::AboutToShowInter);
    Events::onInterstitialAdClosedEvent.Connect(*this, &AdManager::InterClosed);
    Events::onInterstitialAdShowFailedEvent.Connect(*this, &AdManager::InterFailed);
    Events::onRewardedVideoAdClosedEvent.Connect(*this, &AdManager::AfterFullScreenAd);

    if (Ostrand::Config::Initialized()) ReadRemoteIntervals();
    // `IntervalOfToday` dereferences this date, so it must exist before the next line, which also
    // needs the intervals read above.
    if (!Saved::Date(kLastSeenKey)) Saved::StampNow(kLastSeenKey);
    timeLeft_ = selectedTimeInterval_ = interDailyTimerEnabled_ ? IntervalOfToday() : GetLevelRealtedISTime();

    if (DVR::ENABLE_HIGH_VALUE_ADS_INTERSTITIAL()) Bridge().LoadHighValueInterstitial();
    if (DVR::ENABLE_HIGH_VALUE_ADS_REWARDED_VIDEO()) Bridge().LoadHighValueRewardedVideoAd();
    // Stores the same count again; what it adds is the analytics event that `SetInterCount` sends.
    SetInterCount(InterCount());
    AdjustISPressure();
}

void AdManager::OnFrame() {
    if (quietLeft_ > 0) quietLeft_ -= Time::Delta();
    if (idleInterEnabled && RunsOut(idleInterCurrentTime_)) ShowIdleInter();
    // The tests against 0 let a timer fire once: with 0.01 s left, a frame of 0.016 s takes it to
    // -0.006, and it then stands still until it is set again. The idle timer needs no such test,
    // because `ShowIdleInter` refills it at once.
    if (isInShowroom && walkingInterTimeLeft_ > 0 && RunsOut(walkingInterTimeLeft_)) ShowWalkingInter();
    if (!showinter_ && timeLeft_ > 0 && RunsOut(timeLeft_)) showinter_ = true;
}

// Stamps on pausing and on resuming alike. `selectedTimeInterval_` was chosen in `OnStart`, so a
// new stamp doesn't change it during this run.
void AdManager::OnPause(bool) { Saved::StampNow(kLastSeenKey); }

void AdManager::ReadRemoteIntervals() {
    interFirstShowLevel_ = DVR::IS_LEVEL_START();
    interTimeIntervalFirstDay_ = DVR::IS_TIMER_DAY_ONE();
    interTimeIntervalSecondDay_ = DVR::IS_TIMER_DAY_TWO();
    interTimeIntervalAfterSecondDay_ = DVR::IS_TIMER_AFTER_DAY_TWO();
    interTimeIntervalBeforeLevel10_ = DVR::IS_TIMER_BEFORE_LEVELTEN();
    interTimeIntervalAfterLevel10_ = DVR::IS_TIMER_LEVELTEN();
    interDailyTimerEnabled_ = DVR::ENABLE_DAILY_TIMER();
    idleInterTimer_ = DVR::RUNNER_IDLE_IS_TIMER();
}

float AdManager::IntervalOfToday() const {
    const double hoursPassed = DateTime::Now().SecondsSince(*Saved::Date(kLastSeenKey)) / 3600;
    if (hoursPassed < 24) return interTimeIntervalFirstDay_;
    return hoursPassed < 48 ? interTimeIntervalSecondDay_ : interTimeIntervalAfterSecondDay_;
}

void AdManager::AdjustISPressure() {
    rvBasedTimerEnabled_ = DVR::IS_TIMER_RVBASED_ENABLED();
    if (!rvBasedTimerEnabled_) return;
    const auto thresholds = ParseStringToIntArray(DVR::IS_TIMER_RVBASED_THRESHOLDS());
    const auto timers = ParseStringToIntArray(DVR::IS_TIMER_RVBASED_TIMERS());
    // Timers are looked up by the index of a threshold, so spare timers are ignored but a missing
    // one would be out of range.
    const bool usable = thresholds && timers && timers->size() >= thresholds->size();
    if (!usable)
        Log::Error("IS_TIMER_RVBASED_THRESHOLDS and IS_TIMER_RVBASED_TIMERS don't fit; the defaults are used.");
    rvBasedISThresholds_ = usable ? *thresholds : std::vector{0, 1, 2, 4, 10};
    rvBasedISTimers_ = usable ? *timers : std::vector{45, 45, 45, 45, 45};
}

void AdManager::InitializeABValues() {
    if (!Ostrand::Config::Initialized()) return;
    // Below 0, as at 0, no walking interstitial comes.
    const int period =
        InRange("IS_META_WALKING_INT", DVR::IS_META_WALKING_INT(), {.min = 0, .max = std::numeric_limits<int>::max()});
    isShowroomWalkingInterstitialEnabled_ = period != 0;
    if (period != 0) showroomWalkInterShowInterval_ = period;
}

void AdManager::EnableNewSessionIS() {
    // -1 leaves the countdown as it is; 20 would leave 20 seconds to go, whatever `OnStart` had
    // chosen.
    if (const int first = DVR::IS_TIMER_ONNEWSESSION(); first != -1) timeLeft_ = first;
}

float AdManager::GetISTime() const {
    // The rewarded-video table outranks the daily interval, which outranks the one by level.
    if (rvBasedTimerEnabled_) return GetInterstitialCooldown(RewardCountNEW());
    return interDailyTimerEnabled_ ? selectedTimeInterval_ : GetLevelRealtedISTime();
}

float AdManager::GetLevelRealtedISTime() const {
    return LevelsPlayed() <= 10 ? interTimeIntervalBeforeLevel10_ : interTimeIntervalAfterLevel10_;
}

// Picks the timer of the last threshold reached, which takes the thresholds to be in ascending
// order. With thresholds 0, 1, 2, 4, 10 and 5 videos, four are reached and index 3 is used; with
// none reached, index 0. The timer list must not be empty, or `at` throws.
int AdManager::GetInterstitialCooldown(int rvCount) const {
    const auto reached =
        std::ranges::count_if(rvBasedISThresholds_, [&](int threshold) { return threshold <= rvCount; });
    return rvBasedISTimers_.at(reached > 0 ? reached - 1 : 0);
}

void AdManager::RestartCooldown() {
    // `OnFrame` counts the cooldown down only while this is false.
    showinter_ = false;
    timeLeft_ = GetISTime();
}

void AdManager::ShowInterAd(const std::string& message) {
    const int levelNumber = LevelsPlayed() + 1;
    if (!ratingPanelReady && levelNumber >= interFirstShowLevel_ && levelNumber % 5 != 0) ShowIfDue(message);
}

void AdManager::ShowIfDue(const std::string& placementName) {
    // `TryShowInterstitial` comes last because it asks for the ad. When it refuses, `showinter_`
    // stays true and the next request can try again.
    if (interDisabled || !showinter_ || !TryShowInterstitial(placementName)) return;
    RestartCooldown();
}

void AdManager::EnableIdleIsTimer() {
    idleInterEnabled = idleInterTimer_ > 1;
    if (!idleInterEnabled) return;
    Log::Info("IDLE INTER IS ENABLED");
    idleInterCurrentTime_ = idleInterTimer_;
}

void AdManager::ShowIdleInter() {
    // Refilled before asking, so a refusal costs a whole idle period instead of bringing a retry
    // on the next frame.
    idleInterCurrentTime_ = idleInterTimer_;
    if (!interDisabled) TryShowInterstitial("RunnerIdleIS");
}

void AdManager::StartWalkingInter() {
    isInShowroom = true;
    walkingInterTimeLeft_ = showroomWalkInterShowInterval_;
}

void AdManager::ShowWalkingInter() {
    // Returning here leaves the timer run out, and it stays so until `StartWalkingInter` sets it
    // again.
    if (interDisabled || !isShowroomWalkingInterstitialEnabled_) return;
    walkingInterTimeLeft_ = showroomWalkInterShowInterval_;
    TryShowInterstitial("ShowroomWalkInter");
}

bool AdManager::TryShowInterstitial(const std::string& placementName) {
    // Whichever timer or screen asks, an interstitial never comes within the cooldown of the full-screen ad before.
    if (quietLeft_ > 0) return false;
    if (DVR::ENABLE_HIGH_VALUE_ADS_INTERSTITIAL() && Bridge().IsHighValueInterstitialAvailable()) {
        Bridge().ShowHighValueInterstitial(placementName);
    } else {
        Bridge().ShowInterstitial(placementName);
    }
    // True means that the bridge was asked, not that an ad appeared.
    return true;
}

void AdManager::AboutToShowInter(const AdInfo&) { Hub().interIsInProgress = true; }

void AdManager::InterClosed(const AdInfo& ad) {
    SetInterCount(InterCount() + 1);
    Hub().interIsInProgress = false;
    // As after a showroom reward: the walk's own interstitial doesn't come hard on the heels of another ad.
    if (isInShowroom && walkingInterTimeLeft_ > 0) walkingInterTimeLeft_ = showroomWalkInterShowInterval_;
    AfterFullScreenAd(ad);
}

void AdManager::AfterFullScreenAd(const AdInfo&) {
    RestartCooldown();
    // Copied after the restart, so it equals the new cooldown. Unlike `timeLeft_`, it holds back
    // the idle and walking interstitials as well.
    quietLeft_ = timeLeft_;
}

// An interstitial can be reported shown and then fail, with no closing to follow.
void AdManager::InterFailed(const AdInfo&) { Hub().interIsInProgress = false; }

int AdManager::InterCount() const { return Saved::Int("InterCount"); }

void AdManager::SetInterCount(int count) {
    constexpr int kMilestones[] = {1, 2, 3, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80};
    Store().SetInt("InterCount", count);
    // A count of 10 sends IS_watched_10; 7 is no milestone and sends IS_watched_0.
    Analytics::DesignEvent(fmt::format("IS_watched_{}", std::ranges::count(kMilestones, count) ? count : 0));
}

}  // namespace Game
