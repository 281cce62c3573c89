/*
 * Checks how configuration gets from a shipped catalog and patch sources into typed handles, and
 * how single values are merged. A test ships a catalog, initialises the static Config service and
 * fills two fake sources of priority 20 and 10. An update request then reads the sources and
 * merges their operations into the catalog, and handles announce a change but keep their values
 * until told to adopt it. Tests of JsonMerger and PropertyPath cover the merging and the path
 * syntax on their own.
 */
#include "sdk/services/config/patching/json_merger.hpp"
#include "sdk/services/fake_patch_source.hpp"
#include "sdk/services/foundation/errors.hpp"
#include "sdk/services/foundation_fixture.hpp"

namespace Testing {
namespace {

using namespace Tavrin;
using namespace Tavrin::Sdk::Configuration;

// The defaults matter to the tests: 3 laps mean that nothing from the catalog or a patch was
// applied.
struct RaceConfig {
    static constexpr ConfigAttribute kConfig{"race"};
    int laps = 3;
    int rivals = 4;

    void Describe(ConfigMembers& members) {
        members.Add("Laps", laps);
        members.Add("Rivals", rivals);
    }
};

class ConfigTest : public FoundationTest {
protected:
    // Takes a new handle, which reads the catalog as it stands now, so no UpdateConfig is needed.
    // Returns a copy because the handle ends with the expression.
    static RaceConfig Race() { return Config::GetHandle<RaceConfig>()->Config(); }

    // Operations pile up in the source: after 7 and then 8 both are in the patch, and the later
    // one wins.
    void PatchLaps(int laps) {
        high->Set("race", "Laps", std::to_string(laps));
        Config::RequestCatalogUpdate();
    }

    std::shared_ptr<FakePatchSource<20>> high = FakePatchSource<20>::Register();
    std::shared_ptr<FakePatchSource<10>> low = FakePatchSource<10>::Register();
    Owner owner;
};

TEST_F(ConfigTest, WhatTheCatalogLacksReadsAsDefaults) {
    EXPECT_THROW(Race(), ConfigNotInitializedException);
    Config::Initialize().Result();
    EXPECT_EQ(Race().laps, 3);
    EXPECT_THAT(TakeWarnings(), ElementsAre("ConfigCatalog.json not found."));

    for (const char* catalog : {"", R"({"race": [7]})", R"({"race": 7})", R"({"RACE": {"Laps": 7}})"}) {
        // The catalog is read during initialisation, so a new one needs the service to be shut
        // down first.
        Config::Deinitialize();
        StartConfig(catalog);
        // An empty catalog, a value that isn't an object and an id in another case read as
        // defaults, without the warning that a missing file gives.
        EXPECT_EQ(Race().laps, 3) << catalog;
    }
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(ConfigTest, ABrokenCatalogLeavesTheServiceUninitialised) {
    // Well-formed JSON, refused for its depth alone.
    const std::string deep = R"({"race":)" + std::string(9000, '[') + std::string(9000, ']') + "}";
    for (const std::string& catalog : {std::string("{oops"), std::string("[]"), deep}) {
        ShipCatalog(catalog);
        EXPECT_TRUE(Config::Initialize().HasFailed());
        EXPECT_FALSE(Config::IsInitialized());
        EXPECT_THAT(Race, ::testing::ThrowsMessage<InvalidOperationException>("ConfigService is not initialized."));
    }
}

TEST_F(ConfigTest, APatchReachesLiveHandlesNewestFirstAndWaitsToBeAdopted) {
    StartConfig(R"({"race": {"Laps": 5, "Rivals": 6}})");
    const auto a = Config::GetHandle<RaceConfig>();
    auto dropped = Config::GetHandle<RaceConfig>();
    const auto c = Config::GetHandle<RaceConfig>();
    EXPECT_NE(&a->Config(), &c->Config());
    std::string order;
    a->UpdateAvailable.Connect(owner, [&] { order += "a"; });
    dropped->UpdateAvailable.Connect(owner, [&] { order += "b"; });
    c->UpdateAvailable.Connect(owner, [&] {
        order += "c";
        throw std::runtime_error("subscriber");
    });
    dropped.reset();

    PatchLaps(7);
    PatchLaps(8);
    // Two rounds, in which c hears before a because its handle is newer. The released handle stays
    // silent, and the exception from c doesn't keep a from being told.
    EXPECT_EQ(order, "caca");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("subscriber"), HasSubstr("subscriber")));
    EXPECT_EQ(a->Config().laps, 5);

    // Adopting goes straight to the newest state, 8, without passing through 7. Rivals keeps the
    // catalog's 6, since no patch touches it.
    a->UpdateConfig();
    c->UpdateConfig();
    EXPECT_EQ(a->Config().laps, 8);
    EXPECT_EQ(a->Config().rivals, 6);
    // Handles that adopt the same state share one object, whereas they began with separate ones.
    EXPECT_EQ(&a->Config(), &c->Config());
}

TEST_F(ConfigTest, PassesStackAndOnlyAChangeIsAnnounced) {
    high->Set("race", "Laps", "7");
    high->Set("unknown-config", "X", "1");
    StartConfig("{}");
    const auto handle = Config::GetHandle<RaceConfig>();
    int updates = 0;
    handle->UpdateAvailable.Connect(owner, [&] { ++updates; });

    // The patch id hasn't changed since initialisation, so the source isn't read a second time.
    Config::RequestCatalogUpdate();
    EXPECT_EQ(high->reads, 1);
    // A new patch id makes the pass run, but 7 over 7 changes nothing and so isn't announced.
    PatchLaps(7);
    EXPECT_EQ(updates, 0);

    // Dropping the operation doesn't undo it: a pass merges into the outcome of earlier ones, so
    // Laps stays 7.
    high->patch.operations.clear();
    high->Set("race", "Rivals", "9");
    Config::RequestCatalogUpdate();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Race().laps, 7);
    EXPECT_EQ(Race().rivals, 9);
}

TEST_F(ConfigTest, ThePatchOfHighestPriorityWins) {
    high->Set("race", "Laps", "20");
    low->Set("race", "Laps", "10");
    const std::string highName = FullTypeName<FakePatchSource<20>>();
    const std::string lowName = FullTypeName<FakePatchSource<10>>();
    // With all sources in use, the priority of 20 wins. With a list, its order counts instead and
    // the last name prevails, so low beats high. A source left off a non-empty list has no say,
    // while an empty list gives 10, not the default of 3.
    const std::vector<std::tuple<bool, std::vector<std::string>, int>> cases = {
        {true, {highName, lowName}, 20}, {false, {highName, lowName}, 10}, {false, {highName}, 20}, {false, {}, 10}};

    for (const auto& [useAll, listed, winner] : cases) {
        Json catalog;
        catalog["sdk-config-patching"] = {{"UseAllPatchSources", useAll}, {"IncludedPatchSources", listed}};
        Config::Deinitialize();
        StartConfig(catalog.dump());
        EXPECT_EQ(Race().laps, winner) << catalog;
    }
}

TEST_F(ConfigTest, ABadOperationIsReportedAndTheOthersApply) {
    // Two operations fail, one for an index in its path and one because its config is a number.
    // Each is reported by itself, and Rivals is still applied.
    high->Set("race", "Laps[0]", "1");
    high->Set("number", "X", "1");
    high->Set("race", "Rivals", "9");
    StartConfig(R"({"number": 5})");

    EXPECT_EQ(Race().rivals, 9);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("Failed to apply patch operation 'MergePatchOperation'\nConfig Id: race\n"
                    "Source: FakePatchSource<20>\ninvalid_argument: Path contains index which is not supported.\n"
                    "Rethrow as InvalidOperationException: Failed to apply merge operation.\n"
                    "ConfigId: 'race'\nPath: 'Laps[0]'",
                    HasSubstr("Config Id: number")));
}

TEST_F(ConfigTest, ARequestDuringAPassIsDroppedAndAFailedReadAppliesNothing) {
    StartConfig("{}");
    const CompletionSource<> slowRead;
    // Set after initialisation, so the first pass can finish. The next one reads high, then hangs
    // on low.
    low->gate = slowRead.GetTask();
    PatchLaps(7);
    PatchLaps(8);
    // One read at the start and one for the patch of 7. The request for 8 came during a pass and
    // caused no third.
    EXPECT_EQ(high->reads, 2);

    slowRead.SetException(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_THAT(TakeErrors(), ElementsAre("Error updating catalog: runtime_error: offline"));
    // The patch from high had been read without trouble, yet a pass applies nothing when one of
    // its reads fails.
    EXPECT_EQ(Race().laps, 3);

    low->gate = {};
    // The dropped request isn't made up for by itself; it takes a new one to bring in 8.
    Config::RequestCatalogUpdate();
    EXPECT_EQ(Race().laps, 8);
}

TEST_F(ConfigTest, QuittingDuringAPassNotifiesNobody) {
    StartConfig("{}");
    const auto handle = Config::GetHandle<RaceConfig>();
    const CompletionSource<> slowRead;
    low->gate = slowRead.GetTask();
    PatchLaps(7);

    runtime->quitting.Emit();
    // The read ends after quitting has shut the service down, so its patch must not be applied.
    // The handle outlives the service and keeps its value.
    slowRead.SetResult();
    handle->UpdateConfig();
    EXPECT_FALSE(Config::IsInitialized());
    EXPECT_EQ(handle->Config().laps, 3);
}

TEST(JsonMerger, MergesObjectsAndReplacesEverythingElse) {
    const Json before = ParseJson(R"({"A": {"B": 1, "C": [1, 2]}})");
    // A null outcome means that Merge must return false and leave the target alone: the same
    // members in another order, or an element that already has that value, are no change. A null
    // value is stored, not taken as a removal as in JSON Merge Patch, and arrays are replaced
    // whole.
    const std::vector<std::array<const char*, 3>> cases = {
        {"A.B", "5", R"({"A": {"B": 5, "C": [1, 2]}})"},
        {"A.C", "[3]", R"({"A": {"B": 1, "C": [3]}})"},
        {"A.B", "null", R"({"A": {"B": null, "C": [1, 2]}})"},
        {"A", R"({"b": 2})", R"({"A": {"B": 1, "C": [1, 2], "b": 2}})"},
        {R"(A.B["x.y"])", "2", R"({"A": {"B": {"x.y": 2}, "C": [1, 2]}})"},
        {"A", R"({"C": [1, 2], "B": 1})", nullptr},
        {"A.C[1]", "2", nullptr},
    };
    for (const auto& [path, value, after] : cases) {
        Json target = before;
        EXPECT_EQ(JsonMerger::Merge(target, ParseJson(value), PropertyPath::Parse(path)), after != nullptr) << path;
        EXPECT_EQ(target, after != nullptr ? ParseJson(after) : before) << path;
    }
}

TEST(PropertyPath, ReadsBackWhatItWritesAndRefusesMalformedText) {
    // A quoted key may hold a bracket, which must not end the segment.
    for (const char* text : {"", "A", "A.B[12].C", R"(["a]b"][0])"})
        EXPECT_EQ(PropertyPath::Parse(text).ToString(), text);

    // 5001 segments, each well formed: the path is refused for its length.
    std::string endless = "A";
    for (int i = 0; i < 5000; ++i) endless += ".A";
    for (const char* text :
         {".A", "A.", "A..B", "A[", "A[]", "A[-1]", "A[1x]", "A[0]B", "A]", "A[\"k", endless.c_str()}) {
        EXPECT_FALSE(PropertyPath::TryParse(text)) << text;
    }
}

}  // namespace
}  // namespace Testing
