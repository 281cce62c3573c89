/*
 * Resolves the path against the persistent directory once, at construction, and hands the base
 * class a writer that goes through `fileSystem`, which must outlive this object.
 */
#include "sdk/services/foundation/background_file.hpp"

#include "sdk/services/foundation/file_system.hpp"

namespace Tavrin {

BackgroundFile::BackgroundFile(IFileSystem& fileSystem, const std::string& relativePath)
    : Engine::BackgroundFile(TargetDirectory::Persistent().ToPath(relativePath),
                             [&fileSystem](const std::filesystem::path& file, const std::string& contents) {
                                 fileSystem.WriteTextFile(file, TargetDirectory::None(), contents);
                             }) {}

}  // namespace Tavrin
