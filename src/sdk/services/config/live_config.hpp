#pragma once

#include "sdk/services/config/config.hpp"

namespace Tavrin::Sdk::Configuration {

/// A config that adopts each update as it arrives, and reads as its defaults while there is no catalog.
template <class T>
class LiveConfig : public Engine::Owner {
public:
    LiveConfig() = default;
    LiveConfig(const LiveConfig&) = delete;

    /// Good until the next update.
    const T& Get() {
        if (!handle_ && Config::IsInitialized()) {
            handle_ = Config::GetHandle<T>();
            handle_->UpdateAvailable.Connect(*this, [this] { handle_->UpdateConfig(); });
        }
        return handle_ ? handle_->Config() : defaults_;
    }

private:
    ConfigHandlePtr<T> handle_;
    T defaults_{};
};

}  // namespace Tavrin::Sdk::Configuration
