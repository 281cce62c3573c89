#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Arrays kept as text under one key of the key-value store. Saved games depend on the text forms.
/// Loading gives an empty array for an absent key, and none, with an error logged, for a value that can't be read.
namespace Engine::StoredArrays {

/// Base64 of the byte 1 and then each entry as four bytes, least significant first.
void SaveInts(std::string_view key, const std::vector<int>& entries);
std::optional<std::vector<int>> LoadInts(std::string_view key);

/// Base64 of the byte 3 and each entry's length in UTF-16 code units, then "|", then the entries end to end.
/// An entry longer than 255 units is logged, and nothing is written.
bool SaveStrings(std::string_view key, const std::vector<std::string>& entries);
std::optional<std::vector<std::string>> LoadStrings(std::string_view key);

}  // namespace Engine::StoredArrays
