/*
 * Finds a named JSON resource under the application's data path, testing that it exists first so
 * that absence is not a failed read.
 */
#include "sdk/services/foundation/resources.hpp"

#include "engine/storage/files.hpp"
#include "sdk/services/foundation/application_info.hpp"

namespace Tavrin {

std::optional<std::string> LoadTextResource(const std::string& name) {
    const auto file = ApplicationInfo::Current().dataPath / "resources" / (name + ".json");
    if (!std::filesystem::exists(file)) return std::nullopt;
    return Engine::Files::Read(file);
}

}  // namespace Tavrin
