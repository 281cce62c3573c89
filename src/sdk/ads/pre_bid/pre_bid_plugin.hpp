#pragma once

#include <functional>
#include <variant>

#include "sdk/ads/plugin_support.hpp"

namespace Tavrin::Sdk::MediationMax::Amazon {

struct BidRequest {
    enum class Kind { Banner, Video };

    Kind kind;
    int width;
    int height;
    std::string slotId;
    std::string mediationName;
};

struct BidResponse {
    std::string payload;  ///< Meant for the mediation plug-in alone.
};

struct BidError {
    std::string message;
};

using AmazonMaxAdResponse = std::variant<BidError, BidResponse>;

/// The service that bids for an ad slot before the mediation plug-in loads it. The platform provides it to the runtime;
/// without one, nothing is pre-bid.
class IPreBidPlugin {
public:
    virtual ~IPreBidPlugin() = default;

    virtual void Start(const std::string& appId) = 0;
    virtual void EnableLogging() = 0;
    virtual void EnableTestMode() = 0;

    /// `answer` may be called on any thread.
    virtual void RequestBid(const BidRequest& request, std::function<void(AmazonMaxAdResponse)> answer) = 0;
};

}  // namespace Tavrin::Sdk::MediationMax::Amazon
