#pragma once

#include <string>

#include "engine/storage/files.hpp"
#include "sdk/services/config/config.hpp"
#include "sdk/services/foundation/application_info.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"

namespace Testing {

using namespace Testing::Matchers;

/// A runtime whose shipped files are the test's own: none, until it writes some.
class FoundationTest : public EngineTest {
protected:
    FoundationTest() { ShipWithTheTestsAssets(); }

    /// The next application is told of the test's files too, as the platform tells each one as it loads.
    void Restart() {
        EngineTest::Restart();
        ShipWithTheTestsAssets();
    }

    void ShipWithTheTestsAssets() {
        auto info = Tavrin::ApplicationInfo::FromRuntime();
        info.dataPath = assets.Path();
        info.streamingAssetsPath = assets.Path() / "streaming";
        Tavrin::ApplicationInfo::Initialize(info);
    }

    void ShipCatalog(const std::string& text) {
        Engine::Files::Replace(assets.Path() / "streaming/Tavrin/Configuration/Catalog.json", text);
    }

    void ShipManifest(const std::string& text) {
        Engine::Files::Replace(assets.Path() / "resources/tavrin_data.json", text);
    }

    void StartConfig(const std::string& catalog) {
        ShipCatalog(catalog);
        Tavrin::Sdk::Configuration::Config::Initialize().Result();
    }

    std::vector<std::string> TakeWarnings() { return Take(Engine::Log::Level::Warning); }
    std::vector<std::string> TakeInfos() { return Take(Engine::Log::Level::Info); }

    TemporaryDirectory assets;
};

}  // namespace Testing
