#pragma once

#include <string>

#include "game/prelude.hpp"

namespace Game::Utilities {

/// The short money text used everywhere: "$999", "$12.5K", "-$3M". The decimal mark is the device's.
class MoneyFormatter {
public:
    static std::string Format(float amount) { return FormatInternal(amount, true); }
    static std::string FormatNoCurrency(float amount) { return FormatInternal(amount, false); }

private:
    static std::string FormatInternal(float amount, bool includeCurrency);
};

}  // namespace Game::Utilities

namespace Game {
using Utilities::MoneyFormatter;
}
