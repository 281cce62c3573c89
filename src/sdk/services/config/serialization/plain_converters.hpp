#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "sdk/services/foundation/json.hpp"

namespace Tavrin::Sdk::Configuration {

/// A number fits when the member's type can hold it; an integer member also takes a whole number written as 5.0.
template <class T>
struct NumberConverter {
    static bool Read(const Json& json, T& value) {
        if (!json.is_number()) return false;
        const double number = json.get<double>();
        if constexpr (std::is_integral_v<T>) {
            if (json.is_number_unsigned()) return Narrow(json.get<std::uint64_t>(), value);
            if (json.is_number_integer()) return Narrow(json.get<std::int64_t>(), value);
            return number == std::trunc(number) && std::abs(number) < 0x1p63 &&
                   Narrow(static_cast<std::int64_t>(number), value);
        } else {
            if (std::abs(number) > std::numeric_limits<T>::max()) return false;
            value = static_cast<T>(number);
            return true;
        }
    }

    static Json Write(const T& value) { return value; }

private:
    static bool Narrow(auto number, T& value) {
        if (!std::in_range<T>(number)) return false;
        value = static_cast<T>(number);
        return true;
    }
};

/// A flag or a text, which fits only a JSON value of its own kind.
template <class T, Json::value_t kKind>
struct ExactConverter {
    static bool Read(const Json& json, T& value) {
        if (json.type() != kKind) return false;
        json.get_to(value);
        return true;
    }

    static Json Write(const T& value) { return value; }
};

using FlagConverter = ExactConverter<bool, Json::value_t::boolean>;
using TextConverter = ExactConverter<std::string, Json::value_t::string>;

}  // namespace Tavrin::Sdk::Configuration
