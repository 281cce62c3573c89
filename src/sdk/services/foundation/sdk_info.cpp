/*
 * Answers questions about modules from one constant table. A lookup by id needs an exact match,
 * while a class is matched by the start of its dotted full name.
 */
#include "sdk/services/foundation/sdk_info.hpp"

#include "sdk/services/foundation/type_name.hpp"

namespace Tavrin {
namespace {

struct Module {
    // Ends in a dot, so that "Tavrin.Sdk.Ads." does not match a namespace such as
    // Tavrin.Sdk.AdsExtra.
    const char* namespacePrefix;
    const char* id;
    const char* version;
};

// A class belongs to the first module whose namespace holds it.
constexpr Module kModules[] = {
    {"ZizudaRovaz.Ostrand.", "com.zizudarovaz.remote-configuration", "1.0.0"},
    {"ZizudaRovaz.", SdkInfo::kCoreModuleId, "1.0.0"},
    {"Tavrin.Sdk.Ads.", "com.zizudarovaz.ads", "1.0.0"},
    {"Tavrin.Sdk.MediationMax.", "com.zizudarovaz.mediation-max", "1.0.0"},
    {"Tavrin.Sdk.Configuration.", "com.zizudarovaz.configuration", "1.0.0"},
    {"Tavrin.Sdk.Logging.", "com.zizudarovaz.logger", "1.0.0"},
    {"Tavrin.", "com.zizudarovaz.foundation", "1.0.0"},
};

}  // namespace

std::map<std::string, std::string> SdkInfo::Versions() {
    std::map<std::string, std::string> versions;
    for (const Module& entry : kModules) versions.emplace(entry.id, entry.version);
    return versions;
}

std::optional<std::string> SdkInfo::GetModuleVersionString(std::string_view moduleId) {
    for (const Module& entry : kModules) {
        if (moduleId == entry.id) return entry.version;
    }
    return std::nullopt;
}

std::optional<std::string> SdkInfo::GetModuleId(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    for (const Module& entry : kModules) {
        // The first match wins, so narrow prefixes must stand above wide ones in the table: a
        // class in Tavrin.Sdk.Ads also starts with "Tavrin." and would be claimed by that entry if
        // it came earlier.
        if (name.starts_with(entry.namespacePrefix)) return entry.id;
    }
    return std::nullopt;
}

}  // namespace Tavrin
