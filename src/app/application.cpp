#include "app/application.hpp"

#include "platform/desktop/screen_size.hpp"
#include "platform/services/desktop_services.hpp"
#include "scenes/scenes.hpp"
#include "sdk/services/startup/core_initializer.hpp"

namespace App {

Application::Application(const Options& options) : lock_(options.runtime.dataDirectory), runtime_(options.runtime) {
    Platform::SetScreenSize(options.size.x, options.size.y);
    Platform::InstallDesktopServices();
    TavrinCorvel::CoreAutomaticInitialize::Install();
    Scenes::RegisterScenes();
}

}  // namespace App
