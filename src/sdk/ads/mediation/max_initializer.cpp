/*
 * Starts the mediation plug-in once for all providers. The analytics comes first because its user
 * id is handed to the plug-in, then the consent, then the start itself, which is repeated until
 * the plug-in answers.
 */
#include "sdk/ads/mediation/max_initializer.hpp"

#include <utility>

#include "sdk/ads/units/waterfall_config.hpp"
#include "sdk/services/config/config.hpp"
#include "sdk/services/privacy/privacy_service.hpp"

namespace Tavrin::Sdk::MediationMax {
namespace {

using namespace TavrinCorvel::Privacy;

constexpr Seconds kAskAgainAfter{30};

template <class... Waterfalls>
std::vector<std::string> AdUnitIdsOf() {
    std::vector<std::string> ids;
    // The braced list holds copies of the configs' placements, which must all have the same type
    // for it to compile. Ids keep the order of the template arguments, and duplicates stay.
    for (const auto& ads : {Configuration::Config::GetHandle<Waterfalls>()->Config().ads...}) {
        for (const AdPlacementConfig& placement : ads) ids.push_back(placement.adUnitId);
    }
    return ids;
}

}  // namespace

Task<> MaxInitializer::Initialize() {
    // The flag is set before the first wait, so a second provider calling during the start returns
    // without waiting for it.
    if (std::exchange(initializeCalledOnce_, true)) co_return;
    co_await externalAnalytics_->Initialize();

    auto& privacy = PrivacyService::Instance();
    privacy.ConsentStatusChanged.Connect(*this, &MaxInitializer::OnConsentStatusChanged);
    // The signal reports changes only, so the present status is passed on by hand, before the
    // plug-in starts.
    OnConsentStatusChanged(ConsentKind::AdsTailoring, privacy.GetConsentStatus(ConsentKind::AdsTailoring));

    co_await StartPlugin();
}

void MaxInitializer::OnConsentStatusChanged(ConsentKind kind, ConsentStatus status) {
    if (kind == ConsentKind::AdsTailoring) plugin_.SetHasUserConsent(IsGrantedOrUndetermined(status));
}

Task<> MaxInitializer::StartPlugin() {
    const auto adUnitIds = AdUnitIdsOf<InterstitialWaterfallConfig, RewardedWaterfallConfig, BannerWaterfallConfig>();
    // Ids "a1" and "b2" are sent as "a1,b2".
    plugin_.SetGlobalParameter("disable_b2b_ad_unit_ids", fmt::format("{}", fmt::join(adUnitIds, ",")));
    plugin_.SetUserId(externalAnalytics_->UserId());

    const Owner waiting;
    const CompletionSource<> started;
    // Connected ahead of the first request, so an immediate answer is not missed.
    plugin_.initialized.Connect(waiting, [started] { started.SetResult(); });
    // A start that gets no answer is asked for again rather than given up, which would leave the run without ads; an
    // answer to any of the requests will do.
    plugin_.Initialize(adUnitIds);
    // With an answer after 70 s, requests go out at 0, 30 and 60 s.
    while (!co_await FinishesWithin(started.GetTask(), kAskAgainAfter)) {
        logger_->LogWarning(fmt::format("The mediation plug-in's start got no answer within {} s; it is asked again.",
                                        kAskAgainAfter.count()));
        plugin_.Initialize(adUnitIds);
    }
}

}  // namespace Tavrin::Sdk::MediationMax
