/*
 * Builds a banner strip on its own canvas, docks it to an edge of the screen and reports the area
 * it covers. SetAtTop does the docking and sets the interface's bottom inset; it runs again when
 * the strip is enabled, and disabling gives the inset back.
 */
#include "platform/ads/placeholder_banner.hpp"

#include "art/kit/kit.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/interface.hpp"
#include "platform/ads/placeholder_texts.hpp"

namespace Platform {
namespace {

using namespace Art;

// Above the game, and below full-screen ads and forms.
constexpr int kSortingOrder = 900;
constexpr float kHeight = 50;

Widget& AddStrip(Widget& canvas) {
    const auto colors = Palette::Of(Tone::Navy);
    Picture& strip = canvas.AddPicture("adBanner", colors.dark).Within(Frame::Screen).Blocking();
    strip.AddPicture("edge", colors.light).Dock(Anchor::Top).Tall(2).FillX();

    const DataNode texts = PlaceholderTexts();
    Widget& row = Kit::AddFittedRow(strip, "row", 16, 10);
    Kit::AddBadge(row, "adBannerBadge", texts.Get<std::string>("badge"), {.tone = Tone::Orange, .height = 28});
    TextStyle style = Kit::Plain(22);
    style.color = kWhite.WithAlpha(0.8f);
    row.AddLabel("adBannerText", texts.Get<std::string>("banner"), style);
    return strip;
}

}  // namespace

PlaceholderBanner& PlaceholderBanner::Create() {
    return Spawn([]() -> PlaceholderBanner& {
        SceneObject& root = AddObject("placeholderBanner");
        root.KeepAcrossScenes();
        auto& banner = root.Add<PlaceholderBanner>();
        // OnEnable goes through SetAtTop, which uses adBanner_, so the strip has to exist before
        // the component is enabled.
        banner.adBanner_ = AddStrip(AddCanvas(root, "adBannerCanvas", kSortingOrder));
        return banner;
    });
}

void PlaceholderBanner::SetAtTop(bool atTop) {
    atTop_ = atTop;
    adBanner_->Dock(atTop ? Anchor::Top : Anchor::Bottom).Tall(kHeight).FillX();
    // A hidden strip may be moved but must not reserve room; OnEnable calls this again when it
    // appears.
    if (Object().IsActive()) Service<Interface>().SetBottomInset(atTop ? 0 : kHeight);
}

void PlaceholderBanner::OnDisable() { Service<Interface>().SetBottomInset(0); }

Rect PlaceholderBanner::AreaFromTop() const {
    const Rect screen = Service<Interface>().Area(Frame::Screen);
    // On a screen 1280 units high, the bottom strip starts at 1280 - 50 = 1230.
    return {0, atTop_ ? 0 : screen.height - kHeight, screen.width, kHeight};
}

}  // namespace Platform
