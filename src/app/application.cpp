#include "app/application.hpp"

#include "platform/desktop/screen_size.hpp"

namespace App {

Application::Application(const Options& options) : lock_(options.runtime.dataDirectory), runtime_(options.runtime) {
    Platform::SetScreenSize(options.size.x, options.size.y);
}

}  // namespace App
