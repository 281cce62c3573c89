#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/storage/files.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"
#include "support/engine_test.hpp"
#include "support/remote_values.hpp"

namespace {

using Game::DVR;
using Json = nlohmann::ordered_json;
using RemoteVariableCatalogue = Testing::EngineTest;
using RemoteNumbers = Testing::EngineTest;

TEST_F(RemoteVariableCatalogue, DeliveredValuesReplaceTheDefaults) {
    Testing::SeedRemoteValues(dataDirectory.Path(), R"({"car_value_multiplier": 4, "RIMS_CONFIG": []})");
    Engine::Detach(Ostrand::Config::Initialize());
    ASSERT_TRUE(RunUntil(Ostrand::Config::Initialized));
    EXPECT_EQ(DVR::CAR_VALUE_MULTIPLIER(), 4);
    EXPECT_EQ(DVR::RIMS_CONFIG(), "[]");
    EXPECT_TRUE(DVR::BLOCK_NO_CONNECTION());

    EXPECT_THAT(DVR::WINDOWS_CONFIG(),
                testing::StartsWith("[\n  {\n    \"name\": \"item0\",\n    \"itemIndex\": 0,\n"));
    EXPECT_EQ(Json::parse(DVR::DIORAMA_SIZE_AND_ORDER()).at("dioramas").at(1).dump(),
              R"({"dioramaName":"Desert","levelCosts":[400,600,1000],"levelSteps":[2,3,5]})");
    EXPECT_THAT(Json::parse(DVR::WATERFALL_BANNER()).dump(),
                testing::StartsWith(R"({"DefaultBannerStyle":{"Position":"Bottom","BackgroundColor":"#00000000"},)"
                                    R"("MaxWaterfallAttempts":3,"ExtraLoadAttempts":2,)"
                                    R"("ExtraLoadDelay":{"InitialValue":500,"GrowthRate":0.5},"Ads":[{"AdUnitId":)"));
}

// A misspelt key, or 2 where 2.0 is meant, would be ignored without a word.
TEST_F(RemoteVariableCatalogue, EveryShippedValueIsOneOfItsVariablesAndOfThatType) {
    const auto root = std::filesystem::canonical(Engine::Files::AssetDirectory()).parent_path();
    const std::string catalogue = Engine::Files::Read(root / "src/game/core/remote_variables/dvr.hpp");
    const Json shipped = Json::parse(Engine::Files::ReadAsset("streaming/Varix/default-response-data.json"));
    for (const auto& [key, value] : shipped.at("Config").items()) {
        const char* numberType = value.is_number_float() ? "double" : "int";
        const char* type = value.is_boolean() ? "bool" : value.is_number() ? numberType : "std::string";
        EXPECT_NE(catalogue.find(fmt::format("static {} {}()", type, key)), std::string::npos) << type << " " << key;
    }
}

TEST_F(RemoteNumbers, OneBeyondAnEndIsLoggedAndGetsThatEndUnlessItPicksAThing) {
    struct Case {
        int value;
        Game::UsableRange<int> range;
        int used;
        bool logged;
    };
    const Case cases[] = {
        {0, {.min = 0, .max = 60}, 0, false},
        {60, {.min = 0, .max = 60}, 60, false},
        {90, {.min = 0, .max = 60}, 60, true},
        {INT_MAX, {.min = 0, .max = 60}, 60, true},
        {-1, {.min = 0, .max = 60}, 0, true},
        {INT_MIN, {.min = -89, .max = 300}, -89, true},
        // A number that names one of several things names none of them beyond the last.
        {3, {.min = 0, .max = 2, .fallback = 0}, 0, true},
        {-1, {.min = 0, .max = 2, .fallback = 0}, 0, true},
        {2, {.min = 0, .max = 2, .fallback = 0}, 2, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.value);
        EXPECT_EQ(Game::InRange("KEY", test.value, test.range), test.used);
        EXPECT_EQ(TakeErrors().size(), test.logged ? 1u : 0u);
    }
    EXPECT_EQ(Game::InRange("KEY", 1500.0, {.min = 1, .max = 1000}), 1000);
    EXPECT_EQ(Game::InRange("KEY", std::nan(""), {.min = 1, .max = 1000}), 1);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("KEY is 1500, but must be from 1 to 1000; 1000 is used."),
                                     testing::HasSubstr("KEY is nan")));
}

}  // namespace
