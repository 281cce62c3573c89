/*
 * Writes remote values into the cache file under a data directory, either alone or merged over the
 * shipped ones.
 */
#include "support/remote_values.hpp"

#include <nlohmann/json.hpp>

#include "engine/storage/files.hpp"

namespace Testing {

using Json = nlohmann::ordered_json;

void SeedRemoteValues(const std::filesystem::path& dataDirectory, std::string_view values) {
    const Json cache{{"ConfigHash", "seeded"}, {"Config", Json::parse(values)}};
    Engine::Files::Replace(dataDirectory / "Tavrin/varix/remote-config-cache.json", cache.dump());
}

void SeedShippedRemoteValues(const std::filesystem::path& dataDirectory, std::string_view values) {
    Json all = Json::parse(Engine::Files::ReadAsset("streaming/Varix/default-response-data.json")).at("Config");
    // Given values win over shipped ones of the same name; `update` replaces a nested object whole
    // rather than merging it.
    all.update(Json::parse(values));
    SeedRemoteValues(dataDirectory, all.dump());
}

}  // namespace Testing
