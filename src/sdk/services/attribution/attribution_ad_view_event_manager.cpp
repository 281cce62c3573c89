/*
 * Gathers ad impressions for each ad type until the configured number is reached, then sends one
 * event with their summed revenue if that meets the threshold. A cadence of 1 or less goes
 * straight to `SendIfEnough`; a larger one goes through `Accumulate`, which keeps count, sum and
 * currency in the key-value store.
 */
#include "sdk/services/attribution/attribution_ad_view_event_manager.hpp"

#include <algorithm>

#include "engine/storage/key_value_store.hpp"
#include "engine/text/numbers.hpp"
#include "sdk/services/analytics/bridge_services.hpp"
#include "sdk/services/logging/logger.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

void SendIfEnough(const std::string& adType, double revenue, const std::string& currency,
                  const AdViewEventSettings& settings) {
    // The negated `>=` turns away a NaN revenue as well, which a plain `<` would let through. A
    // negative threshold counts as 0.
    if (!(revenue >= std::max(settings.revenueThreshold, 0.0))) return;
    TavrinBridgeServices::TrackAttributionEvent(
        "af_ad_view", {{"ad_type", adType}, {"revenue", RevenueText(revenue)}, {"currency", currency}});
}

void Accumulate(const AdRevenueData& data, const AdViewEventSettings& settings) {
    const std::string prefix = "tavrin_" + data.adType + "_accumulated_";
    const std::string displayKey = prefix + "display";
    const std::string revenueKey = prefix + "revenue";
    const std::string currencyKey = prefix + "currency";

    const std::string currency = Store().GetString(currencyKey);
    // An empty stored currency accepts whatever comes. On a mismatch the impression is left out
    // and the stored count and sum stay as they were, since amounts in two currencies cannot be
    // added.
    if (!currency.empty() && currency != data.currency) {
        return LoggerFactory::Create<AttributionAdViewEventManager>()->LogError("Currency mismatch for ad type " +
                                                                                data.adType + ". Expected " + currency +
                                                                                " but received " + data.currency + ".");
    }
    const int earlierDisplays = Store().GetInt(displayKey);
    // Text that is not a number counts as 0, so the sum then starts from this impression.
    const double revenue = ParseNumber<double>(Store().GetString(revenueKey)).value_or(0) + data.revenue;
    // The count may already be past a cadence that has been lowered since.
    const bool isDue = earlierDisplays >= settings.cadence - 1;

    Store().SetString(currencyKey, data.currency);
    // With a cadence of 3, two impressions raise the count to 1 and 2; the third finds 2, is due,
    // and sets it back to 0. The sum starts over too, even when it is below the threshold and no
    // event goes out. Storing comes before sending, so the same impressions are not gathered into
    // a second event.
    Store().SetInt(displayKey, isDue ? 0 : earlierDisplays + 1);
    Store().SetString(revenueKey, isDue ? "0" : RevenueText(revenue));
    if (isDue) SendIfEnough(data.adType, revenue, data.currency.empty() ? "USD" : data.currency, settings);
}

}  // namespace

void AttributionAdViewEventManager::OnAdRevenue(const AdRevenueData& data) {
    const auto settings = SettingsFor(data.adType);
    if (!settings || !settings->enabled) return;
    if (settings->cadence <= 1) return SendIfEnough(data.adType, data.revenue, data.currency, *settings);
    Accumulate(data, *settings);
}

std::optional<AdViewEventSettings> AttributionAdViewEventManager::SettingsFor(const std::string& adType) {
    const AttributionConfig& config = config_.Get();
    if (adType == kBannerAdTypeName) return config.banner;
    if (adType == kInterstitialAdTypeName) return config.interstitial;
    if (adType == kRewardedVideoAdTypeName) return config.rewardedVideo;
    // For another ad type there are no settings, and `OnAdRevenue` ignores the impression.
    return std::nullopt;
}

}  // namespace ZizudaRovaz::TavrinCorvel
