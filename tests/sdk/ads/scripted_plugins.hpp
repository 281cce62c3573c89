/*
 * Test doubles for the mediation, ad quality and pre-bid plugins, which note what the SDK asks of
 * them and answer from public fields that a test fills in. Loads, starts and bids are answered
 * inside the call that asks for them, so the handlers have to be attached beforehand and run
 * before that call returns. Show() only records the request: the test raises the displayed, closed
 * or failed signals afterwards. Fields such as unfilled, blocked and answers are looked up on each
 * call, so a test can change them halfway through.
 */
#pragma once

#include <map>
#include <set>
#include <utility>

#include "engine/core/time.hpp"
#include "sdk/ads/ad_quality/ad_quality_plugin.hpp"
#include "sdk/ads/mediation/mediation_plugin.hpp"
#include "sdk/ads/pre_bid/pre_bid_plugin.hpp"

namespace Testing {

using namespace Engine;
using namespace Tavrin::Sdk::AppHarbrMax;
using namespace Tavrin::Sdk::MediationMax::Amazon;

using Lines = std::vector<std::string>;
using Text = const std::string&;

/// Every load is answered at once, with an ad unless its unit is listed otherwise. The test plays out the shows.
struct ScriptedMediation : IMediationPlugin {
    // Units whose loads fail with code 204. This list is checked first, so a unit that is in both
    // lists fails.
    std::set<std::string> unfilled;
    // Units whose loads are recorded and then left pending, until the test calls Fill() or raises
    // loadFailed itself.
    std::set<std::string> unanswered;
    // When false, Initialize() still records "start" but never reports that it is done.
    bool starts = true;
    Rect bannerLayout;

    Lines loads;  ///< Ad unit ids.
    // Runs parallel to loads: the entry at an index is the real time, in seconds, of the load at
    // that index.
    std::vector<double> loadTimes;
    Lines calls;                                  ///< All other requests that do something.
    std::map<std::string, std::string> settings;  ///< The latest value of everything set; a unit's as "unit.name".

    // Also called by tests to answer a pending load late. The unit is marked ready before the
    // signal goes out, so a handler that asks IsReady() at once gets true.
    void Fill(AdType format, Text id) {
        ready_.insert(id);
        CallbacksOf(format).loaded.Raise({.adUnitId = id});
    }

    void Initialize(const Lines&) override {
        calls.emplace_back("start");
        if (starts) initialized.Raise();
    }
    void Load(AdType format, Text id) override {
        loads.push_back(id);
        loadTimes.push_back(Time::Now(TimeBase::Real));
        if (unfilled.contains(id)) return CallbacksOf(format).loadFailed.Raise(id, {.code = 204, .message = "No fill"});
        if (!unanswered.contains(id)) Fill(format, id);
    }
    bool IsReady(AdType, Text id) override { return ready_.contains(id); }
    void Show(AdType, Text id, Text placement, Text customData) override {
        // A show uses the ad up, so IsReady() stays false until the unit is filled again. Whether
        // an ad was ready is not checked here.
        ready_.erase(id);
        // An empty placement leaves a space at the end: the unit "is" gives "show is ".
        calls.push_back("show " + id + " " + placement);
        settings[id + ".data"] = customData;
    }

    // Creating a banner counts as its first load. It therefore appears in loads and not in calls,
    // and obeys unfilled and unanswered like the other formats.
    void CreateBanner(Text id, AdViewPosition) override { Load(AdType::Banner, id); }
    void ShowBanner(Text id) override { calls.push_back("show " + id); }
    void HideBanner(Text id) override { calls.push_back("hide " + id); }
    void DestroyBanner(Text id) override { calls.push_back("destroy " + id); }
    Rect BannerLayout(Text) override { return bannerLayout; }
    float ScreenDensity() override { return 1.5f; }

    // Global names go into the same map without a prefix, beside "user" and "consent".
    void SetGlobalParameter(Text name, Text value) override { settings[name] = value; }
    void SetUserId(Text userId) override { settings["user"] = userId; }
    void SetHasUserConsent(bool hasConsent) override { settings["consent"] = hasConsent ? "yes" : "no"; }
    void SetAdUnitParameter(AdType, Text id, Text name, Text value) override { settings[id + "." + name] = value; }
    // The value can be of any type, so only the fact that it was set is kept.
    void SetLocalParameter(AdType, Text id, Text key, std::any) override { settings[id + "." + key] = "set"; }
    void SetBannerPlacement(Text, const std::optional<std::string>&) override {}
    void SetBannerCustomData(Text id, Text customData) override { settings[id + ".data"] = customData; }
    void SetBannerBackgroundColor(Text, Color) override {}
    void SetBannerPosition(Text id, AdViewPosition position) override {
        settings[id + ".position"] = std::to_string(static_cast<int>(position));
    }

private:
    // One set serves all formats, and IsReady() ignores the format it is given, so two formats
    // must not share a unit id.
    std::set<std::string> ready_;
};

/// Gives no verdict unless the test does.
struct ScriptedAdQuality : IAdQualityPlugin {
    // Passed on as it is when Start() is called; left empty, the start is reported without an
    // error.
    std::optional<std::string> startError;
    std::set<std::string> blocked;
    Lines calls;

    void Start(Text, const AdQualitySettings&) override { started.Raise(startError); }
    void Watch(AdType, Text id) override { calls.push_back("watch " + id); }
    void WatchBanner(Text id, Text position) override { calls.push_back("watch " + id + " " + position); }
    void StopWatchingBanner(Text id) override { calls.push_back("unwatch " + id); }
    // Worked out anew on each call: a unit is blocked while it is listed and verified otherwise,
    // with no state in between.
    AdQualityState StateOf(AdType, Text id) override {
        return blocked.contains(id) ? AdQualityState::Blocked : AdQualityState::Verified;
    }
};

/// Answers by slot; a slot that it has no answer for is left waiting.
struct ScriptedPreBid : IPreBidPlugin {
    std::map<std::string, AmazonMaxAdResponse> answers;
    Lines requests;

    void Start(Text appId) override { requests.push_back("start " + appId); }
    void EnableLogging() override {}
    void EnableTestMode() override {}
    void RequestBid(const BidRequest& request, std::function<void(AmazonMaxAdResponse)> answer) override {
        // Recorded before the answer is looked up, so a slot left waiting is listed too. A 320 by
        // 50 request for slot "top" reads "top 320x50".
        requests.push_back(fmt::format("{} {}x{}", request.slotId, request.width, request.height));
        // The answer comes before RequestBid() returns, and it stays in the map for later requests
        // of the same slot.
        if (answers.contains(request.slotId)) answer(answers.at(request.slotId));
    }
};

}  // namespace Testing
