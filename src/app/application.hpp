#pragma once

#include "app/options.hpp"
#include "engine/core/runtime.hpp"
#include "platform/desktop/data_directory.hpp"

namespace App {

/// The whole game but for its window and its sound: the engine, the SDK over the desktop's services, and the scenes.
/// Whoever makes it starts the runtime and runs its frames.
class Application {
public:
    /// Throws a one-line reason when the data directory can't be used.
    explicit Application(const Options& options);

    Engine::Runtime& Runtime() { return runtime_; }

private:
    Platform::DataDirectoryLock lock_;
    Engine::Runtime runtime_;
};

}  // namespace App
