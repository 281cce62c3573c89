#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "sdk/prelude.hpp"
#include "sdk/services/foundation/exception_text.hpp"

namespace Tavrin::Sdk::Configuration {

/// What a module keeps instead of a config object. A patch only announces a new value; the owner decides when to
/// switch to it. Main thread only.
template <class T>
class IConfigHandle {
public:
    virtual ~IConfigHandle() = default;

    Signal<> UpdateAvailable;

    /// The adopted value. The reference is good until the next `UpdateConfig`: copy what must outlast a wait.
    virtual const T& Config() const = 0;

    /// Adopts the newest value received.
    virtual void UpdateConfig() = 0;
};

template <class T>
using ConfigHandlePtr = std::shared_ptr<IConfigHandle<T>>;

class INotifyConfigChanged {
public:
    virtual ~INotifyConfigChanged() = default;

    /// `config` holds a `std::shared_ptr<const T>`. Never throws.
    virtual void NotifyConfigChange(const std::any& config) = 0;
};

template <class T>
class ConfigHandle final : public IConfigHandle<T>, public INotifyConfigChanged {
public:
    using Value = std::shared_ptr<const T>;

    explicit ConfigHandle(Value config) : config_(config), latestConfig_(std::move(config)) {}

    const T& Config() const override { return *config_; }
    void UpdateConfig() override { config_ = latestConfig_; }
    bool IsUpToDate() const { return config_ == latestConfig_; }

    void NotifyConfigChange(const std::any& config) override {
        try {
            latestConfig_ = std::any_cast<Value>(config);
        } catch (const std::bad_any_cast&) {
            Engine::Log::Warning("Failed to notify config change.\n{}", ExceptionText(std::current_exception()));
            return;
        }
        this->UpdateAvailable.EmitGuarded(Engine::Log::Exception);
    }

private:
    Value config_;
    Value latestConfig_;
};

}  // namespace Tavrin::Sdk::Configuration
