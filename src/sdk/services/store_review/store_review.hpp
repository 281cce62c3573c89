#pragma once

#include <optional>
#include <string>

#include "sdk/prelude.hpp"

namespace Tavrin {

/// What the store hands out for one showing of its review form.
struct ReviewInfo {
    std::string token;
};

/// The store's in-app review service, provided to the runtime by the platform.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    /// None when the store can't take a review.
    virtual Task<std::optional<ReviewInfo>> RequestReviewFlow() = 0;
    /// Shows the store's form, and answers whether that ended without an error.
    virtual Task<bool> LaunchReviewFlow(ReviewInfo info) = 0;
};

}  // namespace Tavrin
