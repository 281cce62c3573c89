/*
 * Stores the last configuration as JSON and reads it back at the next start. Both methods catch
 * file and conversion errors and log them, so the caller simply goes on without a cache.
 */
#include "sdk/services/ab_testing/varix_response_cache.hpp"

#include <utility>

#include "engine/async/workers.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"
#include "sdk/services/foundation/exception_text.hpp"
#include "sdk/services/foundation/file_system.hpp"

namespace Tavrin::Sdk::Varix {

Engine::Task<> VarixResponseCache::Save(VarixResponseData data) {
    try {
        const Engine::Task<> write = file_.Write(data.ToJson());
        co_await write;
        // Only a successful write clears the flag, so a failure that follows one is logged again.
        saveFailing_ = false;
    } catch (const FileOperationException& error) {
        // A disk that stays full would say so at every answer.
        if (!std::exchange(saveFailing_, true)) {
            logger_->LogError(std::string("Failed to save VarixConfig to cache. ") + error.what());
        }
    } catch (const std::exception& error) {
        logger_->LogError("Failed to serialize VarixConfig. " + TypeAndMessage(error));
    }
}

Engine::Task<std::optional<VarixResponseData>> VarixResponseCache::Load() {
    // Reading and parsing both run on a worker, and their exceptions surface at the `co_await`
    // below.
    const auto read = Engine::Workers::Run([&fileSystem = fileSystem_, path = file_.Path()] {
        return VarixResponseData::Parse(fileSystem.ReadTextFile(path, TargetDirectory::None()));
    });
    try {
        co_return co_await read;
    } catch (const FileOperationException& error) {
        // A missing file is normal before the first save, so it is not logged.
        if (error.Error() != FileOperationError::FileNotFound) {
            logger_->LogError(std::string("Failed to read VarixConfig  cache. ") + error.what());
        }
    } catch (const std::exception& error) {
        logger_->LogError("Failed to deserialize VarixConfig cache. " + TypeAndMessage(error));
        // The next answer would replace it; what it held is kept beside it.
        Engine::Log::Guard([&] { Engine::Files::SetAside(file_.Path()); });
    }
    co_return std::nullopt;
}

}  // namespace Tavrin::Sdk::Varix
