/*
 * Fills sixteen bytes with entropy, stamps the version and variant bits over them, and prints them
 * as hyphenated hex.
 */
#include "sdk/services/foundation/guid.hpp"

#include <random>
#include <span>

#include <fmt/format.h>

namespace Tavrin {

Guid Guid::New() {
    thread_local std::random_device entropy;
    Guid guid;
    for (std::uint8_t& byte : guid.bytes) byte = static_cast<std::uint8_t>(entropy());
    // Keeps the low four bits and sets the high ones to 0100, so 0xAB becomes 0x4B and the third
    // printed group starts with 4.
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;  // Version 4.
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;  // Variant 1.
    return guid;
}

std::string Guid::ToString() const {
    const auto group = [this](std::size_t first, std::size_t count) {
        return fmt::format("{:02x}", fmt::join(std::span(bytes).subspan(first, count), ""));
    };
    return fmt::format("{}-{}-{}-{}-{}", group(0, 4), group(4, 2), group(6, 2), group(8, 2), group(10, 6));
}

}  // namespace Tavrin
