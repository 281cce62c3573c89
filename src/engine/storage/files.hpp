#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole-file operations, safe on any thread. Failures are thrown as `std::filesystem::filesystem_error`. Only regular
/// files are read or replaced: a folder, a FIFO or a device in a file's place is refused at once, never waited on.
namespace Engine::Files {

/// A missing file fails with `no_such_file_or_directory`; any other failure means that it is there but can't be read,
/// which is not the same as damaged: such a file must be left as it is.
std::string Read(const std::filesystem::path& file);
/// As `Read`, but stops after `mostBytes`, so that a file longer than a caller takes is never read whole.
std::string Read(const std::filesystem::path& file, std::size_t mostBytes);
/// Replaces the file atomically, through its name plus ".tmp", making its directory if need be. A file that is there
/// but can't be read is refused, so that what it holds is never lost unseen.
void Replace(const std::filesystem::path& file, std::string_view contents);
/// Renames a damaged file to a free name beside it, and returns that.
std::filesystem::path SetAside(const std::filesystem::path& file);
/// Keeps the damaged part of a file, which stays, under the name that `SetAside` would give it, and returns that.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view damagedPart);

/// The directory of the running program.
std::filesystem::path ProgramDirectory();
/// The read-only files that ship with the game: `assets`, beside the program.
std::filesystem::path AssetDirectory();
std::string ReadAsset(const std::filesystem::path& relativePath);

}  // namespace Engine::Files
