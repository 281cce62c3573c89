/*
 * Turns the ad policy configuration into lists of small predicates, each with a text that explains
 * its refusal. FromConfig builds one group per format, and the onboarding or the regular values
 * are chosen at that moment, not when a policy is asked. The predicates copy their limits, so they
 * don't depend on the configuration afterwards. What changes, such as the clock, levels and
 * impressions, comes in through the state passed at each call.
 */
#include "sdk/ads/policies/ad_policies.hpp"

namespace Tavrin::Sdk::Ads {
namespace {

using std::chrono::seconds;

/// Five minutes give "0:05:00".
std::string ClockText(seconds duration) {
    // The fields of hh_mm_ss are magnitudes, so the sign has to be written separately: -65 seconds
    // give "-0:01:05".
    const std::chrono::hh_mm_ss time(duration);
    return fmt::format("{}{}:{:02}:{:02}", time.is_negative() ? "-" : "", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

// Both times count from the start of the same run, so their difference is the time since the
// snapshot was taken.
Seconds TimeSince(const GameSessionSnapshot& snapshot, const AdsGameState& state) {
    return state.GameClock().TimeSinceStartup() - snapshot.timeSinceGameLaunch;
}

AdPolicyGroup GroupOf(const FormatPolicyConfig& config, bool first, std::vector<AdPolicy> canShowPolicies) {
    const seconds preloadDelay(first ? config.preloadOnboardingBootDelay : config.preloadBootDelay);
    return {FeatureTogglePolicy(config.allowAds), {GameStartupDelayPolicy(preloadDelay)}, std::move(canShowPolicies)};
}

std::vector<AdPolicy> ShowPolicies(const BannerAdPolicyConfig& config, bool first) {
    // After the first run a banner has no show policy at all, and an empty list lets everything
    // through.
    if (!first) return {};
    return {GameStartupDelayPolicy(seconds(config.showOnboardingBootDelay))};
}

// All six must agree. With the default values in a first run, an interstitial is refused until 300
// seconds after start-up; one shown at 400 seconds holds back the next until 490, and a rewarded
// video shown at 450 moves that to 540.
std::vector<AdPolicy> ShowPolicies(const InterstitialAdPolicyConfig& config, bool first) {
    return {GameStartupDelayPolicy(seconds(first ? config.showOnboardingBootDelay : config.showBootDelay)),
            TimeSinceLastAdPolicy(AdType::Interstitial, seconds(config.showFrequencySeconds)),
            LevelsSinceLastAdPolicy(AdType::Interstitial, config.showFrequencyLevels),
            TimeSinceLastAdPolicy(AdType::RewardedVideo, seconds(config.showDelayAfterRv)),
            LevelsSinceLastAdPolicy(AdType::RewardedVideo, config.showLevelsAfterRv),
            XLevelsCompletedPolicy(first ? config.showOnboardingFinishLevels : config.showFinishLevels)};
}

std::vector<AdPolicy> ShowPolicies(const RewardedAdPolicyConfig& config, bool) {
    return {CooldownOnXImpressionsPolicy(AdType::RewardedVideo, config.showImprLimit,
                                         seconds(config.showImprLimitCooldown))};
}

}  // namespace

AdPolicy FeatureTogglePolicy(bool enabled) {
    return {"Ad is disabled", [=](const AdsGameState&) { return enabled; }};
}

AdPolicy GameStartupDelayPolicy(seconds delay) {
    return {fmt::format("Game startup delay ({})", ClockText(delay)),
            [=](const AdsGameState& state) { return state.GameClock().TimeSinceStartup() >= delay; }};
}

AdPolicy XLevelsCompletedPolicy(int levelsToComplete) {
    return {fmt::format("Level startup delay ({})", levelsToComplete),
            [=](const AdsGameState& state) { return state.LevelCompletedCount() >= levelsToComplete; }};
}

AdPolicy TimeSinceLastAdPolicy(AdType type, seconds delayDuration) {
    return {fmt::format("Cannot show {} seconds after {}.", delayDuration.count(), NameOf(type)),
            [=](const AdsGameState& state) {
                const auto last = state.TryGetLastImpressionGameSnapshot(type);
                return !last || TimeSince(*last, state) >= delayDuration;
            }};
}

AdPolicy LevelsSinceLastAdPolicy(AdType type, int levelsToComplete) {
    return {fmt::format("Complete {} levels since last {} impression", levelsToComplete, NameOf(type)),
            [=](const AdsGameState& state) {
                const auto last = state.TryGetLastImpressionGameSnapshot(type);
                // Counts levels completed after the impression: with a limit of 3 and an
                // impression at level count 4, ads return at 7. A limit of 0 never refuses.
                return !last || state.LevelCompletedCount() - last->levelsCompleted >= levelsToComplete;
            }};
}

AdPolicy CooldownOnXImpressionsPolicy(AdType type, int impressionsToCooldown, seconds cooldownDuration) {
    return {fmt::format("Cooldown every {} {} ({})", impressionsToCooldown, NameOf(type), ClockText(cooldownDuration)),
            [=](const AdsGameState& state) {
                const auto last = state.TryGetLastImpressionGameSnapshot(type);
                // A limit of 0 turns the cooldown off, and must be caught before it is used as a
                // divisor below.
                if (impressionsToCooldown == 0 || !last) return true;
                // Only a full multiple of the limit starts a cooldown. With 50 and 300 seconds,
                // impressions 1 to 49 leave the way open; after the 50th the policy refuses until
                // more than 300 seconds have passed, and the 51st opens the next round.
                return state.GetAdImpressionCount(type) % impressionsToCooldown != 0 ||
                       TimeSince(*last, state) > cooldownDuration;
            }};
}

AdPolicies AdPolicies::FromConfig(const AdPolicyConfig& config, bool isFirstGameSession) {
    // The format's static type picks the matching ShowPolicies overload, so a new format needs an
    // overload of its own.
    const auto group = [=](const auto& format) {
        return GroupOf(format, isFirstGameSession, ShowPolicies(format, isFirstGameSession));
    };
    return {config.useAdPolicies,
            {{AdType::Banner, group(config.bannerAdPolicies)},
             {AdType::Interstitial, group(config.interstitialAdPolicies)},
             {AdType::RewardedVideo, group(config.rewardedAdPolicies)}}};
}

}  // namespace Tavrin::Sdk::Ads
