#pragma once

#include <optional>
#include <string>

#include "sdk/prelude.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// The platform's services for advertising ids. Each answers none where there is no such service.
class IAdvertisingIdService {
public:
    virtual ~IAdvertisingIdService() = default;
    virtual Task<std::optional<std::string>> RequestAdvertisingId() = 0;
    virtual Task<std::optional<std::string>> RequestVendorId() = 0;
};

/// The device's ids regardless of consent; everyone but `Identifiers` should ask that class instead.
class DeviceIdentifiers {
public:
    /// Never fails: an id that cannot be had is the zero identifier.
    static Task<> UpdateIdentifiersAsync();

    static const std::string& AdvertisingIdentifier();
    static const std::string& VendorIdentifier();
};

}  // namespace ZizudaRovaz::TavrinCorvel
