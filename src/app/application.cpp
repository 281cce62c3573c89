/*
 * Takes the data directory's lock, builds the runtime, then installs the desktop's services,
 * servers, event log, ads, SDK start-up, game runtime and scenes, so that all are in place before
 * the caller can start that runtime.
 */
#include "app/application.hpp"

#include "game/meta/runtime/packages.hpp"
#include "platform/ads/desktop_ads.hpp"
#include "platform/analytics/local_event_log.hpp"
#include "platform/desktop/screen_size.hpp"
#include "platform/network/install_servers.hpp"
#include "platform/services/desktop_services.hpp"
#include "scenes/scenes.hpp"
#include "sdk/services/startup/core_initializer.hpp"

namespace App {

// Members are built in the order of their declaration, so the lock is taken before the runtime
// exists and released after it is gone.
Application::Application(const Options& options) : lock_(options.runtime.dataDirectory), runtime_(options.runtime) {
    Platform::SetScreenSize(options.size.x, options.size.y);
    Platform::InstallDesktopServices();
    Platform::InstallServers(options.liveOpsUrl, options.analyticsUrl);
    Platform::RegisterLocalEventLog();
    Platform::InstallDesktopAds();
    TavrinCorvel::CoreAutomaticInitialize::Install();
    Game::InstallMetaRuntime();
    Scenes::RegisterScenes();
}

}  // namespace App
