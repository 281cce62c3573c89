/*
 * Builds a full-screen page in two parts, one with the countdown and one with the closing button,
 * and swaps them when the time is up. OnFrame counts down; the closing and the leaving button both
 * end in Close, which uncovers the game and then tells the listener whether the countdown had
 * finished. Open sets the duration before it builds, since Build draws the countdown at once and
 * divides by that duration.
 */
#include "platform/ads/placeholder_page.hpp"

#include "art/kit/kit.hpp"
#include "engine/scene/scene.hpp"
#include "platform/ads/placeholder_texts.hpp"

namespace Platform {
namespace {

using namespace Art;

// Above the game and the banner.
constexpr int kSortingOrder = 990;
constexpr float kRewardedSeconds = 3;
constexpr float kInterstitialSeconds = 1;

void AddPoster(Widget& page, const DataNode& texts, Tone tone) {
    Picture& card = Kit::AddCard(page, "adPoster", {440, 400}).At(0, 130);
    Kit::AddRibbon(card, "adTitle", texts.Get<std::string>("title"), Tone::Orange, 470)->At(Anchor::Top, 0, 0);
    Picture& screen = Kit::AddCard(card, "adScreen", {380, 210}, tone).At(0, 40);
    Kit::AddGlow(screen, "glow", 200, kWhite.WithAlpha(0.6f));
    Kit::Animate(Kit::AddIcon(screen, "icon", Icon::Video, 140), Kit::Motion::Pulse);
    card.AddLabel("adNoteText", texts.Get<std::string>("note"), Kit::Paragraph(25))
        .Dock(Anchor::Bottom, 0, 22)
        .Sized(380, 104);
}

void AddStatus(Widget& parent, const std::string& text) {
    parent.AddLabel("adStatusText", text, Kit::Outlined(30)).At(0, -250).Sized(480, 44);
}

}  // namespace

PlaceholderPage& PlaceholderPage::Open(bool isRewarded) {
    SceneObject& root = AddObject("placeholderAd");
    root.SetOverlay();
    root.KeepAcrossScenes();
    auto& ad = root.Add<PlaceholderPage>();
    ad.seconds_ = ad.secondsLeft_ = isRewarded ? kRewardedSeconds : kInterstitialSeconds;
    Spawn([&] { ad.Build(AddCanvas(root, "adCanvas", kSortingOrder), isRewarded); });
    Runtime::Current().Cover(root);
    return ad;
}

void PlaceholderPage::Build(Widget& page, bool isRewarded) {
    const DataNode texts = PlaceholderTexts();
    const auto text = [&texts](std::string_view key) { return texts.Get<std::string>(key); };
    const Tone tone = isRewarded ? Tone::Purple : Tone::Blue;
    Kit::AddBackdrop(page, tone);
    AddPoster(page, texts, tone);

    page.AddWidget("adRunning").Into(running_);
    const auto ring = Kit::AddRingMeter(*running_, "adCountdown", "adCountdownFill", Tone::Yellow, 116);
    ring->At(0, -160);
    ring.fill->Into(adCountdownFill_);
    ring.text->Into(adCountdownText_);
    ShowCountdown();

    page.AddWidget("adFinished").Hidden().Into(finished_);
    Kit::Animate(Kit::AddIcon(*finished_, "adDoneIcon", isRewarded ? Icon::Gift : Icon::Tick, 116).At(0, -160),
                 Kit::Motion::PopIn);
    // A rewarded page has a status line at -250, so its button sits 40 units lower than an
    // interstitial's.
    Kit::AddButton(*finished_, "adCloseButton",
                   {.caption = text(isRewarded ? "collect" : "continue"), .size = {300, 88}})
        ->At(0, isRewarded ? -330 : -290)
        .OnClick(*this, &PlaceholderPage::Close);
    // An interstitial gets no leaving button, so its only button appears after the countdown.
    if (!isRewarded) return;

    AddStatus(*running_, text("watch"));
    AddStatus(*finished_, text("earned"));
    // Far from where the collecting button comes up, so that an eager finger doesn't forfeit the reward.
    Kit::AddButton(*running_, "adLeaveButton", {.tone = Tone::Navy, .caption = text("leave"), .size = {170, 56}})
        ->Dock(Anchor::TopRight, -16, -16)
        .OnClick(*this, &PlaceholderPage::Close);
}

void PlaceholderPage::OnFrame() {
    // Once at or below zero the time is left alone, so Close can read the outcome from it and the
    // swap isn't repeated.
    if (secondsLeft_ <= 0) return;
    // Real time, because the game is paused under the page.
    secondsLeft_ -= Time::Delta(TimeBase::Real);
    ShowCountdown();
    running_->SetActive(secondsLeft_ > 0);
    finished_->SetActive(secondsLeft_ <= 0);
}

void PlaceholderPage::ShowCountdown() {
    // With 1.2 of 3 seconds left, the ring is filled to 1 - 1.2 / 3 = 0.6 and the text, rounded
    // up, says 2. The last frame can take the time below zero, and the clamp keeps the ring from
    // passing 1.
    adCountdownFill_->fillAmount = 1 - std::max(secondsLeft_, 0.0f) / seconds_;
    adCountdownText_->SetText(std::to_string(CeilToInt(secondsLeft_)));
}

void PlaceholderPage::Close() {
    SetActive(false);
    // The lines below still use the object and its signal, so they rely on Destroy leaving both
    // alive until this method returns.
    Object().Destroy();
    Runtime::Current().Uncover(Object());
    closed.Emit(secondsLeft_ <= 0);
}

}  // namespace Platform
