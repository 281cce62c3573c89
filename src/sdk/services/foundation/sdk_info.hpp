#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Tavrin {

/// The versions of the SDK's own modules.
class SdkInfo {
public:
    static constexpr const char* kCoreModuleId = "com.zizudarovaz.sdk-core";

    /// Module id to "major.minor.build".
    static std::map<std::string, std::string> Versions();

    static std::optional<std::string> GetModuleVersionString(std::string_view moduleId);

    /// The module that holds a class; none for a class from outside the SDK.
    static std::optional<std::string> GetModuleId(const std::type_info& type);
};

}  // namespace Tavrin
