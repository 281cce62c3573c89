#pragma once

#include <filesystem>
#include <string>

namespace Tavrin {

enum class TargetRuntimePlatform { Android = 0, IOs = 1, Unsupported = 2 };

/// Facts about the running application and its device. The defaults are this game's; the platform adds the rest.
struct ApplicationInfo {
    bool isEditor = false;
    bool isDevelopmentBuild = false;
    bool isBatchMode = false;

    std::filesystem::path dataPath;
    std::filesystem::path persistentDataPath;
    std::filesystem::path streamingAssetsPath;
    std::filesystem::path temporaryCachePath;

    std::string engineVersion = "1.0.0";
    std::string applicationVersion = "1.0.0";
    std::string applicationBuildNumber = "1";
    std::string applicationIdentifier = "com.zizudarovaz.showroomsprint";

    std::string deviceOs;
    std::string deviceModel;
    std::string deviceUniqueIdentifier;

    // What the servers are told: they know only the phones' platforms.
    TargetRuntimePlatform targetRuntimePlatform = TargetRuntimePlatform::Android;
    std::string runtimePlatformName = "android";
    std::string userAgent = "ANDROID";

    /// The defaults, with the directories of the running engine.
    static ApplicationInfo FromRuntime();

    /// Called on the main thread at application load, before any other thread can be reading.
    static void Initialize(ApplicationInfo info);

    /// What `Initialize` was given while the running application ran, else `FromRuntime()`. Any thread.
    static const ApplicationInfo& Current();
};

}  // namespace Tavrin
