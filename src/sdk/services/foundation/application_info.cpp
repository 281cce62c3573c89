#include "sdk/services/foundation/application_info.hpp"

#include <utility>

#include "engine/core/runtime.hpp"
#include "engine/storage/files.hpp"

namespace Tavrin {
namespace {

ApplicationInfo& Stored() {
    static ApplicationInfo info = ApplicationInfo::FromRuntime();
    return info;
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

void ApplicationInfo::Initialize(ApplicationInfo info) { Stored() = std::move(info); }

const ApplicationInfo& ApplicationInfo::Current() { return Stored(); }

}  // namespace Tavrin
