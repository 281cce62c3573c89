/*
 * Parses a hex colour by reading all its digits as one number and refusing it if any character is
 * left over.
 */
#include "engine/core/color.hpp"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // With eight digits the alpha is the low byte: "#FF000080" is red with an alpha of 128 / 255.
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, (bits & 0xff) / 255.0f);
}

}  // namespace Engine
