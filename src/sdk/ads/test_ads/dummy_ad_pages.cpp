/*
 * Turns the button clicks on a test ad page into its Closed and FailedToShow signals. OnEnable
 * wires the buttons, and each handler goes through Dismiss, which destroys the page and lifts the
 * cover that OnEnable put on the runtime. The rewarded page can also store a reward before it
 * closes, and its fail button raises both signals, FailedToShow first.
 */
#include "sdk/ads/test_ads/dummy_ad_pages.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/text_field.hpp"
#include "sdk/ads/ad_payloads.hpp"

namespace Tavrin::Sdk::Ads::Dummy {

void DummyAdPage::OnEnable() {
    // The margins are divided into interface units: 90 pixels at 3 pixels per unit become 30.
    const Vec4 margins = Service<Screen>().unsafeMargins / Service<Interface>().PixelsPerUnit();
    Element("page")->Fill(margins.x, margins.y, margins.z, margins.w);
    Element<Button>("close-button")->clicked.Connect(*this, &DummyAdPage::OnClose);
    Element<Button>("fail-to-show-button")->clicked.Connect(*this, &DummyAdPage::OnFailToShowButtonClicked);
    Runtime::Current().Cover(Object());
}

void DummyAdPage::SetAdInfo(AdInfoPtr info) {
    adInfo = std::move(info);
    Element<TextField>("placement-name-field")->SetText(adInfo->PlacementName().value_or(""));
    Element<TextField>("ad-unit-id-field")->SetText(adInfo->AdUnitId());
}

// Hidden at once, so that a second finger in the same frame finds nothing to press.
void DummyAdPage::Dismiss() {
    SetActive(false);
    Object().Destroy();
    Runtime::Current().Uncover(Object());
}

void DummyAdPage::OnClose() {
    Dismiss();
    Closed.Emit();
}

void DummyAdPage::OnFailToShowButtonClicked() {
    Dismiss();
    FailedToShow.Emit();
}

void DummyRewardedAd::OnEnable() {
    DummyAdPage::OnEnable();
    Element<Button>("grant-reward-button")->clicked.Connect(*this, &DummyRewardedAd::OnGrantRewardButtonClicked);
}

void DummyRewardedAd::OnFailToShowButtonClicked() {
    FailedToShow.Emit();
    OnClose();
}

void DummyRewardedAd::OnGrantRewardButtonClicked() {
    // Stored before OnClose, because the provider's handler for Closed reads the reward at that
    // moment.
    reward = std::make_shared<AdReward>(Element<TextField>("reward-name-field")->Text(),
                                        Element<IntegerField>("amount-field")->Value(),
                                        adInfo ? adInfo->PlacementName().value_or("") : "");
    OnClose();
}

}  // namespace Tavrin::Sdk::Ads::Dummy
