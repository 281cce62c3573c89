/*
 * Builds short money text in the order sign, currency mark, shortened size, with the sign taken
 * off before the size is scaled.
 */
#include "game/core/economy/money_formatter.hpp"

#include <cmath>

#include "engine/text/numbers.hpp"

namespace Game::Utilities {
namespace {

std::string Shortened(float size) {
    constexpr std::pair<float, char> kUnits[] = {{1e9f, 'B'}, {1e6f, 'M'}, {1e3f, 'K'}};
    // Largest unit first: 2,500,000 stops at M as 2.5 and is never tried against K.
    for (const auto& [unit, letter] : kUnits) {
        if (size >= unit) return FormatDecimals(size / unit, 1) + letter;
    }
    return FormatDecimals(size, 0);
}

}  // namespace

std::string MoneyFormatter::FormatInternal(float amount, bool includeCurrency) {
    return std::string(amount < 0 ? "-" : "") + (includeCurrency ? "$" : "") + Shortened(std::abs(amount));
}

}  // namespace Game::Utilities
