/*
 * Holds the plain values that describe an ad and an earned reward. Both classes are filled once by
 * their constructor and have no setters, so a payload can be shared among listeners without one
 * changing it for another.
 */
#pragma once

#include <utility>

#include "sdk/ads/ad_units.hpp"

// The payloads that the units and every provider raise their events with.

namespace Tavrin::Sdk::Ads {

class AdInfo final : public IAdInfo {
public:
    AdInfo(std::string adUnitId, std::optional<std::string> placementName)
        : adUnitId_(std::move(adUnitId)), placementName_(std::move(placementName)) {}

    std::string AdUnitId() const override { return adUnitId_; }
    // An absent placement stays distinct from an empty name, so callers must test it before use.
    std::optional<std::string> PlacementName() const override { return placementName_; }

private:
    std::string adUnitId_;
    std::optional<std::string> placementName_;
};

inline AdInfoPtr MakeAdInfo(std::string adUnitId, std::optional<std::string> placementName = std::nullopt) {
    // The result is shared, so a listener may keep it after the event has ended.
    return std::make_shared<AdInfo>(std::move(adUnitId), std::move(placementName));
}

class AdReward final : public IAdReward {
public:
    AdReward(std::string name, int amount, std::string adPlacementName)
        : name_(std::move(name)), amount_(amount), adPlacementName_(std::move(adPlacementName)) {}

    std::string Name() const override { return name_; }
    int Amount() const override { return amount_; }
    std::string AdPlacementName() const override { return adPlacementName_; }

    std::string ToString() const {
        // Doubled braces print as single ones: `AdReward { Name = coins, Amount = 5,
        // AdPlacementName = shop }`.
        return fmt::format("AdReward {{ Name = {}, Amount = {}, AdPlacementName = {} }}", name_, amount_,
                           adPlacementName_);
    }
    bool operator==(const AdReward& other) const {
        // Compares by content, so two separately made rewards with the same three values are
        // equal.
        return name_ == other.name_ && amount_ == other.amount_ && adPlacementName_ == other.adPlacementName_;
    }

private:
    std::string name_;
    int amount_;
    std::string adPlacementName_;
};

}  // namespace Tavrin::Sdk::Ads
