#include "sdk/services/remote_variables/dynamic_variable.hpp"

#include <map>
#include <memory>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "sdk/services/logging/logger.hpp"
#include "sdk/services/remote_variables/dvr_collection.hpp"
#include "sdk/services/remote_variables/dvr_database.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace ZizudaRovaz::Ostrand {
namespace {

using Tavrin::Json;

auto Logger() { return Tavrin::LoggerFactory::Create("ZizudaRovaz.Ostrand.DynamicVariable"); }

/// The last delivered value that a read could not use, by key, so that each is said once.
struct UnusableValues {
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> reported;
};

/// Whether the store files a delivered value in the table of `T`, and what such a value is called.
template <class T>
struct Filed;
template <>
struct Filed<bool> {
    static constexpr const char* kKind = "a boolean";
    static bool Takes(const Json& token) { return token.is_boolean(); }
};
template <>
struct Filed<int> {
    static constexpr const char* kKind = "a 32-bit integer";
    static bool Takes(const Json& token) { return IsInt32(token); }
};
template <>
struct Filed<double> {
    static constexpr const char* kKind = "a number with a fraction or an exponent";
    static bool Takes(const Json& token) { return token.is_number_float(); }
};
template <>
struct Filed<std::string> {
    static constexpr const char* kKind = "a text, an object or an array";
    static bool Takes(const Json& token) { return token.is_string() || token.is_structured(); }
};

template <class T>
std::string Written(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return "\"" + Engine::Log::Outside(value) + "\"";
    } else {
        return fmt::format("{}", value);
    }
}

/// A value that the server sent for `key` but that no read as a `T` can use is logged, with what the read answers
/// instead: the store keeps each value only in the table of its JSON type.
template <class T>
void SayWhenUnusable(std::string_view key, const T& answer) {
    DvrDatabase* database = Config::FindDvrDatabase();
    const auto* delivered = database ? database->raw.TryGet(key) : nullptr;
    if (!delivered || Filed<T>::Takes(*delivered->Value())) return;
    std::shared_ptr<const Json>& reported = Engine::Service<UnusableValues>().reported[NormalizeKey(key)];
    if (reported == delivered->Value()) return;
    reported = delivered->Value();
    Logger()->LogWarning(fmt::format("The remote variable {} is {}, which is not {}; it reads as {}.", key,
                                     Engine::Log::Outside(reported->dump()), Filed<T>::kKind, Written(answer)));
}

}  // namespace

template <class T>
T DynamicVariable<T>::Get(std::string_view key, const T& defaultValue) {
    if (!Engine::Runtime::Exists()) return defaultValue;
    // The tables already hold the cached or shipped values while the first request is under way.
    if (!Config::Initialized()) {
        Logger()->LogWarning("You're trying to access " + std::string(key) +
                             " Varix value before Varix is initialised.");
    }
    const Observable<T>* held = DvrCollection().TryGet(key);
    const T answer = held ? held->Value() : defaultValue;
    SayWhenUnusable(key, answer);
    return answer;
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
