#include "sdk/services/foundation/background_file.hpp"

#include <mutex>

#include "engine/async/workers.hpp"
#include "sdk/services/foundation/file_system.hpp"

namespace Tavrin {

struct BackgroundFile::Progress {
    std::mutex mutex;
    std::uint64_t lastWritten = 0;
};

BackgroundFile::BackgroundFile(IFileSystem& fileSystem, const std::string& relativePath)
    : fileSystem_(fileSystem),
      path_(TargetDirectory::Persistent().ToPath(relativePath)),
      progress_(std::make_shared<Progress>()) {}

Engine::Task<> BackgroundFile::Write(std::string contents) {
    return Engine::Workers::Run([&fileSystem = fileSystem_, path = path_, progress = progress_,
                                 number = ++lastRequested_, contents = std::move(contents)] {
        const std::scoped_lock lock(progress->mutex);
        if (number < progress->lastWritten) return;
        fileSystem.WriteTextFile(path, TargetDirectory::None(), contents);
        progress->lastWritten = number;
    });
}

}  // namespace Tavrin
