/*
 * Keeps one description of the application together with the application it belongs to, and makes
 * a new one from the runtime when another application is running.
 */
#include "sdk/services/foundation/application_info.hpp"

#include <mutex>
#include <utility>

#include "engine/core/runtime.hpp"
#include "engine/storage/files.hpp"

namespace Tavrin {
namespace {

struct Description {
    ApplicationInfo info;
    Engine::Ref<const Engine::Owner> application;  ///< The one that `info` describes.
};

// Initialised at compile time, so it can be locked even while other files' statics are being
// built.
constinit std::mutex storedMutex;

Description& Stored() {
    static Description stored;
    return stored;
}

Engine::Ref<const Engine::Owner> RunningApplication() {
    return Engine::Runtime::Exists() ? Engine::Ref<const Engine::Owner>(Engine::Runtime::Current()) : nullptr;
}

}  // namespace

ApplicationInfo ApplicationInfo::FromRuntime() {
    const Engine::Runtime& runtime = Engine::Runtime::Current();
    ApplicationInfo info;
#ifndef NDEBUG
    info.isDevelopmentBuild = true;
#endif
    info.dataPath = Engine::Files::AssetDirectory();
    info.streamingAssetsPath = info.dataPath / "streaming";
    info.persistentDataPath = runtime.Options().dataDirectory;
    info.temporaryCachePath = runtime.CacheDirectory();
    return info;
}

void ApplicationInfo::Initialize(ApplicationInfo info) {
    const std::lock_guard lock(storedMutex);
    // Remembering the running application is what lets `Current` keep this description.
    Stored() = {std::move(info), RunningApplication()};
}

const ApplicationInfo& ApplicationInfo::Current() {
    const std::lock_guard lock(storedMutex);
    // With no application running, the last description is returned as it is. The reference leads
    // to the one static object, so after a change of application it shows the new values.
    Description& stored = Stored();
    // What an application that has ended was given says nothing of the next one, whose directories are its own.
    if (const auto running = RunningApplication(); running && stored.application != running) {
        stored = {FromRuntime(), running};
    }
    return stored.info;
}

}  // namespace Tavrin
