#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/core/owner.hpp"
#include "sdk/services/foundation/value_types.hpp"
#include "sdk/services/logging/logger_config.hpp"

namespace Testing::Garage {

using namespace Tavrin;
using namespace Tavrin::Sdk::Configuration;

struct Vehicle {
    virtual ~Vehicle() = default;
    virtual void Describe(ConfigMembers& members) { members.Add("Wheels", wheels); }
    int wheels = 4;
};

struct Truck : Vehicle {
    void Describe(ConfigMembers& members) override {
        Vehicle::Describe(members);
        members.Add("Load", load);
    }
    int load = 0;
};

struct Intruder {
    Intruder() { ADD_FAILURE() << "A class that does not fit the member was created"; }
};

struct Settings {
    int count = 1;
    std::string name = "default";
    Engine::Ref<Engine::Owner> sceneObject;
    int hidden = 2;
    int countAfterReading = 0;

    void Describe(ConfigMembers& members) {
        members.Add("Count", count);
        members.Add("Name", name);
        members.Add("SceneObject", sceneObject);
    }
    void OnAfterDeserialize() { countAfterReading = count; }
};

/// What `value` is written as once `json` has been read into it.
template <class T>
std::string AfterReading(T value, const std::string& json) {
    ReadJson(ParseJson(json), value);
    Json written;
    WriteJson(written, value);
    return written.dump();
}

TEST(ConfigSerialization, ReadsDescribedMembersAndSkipsValuesThatDoNotFit) {
    Settings settings;
    ReadJson(ParseJson(R"({"count": 7, "Name": 5, "hidden": 9, "SceneObject": {}})"), settings);
    EXPECT_EQ(AfterReading(settings, "{}"), R"({"Count":7,"Name":"default"})");
    EXPECT_EQ(settings.hidden, 2);
    EXPECT_EQ(settings.countAfterReading, 7);

    for (const char* misfit : {R"("5")", "null", "true", "1.5", "3000000000", "-3000000000", "1e300", "[5]"}) {
        EXPECT_EQ(AfterReading(1, misfit), "1") << misfit;
    }
    EXPECT_EQ(AfterReading(1, "5.0"), "5");
    EXPECT_EQ(AfterReading(1.0f, "1e300"), "1.0");
}

TEST(ConfigSerialization, ReplacesCollectionsAndReadsEnumerationsByNumberOrName) {
    using Sdk::Logging::LogLevels;
    EXPECT_EQ(AfterReading(std::map<std::string, int>{{"old", 1}}, R"({"a": 2, "b": "x"})"), R"({"a":2})");
    EXPECT_EQ(AfterReading(std::set<int>{1}, R"([3, "x", 2])"), "[2,3]");
    EXPECT_EQ(AfterReading(std::vector<int>{1}, "{}"), "[1]");
    EXPECT_EQ(AfterReading(LogLevels::Trace, "12"), "12");
    EXPECT_EQ(AfterReading(LogLevels::Trace, R"("Info, error")"), "10");
    EXPECT_EQ(AfterReading(LogLevels::Trace, R"("Info, Loud")"), "1");
}

TEST(ConfigSerialization, TypeMemberCreatesOnlyARegisteredClassThatFits) {
    ReflectionUtility::Register<Truck, Vehicle>().FormerlyKnownAs("Old.Lorry");
    ReflectionUtility::Register<Intruder>();
    const auto read = [](const char* json) { return AfterReading(std::make_shared<Vehicle>(), json); };

    EXPECT_EQ(read(R"({"$type": "Old.Lorry, Garage", "Load": 9})"),
              R"({"$type":"Testing.Garage.Truck","Wheels":4,"Load":9})");
    EXPECT_EQ(read(R"({"Wheels": 2})"), R"({"Wheels":2})");
    EXPECT_EQ(read(R"({"$type": "Testing.Garage.Intruder", "Wheels": 2})"), R"({"Wheels":4})");
    EXPECT_EQ(read(R"({"$type": "Nobody", "Wheels": 2})"), R"({"Wheels":4})");
    EXPECT_EQ(AfterReading(std::vector<const Type*>{}, R"(["Old.Lorry", "Nobody", 3])"),
              R"(["Testing.Garage.Truck",null,null])");
}

TEST(ValueConverters, ColoursAreHexTextsOrComponents) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"("#ff000080")", "#FF000080"},
        {R"("#102030")", "#102030FF"},
        {R"({"r": 10})", "#0A020304"},
        {R"({"g": 300})", "#012C0304"},
        {R"("#GG000000")", "#01020304"},
        {R"("#-1000000")", "#01020304"},
        {"7", "#01020304"},
    };
    for (const auto& [json, written] : cases) EXPECT_EQ(AfterReading(Color32{1, 2, 3, 4}, json), Json(written).dump());

    EXPECT_EQ(AfterReading(Engine::Color{0, 0, 0, 1}, R"({"r": 2, "g": 0.5, "b": -1})"), R"("#FF8000FF")");
    EXPECT_EQ(AfterReading(Engine::Color{}, R"("#12345678")"), R"("#12345678")");
}

TEST(ValueConverters, AbsentComponentsKeepTheirValues) {
    EXPECT_EQ(AfterReading(Engine::Vec3(1, 2, 3), R"({"q": {"x": 9}, "y": 0.5, "z": null, "X": 9})"),
              R"({"x":1.0,"y":0.5,"z":3.0})");
    EXPECT_EQ(AfterReading(glm::ivec2(1, 2), "5"), R"({"x":1,"y":2})");
    EXPECT_EQ(AfterReading(RectInt{1, 2, 3, 4}, R"({"h": 9})"), R"({"x":1,"y":2,"w":3,"h":9})");
    EXPECT_EQ(AfterReading(std::optional<RectOffset>(), R"({"left": 5})"),
              R"({"top":0,"bottom":0,"right":0,"left":5})");
    EXPECT_EQ(AfterReading(std::optional(RectOffset{1, 2, 3, 4}), "null"), "null");
    EXPECT_EQ(AfterReading(AssetReference{"old"}, R"("new")"), R"("new")");
}

}  // namespace Testing::Garage
