/*
 * Converts between UTF-8 bytes and code points; malformed bytes turn into replacement characters
 * and decoding goes on.
 */
#include "engine/text/utf8.hpp"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte, 2 to
        // 4 for a sequence.
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        const bool isSequence = length >= 2 && length <= 4 && length <= text.size() &&
                                std::ranges::all_of(text.substr(1, length - 1), IsContinuation);
        if (!isSequence) {
            codePoints += length == 0 ? lead : kReplacement;
            // Dropping just one byte saves what follows: in E2 41 the first byte becomes U+FFFD
            // and the "A" survives.
            text.remove_prefix(1);
            continue;
        }
        char32_t codePoint = lead & (0x7F >> length);
        // E2 82 AC starts as 2, then grows to 0x82 and 0x20AC.
        for (const char byte : text.substr(1, length - 1)) codePoint = codePoint << 6 | (byte & 0x3F);
        codePoints += codePoint <= 0x10FFFF ? codePoint : kReplacement;
        text.remove_prefix(length);
    }
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        const int trailing = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
        // The cast keeps the low byte: 0xFF80 >> 2 is 0x3FE0, which leaves 0xE0, the mark of three
        // bytes.
        const unsigned leadMark = trailing == 0 ? 0 : 0xFF80 >> trailing;
        text += static_cast<char>(leadMark | codePoint >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
    }
    return text;
}

}  // namespace Engine
