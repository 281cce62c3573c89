#pragma once

#include "sdk/ads/ad_providers.hpp"
#include "sdk/ads/test_ads/document_view.hpp"

namespace Tavrin::Sdk::Ads::Dummy {

/// A simulated load that a tester may finish, cancel or stretch. It fills its object's widget with its document.
class AdLoadPrompt final : public Component {
public:
    /// True when the ad has loaded, false when the load was cancelled.
    Task<bool> Run(const std::string& adUnitId, const std::string& adName, Seconds loadTime);

    bool IsCompleted() const { return outcome_.IsDone(); }

    void OnFrame() override;

private:
    void SetProgress(float share);
    void Complete(bool loaded);

    Seconds loadTime_{0};
    Seconds elapsedTime_{0};
    CompletionSource<bool> outcome_;
    Ref<Label> adUnitIdLabel_;
    Ref<Widget> progressBar_;
};

/// Stacks the prompts of loads that overlap, and exists only while there are any.
class LoadAdPromptContainer final : public DocumentView {
public:
    static constexpr const char* kDocument = "TavrinDummyAds/LoadAdPromptContainer";
    static constexpr ViewDepth kDepth = ViewDepth::Prompts;

    static Task<bool> Show(std::string adUnitId, std::string adName, Seconds adLoadDuration);

    void OnCreate() override;
    void OnFrame() override;

private:
    Task<bool> PromptAdLoad(std::string adUnitId, std::string adName, Seconds loadTime);
    void RemoveFinishedPromptsFromEnd();
    void UpdateSafeArea();

    static inline Ref<LoadAdPromptContainer> instance_;

    int usageCounter_ = 0;
    Ref<Widget> promptContainer_;
    std::vector<Ref<AdLoadPrompt>> prompts_;
    float sinceSafeAreaUpdate_ = 0;
};

}  // namespace Tavrin::Sdk::Ads::Dummy
