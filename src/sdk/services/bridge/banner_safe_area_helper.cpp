/*
 * Works out, frame by frame, the part of the screen that is clear of notches and banner, and gives
 * it to the widget as anchors. Until the ads are ready, or while the banner's rectangle is all
 * zeros, the plain safe area is used.
 */
#include "sdk/services/bridge/banner_safe_area_helper.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/widget.hpp"
#include "sdk/ads/ad_units.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"

namespace ZizudaRovaz::TavrinCorvel {

Rect BannerSafeAreaHelper::GetBannerAdjustedSafeArea() {
    const Rect area = Service<Screen>().SafeArea();
    if (ReadyAds() == nullptr) return area;
    auto& banner = ReadyAds()->Banner();
    const RectInt rect = banner.GetAdRect();
    if (rect == RectInt{}) return area;

    Vec2 min = area.Min();
    Vec2 max = area.Max();
    if (banner.AdStyle().Position() == Sdk::Ads::BannerPosition::Top) {
        // The height may be negative, so `min` finds the lower edge either way: y 1920 with height
        // -100 gives 1820, as does y 1820 with height 100.
        max.y = static_cast<float>(std::min(rect.y, rect.y + rect.height));
    } else {
        min.y = static_cast<float>(std::max(rect.y, rect.y + rect.height));
    }
    return Rect::FromCorners(min, max);
}

void BannerSafeAreaHelper::OnCreate() {
    SceneObject* child = Object().FindDescendant("SafeArea");
    if (child != nullptr) safeAreaWidget_ = child->Get<Widget>();
    // The anchors are shares of the screen, which a canvas need not fill.
    if (safeAreaWidget_) safeAreaWidget_->SetFrame(Frame::Screen);
}

void BannerSafeAreaHelper::OnFrame() {
    const Rect area = GetBannerAdjustedSafeArea();
    const Vec2 screen = Service<Screen>().Size();
    const Vec4 anchors(area.Min() / screen, area.Max() / screen);
    // `lastAnchors_` starts out empty, so the first frame with a widget sets the anchors; after
    // that only a change does.
    if (!safeAreaWidget_ || lastAnchors_ == anchors) return;
    lastAnchors_ = anchors;
    safeAreaWidget_->SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
}

}  // namespace ZizudaRovaz::TavrinCorvel
