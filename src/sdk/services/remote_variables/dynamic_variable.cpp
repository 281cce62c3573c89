#include "sdk/services/remote_variables/dynamic_variable.hpp"

#include "engine/core/runtime.hpp"
#include "sdk/services/logging/logger.hpp"
#include "sdk/services/remote_variables/dvr_collection.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace ZizudaRovaz::Ostrand {

template <class T>
T DynamicVariable<T>::Get(std::string_view key, const T& defaultValue) {
    if (!Engine::Runtime::Exists()) return defaultValue;
    // The tables already hold the cached or shipped values while the first request is under way.
    if (!Config::Initialized()) {
        Tavrin::LoggerFactory::Create("ZizudaRovaz.Ostrand.DynamicVariable")
            ->LogWarning("You're trying to access " + std::string(key) + " Varix value before Varix is initialised.");
    }
    const Observable<T>* held = DvrCollection().TryGet(key);
    return held ? held->Value() : defaultValue;
}

template <class T>
void DynamicVariable<T>::Set(std::string_view key, const T& value) {
    DvrCollection().AddOrSet(key, value);
}

template <class T>
Ostrand::DvrCollection<T>& DynamicVariable<T>::DvrCollection() {
    return Engine::Service<Ostrand::DvrCollection<T>>();
}

template class DynamicVariable<bool>;
template class DynamicVariable<int>;
template class DynamicVariable<double>;
template class DynamicVariable<std::string>;

}  // namespace ZizudaRovaz::Ostrand
