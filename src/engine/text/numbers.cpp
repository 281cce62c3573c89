/*
 * Turns numbers into text and back. Formatting first builds the text with a point as its decimal
 * mark and swaps in the culture's mark last, so trimming can rely on the point; parsing knows the
 * point only. The two depend on each other, as Rounded uses ParseNumber to scale a value through
 * its text.
 */
#include "engine/text/numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/runtime.hpp"
#include "engine/text/strings.hpp"

namespace Engine {
namespace {

// The spaces around each name, at both ends too, let a search for a whole name between spaces work
// without matching part of another.
constexpr std::string_view kCommaLanguages =
    " az be bg bs ca cs da de el es et eu fi fr gl hr hu id is it kk lt lv mk nb nl nn no pl pt ro ru sk sl sq sr sv tr"
    " uk vi ";
// Exceptions to the list above: places that write a decimal point although their language is
// listed with a comma.
constexpr std::string_view kPointLocales = " de_CH de_LI it_CH es_MX es_US es_PR ";

std::string InCulture(std::string text, const Culture& culture) {
    std::ranges::replace(text, '.', culture.decimalMark);
    return text;
}

std::string NonFinite(float value) { return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity"; }

std::string Rounded(float value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Shifting the exponent in the text scales by a power of ten exactly, so that a half stays a half.
    const auto parts = Split(fmt::format("{:.6e}", value), 'e');
    // 1.15f becomes "1.150000e+00", and for one decimal "1.150000e1", which is 11.5; that rounds
    // to 12 and prints as "1.2". Scaling the float itself would start from a value slightly off
    // 1.15.
    const double scaled = *ParseNumber<double>(fmt::format("{}e{}", parts[0], *ParseNumber<int>(parts[1]) + decimals));
    const double rounded = std::round(scaled);
    // The test for 0 also catches negative zero, so -0.04 to one decimal gives "0.0" and not
    // "-0.0".
    return fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded / std::pow(10.0, decimals), decimals);
}

}  // namespace

Culture Culture::FromLocale(std::string_view tag) {
    const auto parts = Split(ReplaceAll(tag.substr(0, tag.find_first_of(".@")), "-", "_"), '_');
    Culture culture;
    // Anything else, such as "C" or an empty tag, leaves the language at "en".
    if (parts[0].size() >= 2 && parts[0].size() <= 3) culture.language = ToLower(parts[0]);
    // The last part counts, so a script in the middle is passed over: "zh-Hans-CN" gives CN.
    if (parts.size() > 1) culture.region = ToUpper(parts.back());
    const auto lists = [](std::string_view list, const std::string& name) {
        return list.find(" " + name + " ") != std::string_view::npos;
    };
    if (lists(kCommaLanguages, culture.language) && !lists(kPointLocales, culture.language + "_" + culture.region)) {
        std::swap(culture.decimalMark, culture.groupMark);
    }
    return culture;
}

Culture Culture::Device() {
    // Without a runtime there is nowhere to keep a culture, so callers get the invariant one.
    // Otherwise the first call reads the locale option and later calls find the culture it
    // provided.
    if (!Runtime::Exists()) return {};
    if (const Culture* known = FindService<Culture>()) return *known;
    Runtime& runtime = Runtime::Current();
    return runtime.Provide(std::make_shared<Culture>(FromLocale(runtime.Options().locale)));
}

std::string Culture::LanguageName() const {
    constexpr std::pair<std::string_view, const char*> kNames[] = {
        {"ar", "Arabic"},     {"cs", "Czech"},   {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},
        {"en", "English"},    {"es", "Spanish"}, {"fi", "Finnish"},    {"fr", "French"},     {"hu", "Hungarian"},
        {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},     {"nb", "Norwegian"},
        {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
        {"sv", "Swedish"},    {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"}};
    for (const auto& [code, name] : kNames) {
        if (code == language) return name;
    }
    return language;
}

std::string FormatDecimals(float value, int mostDecimals, const Culture& culture) {
    std::string text = Rounded(value, mostDecimals);
    // Zeros go only after a point, or "100" would shrink to "1". "2.00" becomes "2." here and
    // loses the point on the next line.
    if (text.find('.') != std::string::npos) text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return InCulture(text, culture);
}

std::string FormatFixed(float value, int decimals, const Culture& culture) {
    return InCulture(Rounded(value, decimals), culture);
}

std::string FormatFloat(float value, const Culture& culture) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Negative zero equals 0 and so loses its sign.
    if (value == 0) return "0";
    const bool plain = std::abs(value) >= 1e-4f && std::abs(value) < 1e7f;
    char buffer[48];
    const auto style = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return InCulture(ToUpper({buffer, std::to_chars(buffer, std::end(buffer), value, style).ptr}), culture);
}

std::string FormatGrouped(long long value, const Culture& culture) {
    std::string text = std::to_string(value);
    // Works from the right so that the places still to come don't shift. The bound keeps a mark
    // from following the sign: "-123" stays as it is, and "-1234567" becomes "-1,234,567".
    for (auto at = std::ssize(text) - 3; at > (value < 0 ? 1 : 0); at -= 3) text.insert(at, 1, culture.groupMark);
    return text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. The plus of "+-5" is left in place so that the text
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Rejects what is out of range, text left over such as the "x" of "5x", and the words for
    // infinity and NaN, which from_chars would accept for floats.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Number>
std::optional<std::vector<Number>> ParseNumberList(std::string_view text, char separator) {
    std::vector<Number> numbers;
    // An empty text is one empty piece, which doesn't parse, so it gives none and not an empty
    // list.
    for (const std::string& piece : Split(text, separator)) {
        const auto number = ParseNumber<Number>(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// The templates are defined only in here, so a further number type needs its own line below to
// link.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);
template std::optional<std::vector<int>> ParseNumberList(std::string_view, char);
template std::optional<std::vector<float>> ParseNumberList(std::string_view, char);

}  // namespace Engine
