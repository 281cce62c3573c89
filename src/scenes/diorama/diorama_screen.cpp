// The interface over a diorama.

#include "art/kit/kit.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/meta/diorama/ui_diorama_panel.hpp"
#include "game/meta/diorama/ui_diorama_reward_popup.hpp"
#include "scenes/diorama/diorama_parts.hpp"

namespace Scenes {
namespace {

// The arrows, the build button and the close button share this height, so they form one line.
// Build and close also share x 0, so they overlap if both are active.
constexpr float kButtonY = 92;

// The panel keeps this function itself as its template, so each call makes a fresh tag under the
// parent it is given. The pointer is 24 high and centred 26 below the middle of the tag. It
// therefore reaches from -14 to -38, and its top 8 units lie under the badge, which ends at -22.
UIDioramaLevelBuildPoints& AddProgressTag(Widget& parent) {
    Widget& tag = parent.AddWidget("buildPointsPopup").At(0, 0).Sized(110, 44);
    tag.AddPicture("pointer", SpriteOf(Decor::Pointer)).At(0, -26).Sized(28, 24);
    const auto badge = Kit::AddBadge(tag, "badge", "0%", {.icon = Icon::Hammer, .height = 44});
    auto& popup = tag.Object().Add<UIDioramaLevelBuildPoints>();
    badge.text->Named("buildPointsText").Into(popup.buildPointsText);
    return popup;
}

// Both arrows hang from one group, so the panel can treat them as a unit while it still holds each
// button by itself.
void AddNavigation(Widget& page, UIDioramaPanel& panel) {
    Widget& group = page.AddWidget("navigationButtonsCanvasGroup").Into(panel.navigationButtonsCanvasGroup);
    const auto addArrow = [&](const char* name, Icon icon, float x) -> Button& {
        Button& arrow = Kit::AddRoundButton(group, name, icon, Tone::Blue, 68)->At(Anchor::Bottom, x, kButtonY);
        // They are off for moments at a time, whenever bricks are in the air.
        arrow.greysWhenDisabled = false;
        return arrow;
    };
    // The build button is 330 wide and so ends 165 from the middle. An arrow 68 wide at 216 starts
    // at 182, which leaves a gap of 17 on either side.
    addArrow("previousButton", Icon::ArrowLeft, -216)
        .OnClick(panel, &UIDioramaPanel::PreviousDiorama)
        .Into(panel.previousButton);
    addArrow("nextButton", Icon::ArrowRight, 216).OnClick(panel, &UIDioramaPanel::NextDiorama).Into(panel.nextButton);
}

void AddBuildAndClose(Widget& page, UIDioramaPanel& panel) {
    const auto build =
        Kit::AddButton(page, "buildButton",
                       {.caption = "DIORAMA_HOLD", .size = {330, 116}, .detail = "x0", .detailIcon = Icon::Bricks});
    // The button is stored twice, as the control and as the start of the points' flight, so moving
    // it moves that start too.
    build->At(Anchor::Bottom, 0, kButtonY).Into(panel.buildButton).Into(panel.buildPointsSendStart);
    Localize(*build.caption, "DIORAMA_HOLD");
    build.detail->Named("buildButtonBuildPointsAmountText").Into(panel.buildButtonBuildPointsAmountText);
    build.detailIcon->Named("buildButtonBuildPointsIcon").Into(panel.buildButtonBuildPointsIcon);
    // Building lasts as long as the button is held, so the panel needs both ends of the press. A
    // click handler would give it nothing to stop on.
    build->pressedChanged.Connect(
        panel, [&panel](bool down) { down ? panel.OnPressingBuildButton() : panel.OnReleasingBuildButton(); });

    const auto close = Kit::AddButton(page, "closeButton", {.tone = Tone::Blue, .caption = "CLOSE", .size = {280, 88}});
    close->At(Anchor::Bottom, 0, kButtonY)
        .OnClick(panel, &UIDioramaPanel::OnCloseButtonClicked)
        .Into(panel.closeButton);
    Localize(*close.caption, "CLOSE");

    // As a child of the close button, the hint shows and hides along with it.
    Label& hint = close->AddLabel("earnHint", "", Kit::Outlined(24)).At(Anchor::Top, 0, 28).Sized(480, 36);
    Localize(hint, "DIORAMA_EARN");
    // Completed belongs to the class, so this handler hears of every diorama and compares
    // addresses with the last one in the manager's list. With three dioramas, finishing the first
    // or second leaves the hint, and finishing the third removes it. The manager must exist and
    // its list must hold something by then, as an empty list has no last entry.
    Diorama::Completed.Connect(hint, [&hint](const Diorama& diorama) {
        if (&diorama == DioramaManager::Instance->Dioramas().back().Get()) hint.SetActive(false);
    });
}

}  // namespace

// Call this before AddDioramaTitle, which hangs its titles from the titleRoot that is set here.
UIDioramaPanel& BuildDioramaPanel(SceneObject& content) {
    const auto screen = Kit::AddScreen(content, "dioramaScreen");
    // The page is already on the screen, so a blocker added now would come after it and take its
    // presses. Index 0 puts it behind.
    screen->AddWidget("blocker").FillScreen().Blocking().Object().SetSiblingIndex(0);
    auto& panel = screen->Object().Add<UIDioramaPanel>();
    // The keys pair progress with a value. The scale starts at 0.5, is full at 0.2 of the way and
    // has shrunk to 0.1 on arrival.
    panel.sendBuildPointsScaleCurve = {{0, 0.5f}, {0.2f, 1}, {0.7f, 0.75f}, {1, 0.1f}};
    panel.sendBuildPointsSideOffsetCurve = {{0, 0.2f}, {0.4f, 1}, {1, 0.6f}};
    panel.sendBuildPointsSideOffsetRange = {-110, 110};
    panel.sendBuildPointsParticleSize = {42, 42};
    panel.maxBuildPointsParticles = 30;
    panel.buildPointsPopupTemplate = AddProgressTag;

    Widget& page = *screen.page;
    page.AddWidget("buildPointsPopupRoot").Into(panel.buildPointsPopupRoot);
    page.AddWidget("buildPointsSendRect").Into(panel.buildPointsSendRect);
    page.AddWidget("titleRoot").Into(panel.titleRoot);
    AddNavigation(page, panel);
    AddBuildAndClose(page, panel);
    return panel;
}

// The diorama must already have its configuration and levels, because the stars are made from them
// here. It need not have been shown, as BuildDiorama makes the levels at once and leaves just
// their furnishing for later.
void AddDioramaTitle(UIDioramaPanel& panel, const Diorama& diorama, const std::string& titleKey) {
    Widget& title = panel.titleRoot->Get<Widget>()->AddWidget(diorama.Name());
    // Narrow and low enough to clear the counters, which show while a reward is paid.
    const auto ribbon = Kit::AddRibbon(title, "ribbon", titleKey, Tone::Orange, 280);
    ribbon->At(Anchor::Top, 0, -108);
    Localize(ribbon.text->Named("dioramaTitle"), titleKey);

    Widget& stars = title.AddWidget("stars").At(Anchor::Top, 0, -162).Row(2);
    for (const auto& level : diorama.configurations.front()->levels) {
        Picture& socket = Kit::AddIcon(stars, "socket", Icon::StarEmpty, 52);
        // The star is a child of its socket, so switching it off leaves the empty socket in view.
        // No state is read here: the star follows the level from its next signal on.
        Picture& star = Kit::Animate(Kit::AddIcon(socket, "levelStar", Icon::Star, 52), Kit::Motion::PopIn);
        level->onCompleted.Connect(star, [&star] { star.SetActive(true); });
        level->onNotCompleted.Connect(star, [&star] { star.SetActive(false); });
    }
}

// The canvas carries the popup and its animator, and the fade works on the panel's group beneath
// it. The names of the two states come from the popup class, so that both sides use the same ones.
UIDioramaRewardPopup& BuildDioramaRewardPopup(SceneObject& parent) {
    Canvas& canvas = *Kit::AddScreen(parent, "rewardPopup", Kit::Depth::Panel);
    canvas.AddWidget("blocker").FillScreen().Blocking();
    auto& popup = canvas.Object().Add<UIDioramaRewardPopup>();

    const auto panel = Kit::AddPanel(canvas, "panel", {.size = {420, 470}, .ribbon = Tone::Green, .closeButton = ""});
    Localize(*panel.title, "DIORAMA_BUILT");
    Widget& content = *panel.content;
    Kit::AddRays(content, "rays", 330, Palette::Of(Tone::Yellow).base).At(0, 80);
    Kit::AddIcon(content, "chestRewardIcon", Icon::CashPile, 170).At(0, 90).Into(popup.chestRewardIcon);
    content.AddLabel("chestRewardText", "", Kit::Coloured(56, Tone::Yellow))
        .At(0, -42)
        .Sized(340, 72)
        .Into(popup.chestRewardText);
    const auto claim = Kit::AddButton(content, "chestRewardButton", {.caption = "CLAIM", .size = {270, 84}});
    claim->At(Anchor::Bottom, 0, 44).Into(popup.chestRewardButton);
    Localize(*claim.caption, "CLAIM");

    // It holds back for a moment, so that the finished level is seen first.
    constexpr float kHoldBack = 0.9f;
    WidgetGroup& group = panel->Group();
    // At alpha 0 the group is switched off as well as transparent. The blocker lies outside the
    // group, so it stays in place during the wait.
    const auto fade = [&group](float alpha) {
        group.alpha = alpha;
        group.SetActive(alpha > 0);
    };
    group.SetActive(false);
    // The animator is on the canvas because the fade switches the group off, and the clip has to
    // go on running then. On entering, alpha stays 0 until 0.9 s and reaches 1 at 1.05 s. On
    // leaving, it holds 1 until 0.15 s and is 0 at 0.5 s, so kExitSeconds must be no less than
    // 0.5.
    canvas.Object()
        .Add<Animator>()
        .AddState(UIDioramaRewardPopup::kEnterState,
                  AnimationClip::Once(kHoldBack + 0.15f).Value(group, fade, {{kHoldBack, 0}, {kHoldBack + 0.15f, 1}}))
        .AddState(UIDioramaRewardPopup::kExitState,
                  AnimationClip::Once(UIDioramaRewardPopup::kExitSeconds).Value(group, fade, {{0.15f, 1}, {0.5f, 0}}));
    return popup;
}

}  // namespace Scenes
