#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// Writes a shell script of `body` at `path`, which only its owner may read, change and run; answers `path`.
std::filesystem::path WriteScript(const std::filesystem::path& path, std::string_view body);

}  // namespace Testing
