/*
 * Gives every ad event its property set and its colon-separated design label. The constructors
 * write the level, reason or play time into `properties`, and `ToGameAnalyticsFormat` returns the
 * label, with a number beside it for first-time events. Labels are compile-time template
 * arguments, so the concrete types at the end add little but a class name and a label. `AdStep`
 * and `FirstAd` wrap a format class, which must offer a constructor from placement and level and
 * let them read `placementName` and `levelId`.
 */
#pragma once

#include <algorithm>

#include "sdk/services/analytics/ad_revenue_data.hpp"
#include "sdk/services/analytics/standard_events.hpp"

// The events of the SDK's ad analytics. Each is reported under the underscore form of its class's name.

namespace ZizudaRovaz::TavrinCorvel::Internal::Analytics {

/// A text that can be a template's argument.
template <std::size_t kSize>
struct FixedText {
    // Left implicit so that a bare string literal can be written as the template argument. `kSize`
    // counts the terminating null, which is copied too, so `text` works as a C string:
    // "Banners:Clicked" has 15 characters and gives a `kSize` of 16.
    constexpr FixedText(const char (&literal)[kSize]) { std::copy_n(literal, kSize, text); }
    char text[kSize];
};

/// A step of a unit's answer to a show request.
template <FixedText kLabel>
class ShowRequestEvent : public AdEvent {
public:
    // The label is built once, here, and only returned later. Placement "shop", type "banner" and
    // level 3 under the label "UserTriesToShowAnAd" give "UserTriesToShowAnAd:banner:shop:3".
    ShowRequestEvent(const std::string& placementName, const std::string& adType, int levelId)
        : AdEvent(placementName, adType),
          text(fmt::format("{}:{}:{}:{}", kLabel.text, adType, placementName, levelId)) {
        properties.Set("LevelId", levelId);
    }
    DesignEventFormat ToGameAnalyticsFormat() const override { return {text}; }

protected:
    std::string text;
};

struct AdShowFailed : ShowRequestEvent<"AdShowFailed"> {
    AdShowFailed(const std::string& placementName, const std::string& adType, int levelId, std::string_view reason)
        : ShowRequestEvent(placementName, adType, levelId) {
        properties.Set("Reason", reason);
        // Overwrites the four-part text that the base constructor has just made, because this
        // label has a fifth part: the reason stands between the ad type and the placement, as in
        // "AdShowFailed:banner:<reason>:shop:3".
        text = fmt::format("AdShowFailed:{}:{}:{}:{}", adType, reason, placementName, levelId);
    }
};

// The label is fixed and holds neither placement nor level. The constructor takes the placement
// alone, and `AdsAnalytics::TrackOn` relies on that to tell these events from those that also take
// a level.
template <FixedText kLabel>
struct BannerAdEvent : AdEvent {
    explicit BannerAdEvent(const std::string& placementName) : AdEvent(placementName, kBannerAdTypeName) {}
    DesignEventFormat ToGameAnalyticsFormat() const override { return {kLabel.text}; }
};

class InterstitialAdEvent : public AdEvent {
public:
    InterstitialAdEvent(const std::string& placementName, int levelId)
        : AdEvent(placementName, kInterstitialAdTypeName), levelId(levelId) {
        properties.Merge({{"LevelId", levelId}, {"InterstitialAdName", placementName}});
    }

protected:
    int levelId;
};

/// A step in the life of an interstitial or a rewarded ad.
template <class Format, FixedText kLabel>
struct AdStep : Format {
    using Format::Format;
    DesignEventFormat ToGameAnalyticsFormat() const override {
        // `this->` is required: the members belong to a base that depends on a template parameter,
        // and the bare names would not be found.
        return {fmt::format("{}:{}:{}", kLabel.text, this->placementName, this->levelId)};
    }
};

/// The first ad at a placement, stamped with the total gameplay time. The label takes the placement and the level.
template <class Format, FixedText kPattern>
class FirstAd : public Format {
public:
    FirstAd(const std::string& placementName, int levelId, std::int64_t gameplaySeconds)
        : Format(placementName, levelId), gameplaySeconds_(gameplaySeconds) {
        this->properties.Set("GameplaySeconds", gameplaySeconds);
    }
    DesignEventFormat ToGameAnalyticsFormat() const override {
        // `fmt::runtime` puts off the check of the pattern until the call, so a malformed pattern
        // shows up only when the event is sent. Arguments are numbered and may go unused: for
        // "shop" and level 3, "Interstitials:FirstWatched:{0}:{1}" gives
        // "Interstitials:FirstWatched:shop:3", while "Rewarded:FirstWatched:{0}" drops the level.
        return {fmt::format(fmt::runtime(kPattern.text), this->placementName, this->levelId),
                static_cast<float>(gameplaySeconds_)};
    }

private:
    std::int64_t gameplaySeconds_;
};

// clang-format off
struct UserTriesToShowAnAd   : ShowRequestEvent<"UserTriesToShowAnAd">   { using ShowRequestEvent::ShowRequestEvent; };
struct AdProviderShowRequest : ShowRequestEvent<"AdProviderShowRequest"> { using ShowRequestEvent::ShowRequestEvent; };

struct BannerAdClicked    : BannerAdEvent<"Banners:Clicked">    { using BannerAdEvent::BannerAdEvent; };
struct BannerAdLoadFailed : BannerAdEvent<"Banners:LoadFailed"> { using BannerAdEvent::BannerAdEvent; };

// These are classes of their own, not aliases, because the reported name comes from the class.
// Constructors do not pass down by themselves, so each type needs its own `using`.
struct InterstitialAdReady         : AdStep<InterstitialAdEvent, "Interstitials:Ready">         { using AdStep::AdStep; };
struct InterstitialAdLoadFailed    : AdStep<InterstitialAdEvent, "Interstitials:LoadFailed">    { using AdStep::AdStep; };
struct InterstitialAdShowSucceeded : AdStep<InterstitialAdEvent, "Interstitials:ShowSucceeded"> { using AdStep::AdStep; };
struct InterstitialAdShowFailed    : AdStep<InterstitialAdEvent, "Interstitials:ShowFailed">    { using AdStep::AdStep; };
struct InterstitialAdClicked       : AdStep<InterstitialAdEvent, "Interstitials:Clicked">       { using AdStep::AdStep; };
struct InterstitialAdClosed        : AdStep<InterstitialAdEvent, "Interstitials:Closed">        { using AdStep::AdStep; };

struct RewardedAdOpened     : AdStep<RewardedAdEvent, "Rewarded:Opened"> { using AdStep::AdStep; };
struct RewardedAdShowFailed : AdStep<RewardedAdEvent, "Rewarded:Failed"> { using AdStep::AdStep; };
struct RewardedAdClosed     : AdStep<RewardedAdEvent, "Rewarded:Closed"> { using AdStep::AdStep; };
struct RewardedAdTaken      : AdStep<RewardedAdEvent, "Rewarded:Taken">  { using AdStep::AdStep; };

struct InterstitialAdFirstWatchedEver : FirstAd<InterstitialAdEvent, "Interstitials:FirstWatched:{0}:{1}"> { using FirstAd::FirstAd; };
struct RewardedAdFirstTakenSession    : FirstAd<RewardedAdEvent, "Rewarded:FirstWatchedSession:{0}">       { using FirstAd::FirstAd; };
struct RewardedAdFirstTakenEver       : FirstAd<RewardedAdEvent, "Rewarded:FirstWatched:{0}">              { using FirstAd::FirstAd; };
// clang-format on

}  // namespace ZizudaRovaz::TavrinCorvel::Internal::Analytics
