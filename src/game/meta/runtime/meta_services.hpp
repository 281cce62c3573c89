#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/meta/runtime/game_info.hpp"

namespace Game {

class DummyRewardedVideoService;

/// Describes one meta-game to the registry.
struct PackageInfo {
    std::string Id;
    std::string DisplayName;
    std::string AnalyticsName;
    std::string Version;
};

/// Something of a meta-game's, such as a currency, that is prepared when the registry starts.
class MetaItem {
public:
    virtual ~MetaItem() = default;
    virtual void Initialize() = 0;
};

struct MetaAssets {
    std::vector<std::shared_ptr<MetaItem>> items;
};

/// The registry of meta-games and their package analytics: events named "InternalPackage:name:version:step", which
/// wait in a queue until `Init` has run. Its one instance is a service that the application provides.
class MetaServices {
public:
    MetaAssets assets;
    std::unique_ptr<IGameInfo> gameInfo;
    std::shared_ptr<DummyRewardedVideoService> rewardVideoService;

    ~MetaServices();

    /// Null, with an error logged, when none was provided.
    static MetaServices* Instance();
    /// Null when there is no instance.
    static IGameInfo* GameInfo();

    /// The load-time hooks: before anything registers, and after the first scene.
    static void ResetInstance();
    static void Init();

    /// A second registration of an id is ignored.
    static void RegisterPackage(PackageInfo info);
    /// Null, with an error logged, for an unknown id.
    static const PackageInfo* GetPackageInfo(std::string_view id);

    /// Once per device.
    static void PackageAnalyticsInstalled(std::string_view id);
    /// Each time the package is on after having been off.
    static void PackageAnalyticsEnabled(std::string_view id, bool enabled);
    /// Each time it is offered; false withdraws the offer.
    static void PackageAnalyticsSuggested(std::string_view id, bool suggested);
    /// Only while an offer stands.
    static void PackageAnalyticsTriggered(std::string_view id);
    static void PackageAnalyticsInteracted(std::string_view id);

private:
    void Initialize();
};

}  // namespace Game
