#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/services/ab_testing/varix_client.hpp"

namespace Tavrin::Sdk::Varix {

/// The remote parameters in force. Two configurations with one hash are the same configuration.
struct VarixConfig {
    std::optional<std::string> hash;
    std::shared_ptr<const Json> parameters;  ///< An object, or null when the configuration had none.
};

struct VarixEnvironment {
    std::string name;
};

/// The player's A/B configuration and segmentation. Main thread only.
class IVarixService {
public:
    virtual ~IVarixService() = default;

    /// When both change, `ConfigUpdated` comes first.
    Engine::Signal<> ConfigUpdated;
    Engine::Signal<> SegmentationInfoUpdated;

    virtual const VarixConfig& Config() const = 0;
    virtual const Varix::SegmentationInfo& SegmentationInfo() const = 0;
    virtual std::optional<VarixEnvironment> Environment() const = 0;
    virtual Varix::DebugOptions& DebugOptions() = 0;
    virtual Engine::Signal<const CompletedRequestInfo&>& RequestCompleted() = 0;

    /// Applies the cached or shipped configuration.
    virtual Engine::Task<> Initialize(std::string tavrinLabToken) = 0;

    /// Never fails: a fault is logged and the configuration stays. Without a server it does nothing.
    virtual Engine::Task<> FetchConfig(std::string userId) = 0;

    /// A fetch that carries the attributes. Until one fetch has succeeded they wait for the next instead.
    virtual Engine::Task<> PushAttributes(std::string userId, UserAttributes attributes) = 0;
};

class VarixService final : public IVarixService {
public:
    /// The running application's.
    static VarixService& Instance();

    VarixService();

    const VarixConfig& Config() const override { return config_; }
    const Varix::SegmentationInfo& SegmentationInfo() const override { return segmentationInfo_; }
    std::optional<VarixEnvironment> Environment() const override;
    Varix::DebugOptions& DebugOptions() override { return client_.debugOptions; }
    Engine::Signal<const CompletedRequestInfo&>& RequestCompleted() override { return liveOpsClient_.RequestCompleted; }

    Engine::Task<> Initialize(std::string tavrinLabToken) override;
    Engine::Task<> FetchConfig(std::string userId) override;
    Engine::Task<> PushAttributes(std::string userId, UserAttributes attributes) override;

private:
    using WarningLog = std::function<void(const std::string&)>;

    /// True when an answer came and was applied.
    Engine::Task<bool> Request(std::string userId, UserAttributes attributes, WarningLog warn);
    void UpdateValues(const std::optional<VarixResponseData>& data);

    VarixConfig config_;
    Varix::SegmentationInfo segmentationInfo_;
    std::shared_ptr<ILogger> logger_;
    LiveOpsClient liveOpsClient_;
    ResourcesEnvironmentProvider environmentProvider_;
    VarixResponseCache cache_;
    VarixClient client_;
    UserAttributes pendingAttributes_;
    bool firstConfigFetched_ = false;
};

}  // namespace Tavrin::Sdk::Varix
