/*
 * Simulates ad loading with on-screen prompts whose outcome a tester can decide. Show creates a
 * shared container on demand, adds a prompt and awaits its answer; the prompt's frame updates or
 * its buttons complete that task. The container lives as long as some call to Show is waiting, and
 * keeps its column clear of the screen's unsafe areas and the banner.
 */
#include "sdk/ads/test_ads/ad_load_prompt.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout.hpp"
#include "sdk/services/bridge/banner_safe_area_helper.hpp"

namespace Tavrin::Sdk::Ads::Dummy {
namespace {

constexpr float kSafeAreaPeriod = 0.3f;

}  // namespace

Task<bool> AdLoadPrompt::Run(const std::string& adUnitId, const std::string& adName, Seconds loadTime) {
    Widget& root = *Object().Get<Widget>();
    Document::Load(root, "TavrinDummyAds/AdLoadPrompt");
    adUnitIdLabel_ = Document::Find<Label>(root, "ad-unit-id-label");
    progressBar_ = Document::Find(root, "progress-bar");
    loadTime_ = loadTime;

    Document::Find<Label>(root, "ad-load-header")->SetText(adName + " loading");
    adUnitIdLabel_->SetText(adUnitId);
    // Cancel reports a failed load, while skip reports success at once, just as running out of
    // time does.
    Document::Find<Button>(root, "cancel-button")->clicked.Connect(*this, [this] { Complete(false); });
    Document::Find<Button>(root, "skip-button")->clicked.Connect(*this, [this] { Complete(true); });
    Document::Find<Button>(root, "add-time-button")->clicked.Connect(*this, [this] { loadTime_ += Seconds(1); });
    SetProgress(0);
    return outcome_.GetTask();
}

void AdLoadPrompt::OnFrame() {
    if (IsCompleted()) return;
    elapsedTime_ += Seconds(Time::Delta(TimeBase::Real));
    // This check also keeps the division below sound: a load time of 0 completes here, and the
    // share passed on stays under 1. After 1.5 of 5 seconds the bar is at 0.3.
    if (elapsedTime_ >= loadTime_) return Complete(true);
    SetProgress(static_cast<float>(elapsedTime_ / loadTime_));
}

void AdLoadPrompt::SetProgress(float share) { progressBar_->SetAnchors({0, 0}, {share, 1}); }

void AdLoadPrompt::Complete(bool loaded) {
    SetProgress(0);
    adUnitIdLabel_->SetText("");
    outcome_.SetResult(loaded);
}

Task<bool> LoadAdPromptContainer::Show(std::string adUnitId, std::string adName, Seconds adLoadDuration) {
    if (!instance_) instance_ = CreateView<LoadAdPromptContainer>();
    const Ref<LoadAdPromptContainer> container = instance_;
    // Counts the calls still waiting. With two prompts open, the first to finish lowers the count
    // to 1 and leaves the container for the other.
    ++container->usageCounter_;
    const bool loaded = co_await container->PromptAdLoad(adUnitId, adName, adLoadDuration);
    // The shared reference is cleared before the object is destroyed, so the next Show builds a
    // new container.
    if (--container->usageCounter_ == 0) std::exchange(instance_, nullptr)->Object().Destroy();
    co_return loaded;
}

void LoadAdPromptContainer::OnCreate() {
    promptContainer_ = document->AddWidget("panel").AddWidget("promptContainer").Column(8, Anchor::Top);
}

Task<bool> LoadAdPromptContainer::PromptAdLoad(std::string adUnitId, std::string adName, Seconds loadTime) {
    Widget& root = promptContainer_->AddWidget("adLoadPrompt").At(Anchor::Centre).Column();
    prompts_.emplace_back(root.Object().Add<AdLoadPrompt>());
    const bool loaded = co_await prompts_.back()->Run(adUnitId, adName, loadTime);
    // It keeps its place, so that the prompts after it don't move under the tester's finger.
    root.Group().alpha = 0;
    RemoveFinishedPromptsFromEnd();
    co_return loaded;
}

void LoadAdPromptContainer::RemoveFinishedPromptsFromEnd() {
    // Stops at the last prompt still running. With A, B and C open, B finishing only hides it;
    // when C finishes, C and then B are removed, and A stays where it was.
    for (; !prompts_.empty() && prompts_.back()->IsCompleted(); prompts_.pop_back()) {
        prompts_.back()->SetActive(false);
        prompts_.back()->Object().Destroy();
    }
}

void LoadAdPromptContainer::OnFrame() {
    sinceSafeAreaUpdate_ += Time::Delta(TimeBase::Real);
    // The safe area can change as banners come and go, so it is polled, but only about every 0.3
    // seconds.
    if (sinceSafeAreaUpdate_ < kSafeAreaPeriod) return;
    sinceSafeAreaUpdate_ = 0;
    UpdateSafeArea();
}

void LoadAdPromptContainer::UpdateSafeArea() {
    const Rect safe = TavrinCorvel::BannerSafeAreaHelper::GetBannerAdjustedSafeArea();
    // The insets are in screen pixels: on a screen 2400 high with a safe area from 100 to 2250,
    // they are 100 and 150. The division below turns them into interface units.
    const Vec4 padding(0, safe.y, 0, Service<Screen>().Size().y - safe.Max().y);
    promptContainer_->Object().Get<Layout>()->arrangement.padding = padding / Service<Interface>().PixelsPerUnit();
}

}  // namespace Tavrin::Sdk::Ads::Dummy
