#pragma once

#include <filesystem>

namespace Platform {

/// Throws a one-line reason, naming the file, when something that the game keeps in its data directory is there but
/// can't be used as what it is: a file that can't be opened for reading, a folder that can't be listed, or a FIFO, a
/// device or a folder where a file should be; or that the game could read but never change as it saves: an immutable
/// or append-only file or folder, a folder it may not write in, or a file written into that it may not write. What is
/// absent is fine. It looks before it opens, so it never waits on a FIFO, and it writes nothing.
void CheckDataFiles(const std::filesystem::path& directory);

}  // namespace Platform
