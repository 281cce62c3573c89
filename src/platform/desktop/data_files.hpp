#pragma once

#include <filesystem>

namespace Platform {

/// Throws a one-line reason, naming the file, when something that the game keeps in its data directory is there but
/// can't be used as what it is: a file that can't be opened for reading, a folder that can't be listed, or a FIFO, a
/// device or a folder where a file should be. What is absent is fine. It looks before it opens, so it never waits on a
/// FIFO, and it writes nothing.
void CheckDataFiles(const std::filesystem::path& directory);

}  // namespace Platform
