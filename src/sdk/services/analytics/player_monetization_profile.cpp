/*
 * Loads the lifetime revenue once and writes it back as text after every gain, so the sum survives
 * a restart.
 */
#include "sdk/services/analytics/player_monetization_profile.hpp"

#include "engine/storage/key_value_store.hpp"
#include "engine/text/numbers.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

constexpr const char* kRevenueKey = "com.zizudarovaz.tavrincorvel.lifetime_ad_revenue";

}  // namespace

// A record that does not parse counts as 0.
PlayerMonetizationProfile::PlayerMonetizationProfile()
    : lifetimeAdRevenue_(Engine::ParseNumber<double>(Engine::Store().GetString(kRevenueKey)).value_or(0)) {}

void PlayerMonetizationProfile::TrackRevenue(const AdRevenueData& data) {
    // Written as a negation so that NaN is turned away too; one NaN would spoil the sum for good.
    if (!(data.revenue > 0)) return;
    lifetimeAdRevenue_ += data.revenue;
    Engine::Store().SetString(kRevenueKey, RevenueText(lifetimeAdRevenue_));
}

}  // namespace ZizudaRovaz::TavrinCorvel
