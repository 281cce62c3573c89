/*
 * Packs a list of integers or strings into one string value of the key-value store, and unpacks it
 * again. A leading kind byte tells the two layouts apart: integers are encoded whole, while
 * strings have an encoded header of lengths, a bar and then their plain text. An absent key loads
 * as an empty list, whereas a value that doesn't fit its layout is logged and gives none.
 */
#include "engine/storage/stored_arrays.hpp"

#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/text/strings.hpp"

namespace Engine::StoredArrays {
namespace {

// These are part of the stored format: changing one makes the lists already saved under it fail to
// load.
constexpr char kIntKind = 1;
constexpr char kStringKind = 3;

std::nullopt_t Corrupt(std::string_view key) {
    Log::Error("Corrupt preference file for {}", key);
    return std::nullopt;
}

/// The UTF-16 code units of the character that this UTF-8 byte begins; 0 for a continuation byte.
int CodeUnits(unsigned char byte) { return byte >= 0xf0 ? 2 : (byte & 0xc0) != 0x80; }

// Cuts by UTF-16 length but never inside a character: 1 unit of "éa" takes both bytes of "é" and
// leaves "a". Units left over mean that the text ended early, and a negative count that a two-unit
// character overran the length.
std::optional<std::string> CutEntry(std::string_view& text, int units) {
    std::size_t size = 0;
    while (size < text.size() && (units > 0 || CodeUnits(text[size]) == 0)) units -= CodeUnits(text[size++]);
    if (units != 0) return std::nullopt;
    const std::string entry(text.substr(0, size));
    text.remove_prefix(size);
    return entry;
}

}  // namespace

void SaveInts(std::string_view key, const std::vector<int>& entries) {
    std::string bytes(1, kIntKind);
    for (const int entry : entries) {
        // Low byte first, so 258 becomes 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(entry >> shift);
    }
    Store().SetString(key, EncodeBase64(bytes));
}

std::optional<std::vector<int>> LoadInts(std::string_view key) {
    std::vector<int> entries;
    if (!Store().HasKey(key)) return entries;
    const auto bytes = DecodeBase64(Store().GetString(key));
    // One kind byte and four for each entry: two entries make 9 bytes, none makes 1. This also
    // rules out zero bytes, which `front` below couldn't take.
    if (!bytes || bytes->size() % 4 != 1) return Corrupt(key);
    if (bytes->front() != kIntKind) {
        Log::Error("{} is not a Int32 array", key);
        return std::nullopt;
    }
    for (std::size_t at = 1; at < bytes->size(); at += 4) {
        std::uint32_t bits = 0;
        // Without the unsigned cast, a byte of 0x80 or more could be sign-extended and overwrite
        // the bits above it.
        for (int byte = 3; byte >= 0; --byte) bits = bits << 8 | static_cast<unsigned char>((*bytes)[at + byte]);
        entries.push_back(static_cast<int>(bits));
    }
    return entries;
}

bool SaveStrings(std::string_view key, const std::vector<std::string>& entries) {
    std::string header(1, kStringKind);
    std::string body;
    for (const std::string& entry : entries) {
        int units = 0;
        for (const char byte : entry) units += CodeUnits(byte);
        // Each length has one byte in the header. Failing here, before the store is touched,
        // leaves the old value in place.
        if (units > 255) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        header += static_cast<char>(units);
        body += entry;
    }
    Store().SetString(key, EncodeBase64(header) + "|" + body);
    return true;
}

std::optional<std::vector<std::string>> LoadStrings(std::string_view key) {
    std::vector<std::string> entries;
    if (!Store().HasKey(key)) return entries;
    const std::string text = Store().GetString(key);
    // Base64 has no bar, so the first one ends the header and entries may hold bars of their own.
    // Even the kind byte alone encodes to four characters, hence the least length below.
    const std::size_t bar = text.find('|');
    const auto header = bar == std::string::npos || bar < 4 ? std::nullopt : DecodeBase64(text.substr(0, bar));
    if (!header) return Corrupt(key);
    if (header->front() != kStringKind) {
        Log::Error("{} is not a string array", key);
        return std::nullopt;
    }
    std::string_view body = std::string_view(text).substr(bar + 1);
    for (const unsigned char units : header->substr(1)) {
        auto entry = CutEntry(body, units);
        if (!entry) return Corrupt(key);
        entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace Engine::StoredArrays
