#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// Makes the next start in that data directory take these remote values, a JSON object, in place of the shipped ones.
/// With "{}" every variable answers its default.
void SeedRemoteValues(const std::filesystem::path& dataDirectory, std::string_view values = "{}");

/// The same with the shipped values underneath.
void SeedShippedRemoteValues(const std::filesystem::path& dataDirectory, std::string_view values);

}  // namespace Testing
