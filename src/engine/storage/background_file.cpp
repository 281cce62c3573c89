/*
 * Replaces a file's contents on a worker or at once, numbering each request so that an older one
 * never overwrites a newer one already written.
 */
#include "engine/storage/background_file.hpp"

#include <mutex>

#include "engine/async/workers.hpp"
#include "engine/storage/files.hpp"

namespace Engine {

// Shared with the queued writes, so it lasts as long as they do. The mutex is held through the
// writing itself.
struct BackgroundFile::Progress {
    std::mutex mutex;
    std::uint64_t lastWritten = 0;
};

BackgroundFile::BackgroundFile(std::filesystem::path path, Writer write)
    : path_(std::move(path)),
      write_(write ? std::move(write)
                   : [](const std::filesystem::path& file,
                        const std::string& contents) { Files::Replace(file, contents); }),
      progress_(std::make_shared<Progress>()) {}

Task<> BackgroundFile::Write(std::string contents) {
    // The number is taken here, in the order of asking, and the job gets copies rather than
    // `this`.
    return Workers::Run([write = write_, path = path_, progress = progress_, number = ++lastRequested_,
                         contents = std::move(contents)] {
        const std::scoped_lock lock(progress->mutex);
        // If write 2 gets the lock before write 1, then 1 finds 1 < 2 and leaves the file alone.
        if (number < progress->lastWritten) return;
        write(path, contents);
        // Reached only if the writer didn't throw, so a failed write doesn't hold back an older
        // one still queued.
        progress->lastWritten = number;
    });
}

void BackgroundFile::WriteNow(const std::string& contents) {
    const std::uint64_t number = ++lastRequested_;
    const std::scoped_lock lock(progress_->mutex);
    write_(path_, contents);
    progress_->lastWritten = number;
}

}  // namespace Engine
