#pragma once

#include "sdk/services/analytics/event_data.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// Adds to the user properties of every event. Implementations are found through `ReflectionUtility`.
class IPropertiesProvider {
public:
    virtual ~IPropertiesProvider() = default;
    virtual EventData GetProperties() const = 0;
};

/// The facade's user properties, and the player's progress.
class AnalyticsUserPropertiesProvider final : public IPropertiesProvider {
public:
    EventData GetProperties() const override;
};

}  // namespace ZizudaRovaz::TavrinCorvel
