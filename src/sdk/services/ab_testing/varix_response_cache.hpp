#pragma once

#include <memory>
#include <optional>

#include "engine/async/task.hpp"
#include "sdk/services/ab_testing/varix_response_data.hpp"
#include "sdk/services/foundation/background_file.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::Varix {

/// Neither operation fails: a fault is logged, and a cache that cannot be read counts as absent.
class IVarixResponseCache {
public:
    virtual ~IVarixResponseCache() = default;
    virtual Engine::Task<> Save(VarixResponseData data) = 0;
    virtual Engine::Task<std::optional<VarixResponseData>> Load() = 0;
};

/// Keeps the server's last configuration on the device for the next start. A damaged cache, or one larger than any
/// answer that is taken, is logged and set aside. A cache that is there but can't be read is left as it is: the file
/// system refuses to replace it. A failed save is logged unless the last one failed too.
class VarixResponseCache final : public IVarixResponseCache {
public:
    static constexpr const char* kCacheFilePath = "varix/remote-config-cache.json";

    VarixResponseCache(IFileSystem& fileSystem, std::shared_ptr<ILogger> logger)
        : fileSystem_(fileSystem), file_(fileSystem, kCacheFilePath), logger_(std::move(logger)) {}

    Engine::Task<> Save(VarixResponseData data) override;
    Engine::Task<std::optional<VarixResponseData>> Load() override;

private:
    IFileSystem& fileSystem_;
    BackgroundFile file_;
    std::shared_ptr<ILogger> logger_;
    bool saveFailing_ = false;
};

}  // namespace Tavrin::Sdk::Varix
