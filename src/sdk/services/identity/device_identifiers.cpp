#include "sdk/services/identity/device_identifiers.hpp"

#include <utility>

#include "engine/core/runtime.hpp"
#include "sdk/services/identity/identifiers.hpp"
#include "sdk/services/logging/logger.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

/// What the running application's device told it.
struct PlatformIdentifiers {
    std::string advertising = Identifiers::kEmptyId;
    std::string vendor = Identifiers::kEmptyId;
};

Task<std::string> Query(Task<std::optional<std::string>> (IAdvertisingIdService::*request)()) {
    std::optional<std::string> id;
    try {
        if (auto* service = FindService<IAdvertisingIdService>()) id = co_await (service->*request)();
    } catch (const std::exception& error) {
        LoggerFactory::Create<DeviceIdentifiers>()->LogTrace(error.what());
    }
    co_return id.value_or(Identifiers::kEmptyId);
}

}  // namespace

Task<> DeviceIdentifiers::UpdateIdentifiersAsync() {
    std::string advertising = co_await Query(&IAdvertisingIdService::RequestAdvertisingId);
    Service<PlatformIdentifiers>().advertising = std::move(advertising);
    std::string vendor = co_await Query(&IAdvertisingIdService::RequestVendorId);
    Service<PlatformIdentifiers>().vendor = std::move(vendor);
}

const std::string& DeviceIdentifiers::AdvertisingIdentifier() { return Service<PlatformIdentifiers>().advertising; }
const std::string& DeviceIdentifiers::VendorIdentifier() { return Service<PlatformIdentifiers>().vendor; }

}  // namespace ZizudaRovaz::TavrinCorvel
