#pragma once

#include <optional>
#include <string>

#include "sdk/services/analytics/event_data.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

/// Tells which store installed the application. A service that a platform with a store provides.
class IStoreSource {
public:
    virtual ~IStoreSource() = default;

    /// None when the platform has no answer to that method.
    virtual std::optional<ZizudaRovaz::TavrinCorvel::EventValue> Query(const std::string& method) = 0;
};

/// The values of the "new_install" event. One that is unavailable is logged and left out.
ZizudaRovaz::TavrinCorvel::EventData ReadStoreSource();

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
