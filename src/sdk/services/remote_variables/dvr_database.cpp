/*
 * Sorts a JSON object of parameters into typed tables and passes each typed value on to
 * `DynamicVariable`. `Update` handles keys one at a time, skips those whose text is unchanged and
 * logs a failure without stopping the rest. Keys absent from the object keep their earlier values.
 */
#include "sdk/services/remote_variables/dvr_database.hpp"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "sdk/services/logging/logger.hpp"
#include "sdk/services/remote_variables/dynamic_variable.hpp"

namespace ZizudaRovaz::Ostrand {
namespace {

using Tavrin::Json;

constexpr const char* kUpdateFailed = "There was an error trying to update DVR database";

auto Logger() { return Tavrin::LoggerFactory::Create<DvrDatabase>(); }

// Throws rather than letting the conversion wrap: 2147483648 is refused. `Update` catches this for
// the one key, whose raw token has been stored by then.
int ToInt32(const std::string& key, const Json& token) {
    if (!IsInt32(token)) throw std::overflow_error("The value of " + key + " does not fit 32 bits.");
    return token.get<int>();
}

template <class T>
void File(DvrCollection<T>& table, const std::string& key, const T& value) {
    table.AddOrSet(key, value);
    DynamicVariable<T>::Set(key, value);
}

}  // namespace

bool IsInt32(const Json& token) {
    // Unsigned tokens also count as integers, so they are tested first. Read as signed 64-bit,
    // 18446744073709551615 would become -1 and seem to fit.
    if (token.is_number_unsigned()) return std::in_range<int>(token.get<std::uint64_t>());
    return token.is_number_integer() && std::in_range<int>(token.get<std::int64_t>());
}

void DvrDatabase::Update(const Json& parameters) {
    if (!parameters.is_object()) {
        return Logger()->LogError(kUpdateFailed, std::make_exception_ptr(std::invalid_argument("No parameters.")));
    }
    for (const auto& [key, token] : parameters.items()) {
        try {
            if (!AlreadyHolds(key, token)) SetCollectionParameter(key, token);
        } catch (const std::exception&) {
            Logger()->LogError(kUpdateFailed, std::current_exception());
        }
    }
}

bool DvrDatabase::AlreadyHolds(const std::string& key, const Json& token) {
    const auto* held = raw.TryGet(key);
    // Compared as text, since 3 and 3.0 are equal as trees and yet belong in different tables.
    return held && held->Value()->dump() == token.dump();
}

void DvrDatabase::SetCollectionParameter(const std::string& key, const Json& token) {
    // A null is not stored, so whatever the key held before stays in place.
    if (token.is_null()) {
        return Logger()->LogWarning(
            "Cannot recognize standard type Null : please get in touch with your publishing manager.");
    }
    // The raw token is kept even when no typed table takes it, for the bindings that read it whole.
    raw.AddOrSet(key, std::make_shared<const Json>(token));
    // The token's type picks the table, not the key's prefix: 3 goes to `ints` and 3.0 to
    // `doubles`.
    if (token.is_boolean()) {
        File(booleans, key, token.get<bool>());
    } else if (token.is_number_integer()) {
        File(ints, key, ToInt32(key, token));
    } else if (token.is_number_float()) {
        File(doubles, key, token.get<double>());
    } else {
        // Arrays and objects end up here too, as JSON text indented by two spaces.
        File(strings, key, token.is_string() ? token.get<std::string>() : token.dump(2));
    }
}

}  // namespace ZizudaRovaz::Ostrand
