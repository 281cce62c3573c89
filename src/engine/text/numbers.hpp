#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// How a language writes numbers. A default one is the invariant culture.
struct Culture {
    std::string language = "en";  ///< In small letters.
    std::string region;           ///< In capitals; may be empty.
    char decimalMark = '.';
    char groupMark = ',';

    /// From a tag such as "de_DE", "pt-BR" or "fr_FR.UTF-8".
    static Culture FromLocale(std::string_view tag);
    /// The running application's.
    static Culture Device();

    /// The language's name in English, such as "German"; its code when we know no name for it.
    std::string LanguageName() const;
};

/// The format "0.#", "0.##" and so on: at most that many decimals, halves away from zero, no trailing zeros.
/// The value counts to seven significant digits, so that 1.15f rounds as 1.15 does.
std::string FormatDecimals(float value, int mostDecimals, const Culture& culture = Culture::Device());
/// The format "0.00" and so on: exactly that many decimals.
std::string FormatFixed(float value, int decimals, const Culture& culture = Culture::Device());
/// The shortest text that reads back as the same float; "1E+07" and "1E-05" beyond plain notation.
std::string FormatFloat(float value, const Culture& culture = Culture::Device());
/// "12,400".
std::string FormatGrouped(long long value, const Culture& culture = Culture::Device());

/// A finite number in the invariant culture, with an optional sign and white space around it; none if it doesn't
/// fit. For int, std::int64_t, float and double.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);
/// None unless every piece parses. For int and float.
template <class Number>
std::optional<std::vector<Number>> ParseNumberList(std::string_view text, char separator = ',');

}  // namespace Engine
