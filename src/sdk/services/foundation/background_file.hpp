#pragma once

#include <string>

#include "engine/storage/background_file.hpp"

namespace Tavrin {

class IFileSystem;

/// A file in the SDK's persistent directory that is replaced off the main thread, through the SDK's file system, which
/// fails with `FileOperationException`.
class BackgroundFile : public Engine::BackgroundFile {
public:
    BackgroundFile(IFileSystem& fileSystem, const std::string& relativePath);
};

}  // namespace Tavrin
