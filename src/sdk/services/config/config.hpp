#pragma once

#include <any>
#include <memory>
#include <stdexcept>

#include "sdk/prelude.hpp"
#include "sdk/services/config/config_handle.hpp"
#include "sdk/services/config/config_info.hpp"

namespace Tavrin::Sdk::Configuration {

class ConfigNotInitializedException : public std::logic_error {
public:
    ConfigNotInitializedException()
        : std::logic_error(
              "Configuration has not been initialized. Call 'Config.Initialize' before accessing Config.") {}
};

class IConfigService {
public:
    virtual ~IConfigService() = default;

    virtual bool IsInitialized() const = 0;
    virtual Task<> Initialize() = 0;
    virtual void Deinitialize() = 0;

    /// A new handle with its own freshly read value. It is told of patches for as long as the caller keeps it.
    template <class T>
    ConfigHandlePtr<T> GetHandle() {
        const ConfigType& type = ConfigInfo::Of<T>();
        auto handle = std::make_shared<ConfigHandle<T>>(std::any_cast<std::shared_ptr<const T>>(GetConfig(type)));
        TrackHandle(type, handle);
        return handle;
    }

    /// Starts a patch pass if a source offers something new. A request made during a pass is dropped.
    virtual void RequestCatalogUpdate() = 0;

protected:
    virtual std::any GetConfig(const ConfigType& type) = 0;
    virtual void TrackHandle(const ConfigType& type, std::weak_ptr<INotifyConfigChanged> handle) = 0;
};

/// The way to the SDK's settings: one JSON catalog, read through typed handles. Main thread only.
class Config {
public:
    /// Loads the shipped catalog and runs the first patch pass. Fails when the catalog is not JSON.
    static Task<> Initialize();

    /// Also runs when the application quits.
    static void Deinitialize();

    static bool IsInitialized();

    /// Null before `Initialize` and after `Deinitialize`.
    static std::shared_ptr<IConfigService> Service();

    template <class T>
    static ConfigHandlePtr<T> GetHandle() {
        if (!Service()) throw ConfigNotInitializedException();
        return Service()->GetHandle<T>();
    }

    static void RequestCatalogUpdate();

    static inline Signal<> Initialized;
};

}  // namespace Tavrin::Sdk::Configuration
