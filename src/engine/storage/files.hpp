#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole-file operations, safe on any thread. Failures are thrown as `std::filesystem::filesystem_error`.
namespace Engine::Files {

std::string Read(const std::filesystem::path& file);
/// Replaces the file atomically, through its name plus ".tmp", making its directory if need be.
void Replace(const std::filesystem::path& file, std::string_view contents);
/// Renames a damaged file to a free name beside it, and returns that.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// The directory of the running program.
std::filesystem::path ProgramDirectory();
/// The read-only files that ship with the game: `assets`, beside the program.
std::filesystem::path AssetDirectory();
std::string ReadAsset(const std::filesystem::path& relativePath);

}  // namespace Engine::Files
