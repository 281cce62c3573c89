#pragma once

#include "sdk/prelude.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::MediationMax::EventSafeInvoker {

/// A subscriber's exception is logged and goes no further. The subscribers after it miss that raise.
template <class... Args>
void SafeInvoke(ILogger& logger, const Signal<Args...>& event, std::type_identity_t<Args>... args) {
    try {
        event.Emit(args...);
    } catch (...) {
        logger.LogError(std::current_exception());
    }
}

}  // namespace Tavrin::Sdk::MediationMax::EventSafeInvoker
