#include "sdk/services/identity/device_identifiers.hpp"

#include "engine/core/runtime.hpp"
#include "sdk/services/identity/identifiers.hpp"
#include "sdk/services/logging/logger.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

std::string advertisingIdentifier = Identifiers::kEmptyId;
std::string vendorIdentifier = Identifiers::kEmptyId;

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
    advertisingIdentifier = co_await Query(&IAdvertisingIdService::RequestAdvertisingId);
    vendorIdentifier = co_await Query(&IAdvertisingIdService::RequestVendorId);
}

const std::string& DeviceIdentifiers::AdvertisingIdentifier() { return advertisingIdentifier; }
const std::string& DeviceIdentifiers::VendorIdentifier() { return vendorIdentifier; }

}  // namespace ZizudaRovaz::TavrinCorvel
