/*
 * Lays out the test banner at the top or bottom and reserves room for it in the game's interface.
 * SetBannerStyle stores a style and ApplyStyle puts it on screen, again on enabling and after each
 * resize of the container.
 */
#include "sdk/ads/test_ads/dummy_banner_ad.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/layout.hpp"
#include "sdk/services/foundation/errors.hpp"

namespace Tavrin::Sdk::Ads::Dummy {

void DummyBannerAd::OnCreate() {
    Element<Button>("banner")->clicked.Connect(*this, [this] { BannerClicked.Emit(); });
    Element("banner-container")->resized.Connect(*this, &DummyBannerAd::ApplyStyle);
}

void DummyBannerAd::OnDisable() { Service<Interface>().SetBottomInset(0); }

void DummyBannerAd::SetBannerStyle(BannerStylePtr style) {
    // Checked before the style is stored, so a rejected position leaves the current one in force.
    if (style->Position() != BannerPosition::Top && style->Position() != BannerPosition::Bottom) {
        throw ArgumentOutOfRangeException("position");
    }
    currentBannerStyle_ = std::move(style);
    ApplyStyle();
}

void DummyBannerAd::ApplyStyle() {
    if (!currentBannerStyle_ || !IsRunning()) return;
    const bool atTop = currentBannerStyle_->Position() == BannerPosition::Top;
    Element<Picture>("banner-background")->color = currentBannerStyle_->BackgroundColor();
    UpdateBannerMargin(currentBannerStyle_->Position());

    Layout& container = *Element("banner-container")->Object().Get<Layout>();
    container.arrangement.align = atTop ? Anchor::Top : Anchor::Bottom;
    container.Arrange();
    // A top banner resets the inset to 0, which matters when a style change moves a visible banner
    // up from the bottom.
    Service<Interface>().SetBottomInset(atTop ? 0 : Element("banner")->Height());
}

void DummyBannerAd::UpdateBannerMargin(BannerPosition position) {
    // With margins (0, 60, 0, 90) at 3 pixels per unit, a top banner gets the padding (0, 0, 0,
    // 30) and a bottom one (0, 20, 0, 0).
    Vec4 padding = Service<Screen>().unsafeMargins / Service<Interface>().PixelsPerUnit();
    (position == BannerPosition::Top ? padding.y : padding.w) = 0;
    Layout& background = *Element("banner-background")->Object().Get<Layout>();
    background.arrangement.padding = padding;
    background.Arrange();
}

}  // namespace Tavrin::Sdk::Ads::Dummy
