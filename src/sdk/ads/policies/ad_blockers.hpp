#pragma once

#include "sdk/ads/policies/ad_policies.hpp"

namespace Tavrin::Sdk::Ads {

/// Decides whether an ad of a format may be loaded and shown.
class IAdBlocker {
public:
    virtual ~IAdBlocker() = default;

    virtual bool IsAdTypeAllowed(AdType type) const = 0;
    virtual bool CanPreloadAd(AdType type) const = 0;
    virtual bool CanShowAd(AdType type) const = 0;
    virtual std::string CreateCannotShowAdMessage(AdType type) const = 0;
};

/// Decides by the policies, and refuses until it has been given some. The state must outlive it.
class PolicyAdBlocker final : public IAdBlocker {
public:
    explicit PolicyAdBlocker(const AdsGameState& gameState) : gameState_(gameState) {}

    void SetPolicies(AdPolicies policies) { adPolicies_ = std::move(policies); }

    bool IsAdTypeAllowed(AdType type) const override;
    bool CanPreloadAd(AdType type) const override { return Allows(type, &AdPolicyGroup::canPreloadPolicies); }
    bool CanShowAd(AdType type) const override { return Allows(type, &AdPolicyGroup::canShowPolicies); }

    /// One line for each policy that refuses, those about showing first.
    std::string CreateCannotShowAdMessage(AdType type) const override;

private:
    /// Null when no rules hold for that type.
    const AdPolicyGroup* GroupInForce(AdType type) const;
    bool Allows(AdType type, std::vector<AdPolicy> AdPolicyGroup::*policies) const;

    const AdsGameState& gameState_;
    std::optional<AdPolicies> adPolicies_;
};

/// Allows or refuses everything.
class ManualAdBlocker final : public IAdBlocker {
public:
    explicit ManualAdBlocker(bool areAdsAllowed) : areAdsAllowed_(areAdsAllowed) {}

    bool AreAdsAllowed() const { return areAdsAllowed_; }

    bool IsAdTypeAllowed(AdType) const override { return areAdsAllowed_; }
    bool CanPreloadAd(AdType) const override { return areAdsAllowed_; }
    bool CanShowAd(AdType) const override { return areAdsAllowed_; }
    std::string CreateCannotShowAdMessage(AdType) const override { return "Ads are blocked."; }

private:
    bool areAdsAllowed_;
};

/// A blocker as one format's unit sees it. The blocker must outlive it.
class TypedAdBlocker {
public:
    TypedAdBlocker(const IAdBlocker& blocker, AdType type) : blocker_(blocker), type_(type) {}

    bool IsAdAllowed() const { return blocker_.IsAdTypeAllowed(type_); }
    bool CanPreloadAd() const { return blocker_.CanPreloadAd(type_); }
    bool CanShowAd() const { return blocker_.CanShowAd(type_); }
    std::string CreateCannotShowAdMessage() const { return blocker_.CreateCannotShowAdMessage(type_); }

private:
    const IAdBlocker& blocker_;
    AdType type_;
};

}  // namespace Tavrin::Sdk::Ads
