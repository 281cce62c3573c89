/*
 * Small helpers that work on text byte by byte, most of them building a new string. Splitting and
 * replacing are sound for UTF-8 because an ASCII byte never occurs inside a longer character.
 * FillIn leans on ParseNumber, which in turn uses Trim from here.
 */
#include "engine/text/strings.hpp"

#include "engine/text/numbers.hpp"

namespace Engine {
namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    // The result points into the caller's text and lives no longer than that.
    return first == kNowhere ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::size_t CharacterCount(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character, so counting the others counts code points:
    // "é" has two bytes and counts once.
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at the start forever, so it replaces nothing. What has been
    // put in isn't searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != kNowhere; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string FillIn(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::size_t close = pattern[at] == '{' ? pattern.find('}', at) : kNowhere;
        // -1 stands for a brace that isn't a placeholder. It is copied as it is, and so is a
        // number with no argument.
        const int index =
            close == kNowhere ? -1 : ParseNumber<int>(pattern.substr(at + 1, close - at - 1)).value_or(-1);
        if (index >= 0 && index < std::ssize(arguments)) {
            result += arguments[index];
            // Goes on after the closing brace, so braces inside an argument aren't filled in.
            at = close;
        } else {
            result += pattern[at];
        }
    }
    return result;
}

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        // Older bits may run off the top, since only the lowest `count` bits are still to be
        // written.
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) text += kBase64Digits[bits >> (count - 6) & 63];
    }
    // Left-over bits are filled up with zeros on the right. "M" is 77: its first six bits give 19,
    // "T", the last two give 16, "Q", and padding makes "TQ==".
    if (count > 0) text += kBase64Digits[bits << (6 - count) & 63];
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two signs are padding; another one is no digit and makes the text fail below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        const std::size_t digit = kBase64Digits.find(c);
        if (digit == kNowhere) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(digit);
        // Takes out a byte as soon as eight bits are there. "TQ" collects 19 and 16 as 1232, and
        // 1232 >> 4 is 77, "M"; the four bits left over are dropped.
        if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    }
    return bytes;
}

}  // namespace Engine
