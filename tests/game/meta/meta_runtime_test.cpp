/*
 * Runs the saved game, the package events and the wallet on the engine fixture. A GameSave setter
 * changes memory at once, while the file follows on a worker, so the tests step time and wait for
 * the workers before they read the disk. Going into the background finishes the write before the
 * call returns. Package events queue until the runtime starts, and currency is credited when its
 * flight ends.
 */
#include <future>

#include <nlohmann/json.hpp>

#include "engine/async/workers.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/widgets.hpp"
#include "game/meta/runtime/game_save.hpp"
#include "game/meta/runtime/packages.hpp"
#include "game/meta/runtime/wallet.hpp"
#include "sdk/services/analytics/analytics_event_tracker.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"
#include "support/not_a_file.hpp"

namespace Game {
namespace {

using namespace Testing::Matchers;

class GameSaveTest : public Testing::EngineTest {
protected:
    GameSaveTest() { GameSave::Create(); }
    std::filesystem::path File() const { return dataDirectory.Path() / "game_data.json"; }
    /// Once the writes under way are done.
    nlohmann::ordered_json OnDisk() const {
        // Without this wait the file could still hold the save before, or be missing.
        Workers::WaitUntilIdle(std::chrono::seconds(10));
        return nlohmann::ordered_json::parse(Files::Read(File()));
    }
};

TEST_F(GameSaveTest, FallsBackToTheEngineStoreAndSurvivesARestart) {
    Store().SetInt("k", 3);
    EXPECT_TRUE(GameSave::HasKey("k"));
    // Nothing has been set through GameSave yet, so the engine store's 3 wins over the default 7.
    EXPECT_EQ(GameSave::GetInt("k", 7), 3);
    GameSave::SetInt("k", 5);
    GameSave::SetInt("a", -1);
    GameSave::SetFloat("k", 0.1f);
    GameSave::SetString("text", "{\"é\"}");
    RunFrames();
    Restart();

    // Keys and values are parallel arrays in the order of setting, k before a. The float of the
    // same name k is kept apart from the int.
    EXPECT_EQ(OnDisk()["intData"].dump(), R"({"keys":["k","a"],"values":[5,-1]})");
    EXPECT_EQ(GameSave::GetInt("k"), 5);
    EXPECT_EQ(Store().GetInt("k"), 3);
    EXPECT_EQ(GameSave::GetFloat("k"), 0.1f);
    EXPECT_EQ(GameSave::GetString("text"), "{\"é\"}");
    // Bools are read from the ints, and -1 counts as false although it isn't zero.
    EXPECT_FALSE(GameSave::GetBool("a", true));
    EXPECT_TRUE(GameSave::GetBool("absent", true));
}

TEST_F(GameSaveTest, WritesAtOnceAfterAQuietSpellThenAtMostEveryInterval) {
    // Longer than the interval, so the first change goes out on the next frame. The second has to
    // wait: the disk still has 1 after 9 seconds, and 2 after 10.1.
    RunSeconds(11);
    GameSave::SetInt("k", 1);
    RunFrames();
    GameSave::SetInt("k", 2);
    RunSeconds(9);
    EXPECT_EQ(OnDisk()["intData"]["values"][0], 1);
    RunSeconds(1.1);
    EXPECT_EQ(OnDisk()["intData"]["values"][0], 2);
    GameSave::SetInt("k", 3);
    runtime->SetInBackground(true);
    // Read directly, since OnDisk would wait for the workers and so hide a write that was still
    // under way.
    EXPECT_EQ(nlohmann::ordered_json::parse(Files::Read(File()))["intData"]["values"][0], 3)
        << "on disk before the game is out of sight, without waiting";
}

TEST_F(GameSaveTest, AnOverlayLeavesTheWriteToAWorkerAndGoingOutOfSightWaitsForIt) {
    RunFrames();
    GameSave::SetInt("k", 1);
    GameSave::SaveAndWait();
    // Every worker is held, so a write that a worker owes can't have happened yet.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    // The tasks block on one shared future. They hold the whole pool as long as it has no more
    // than 64 threads.
    for (int held = 0; held < 64; ++held) Workers::Submit([released] { released.wait(); });
    GameSave::SetInt("k", 2);
    const Owner ad;
    runtime->Cover(ad);
    EXPECT_EQ(nlohmann::ordered_json::parse(Files::Read(File()))["intData"]["values"][0], 1)
        << "the frame that the overlay opened in waited for the disk";
    // Has to come before the next OnDisk and the next move to the background, as both wait for
    // work that the held workers would never get to.
    release.set_value();
    EXPECT_TRUE(RunUntil([&] { return OnDisk()["intData"]["values"][0] == 2; }, 10));
    runtime->Uncover(ad);

    GameSave::SetInt("k", 3);
    runtime->SetInBackground(true);
    EXPECT_EQ(nlohmann::ordered_json::parse(Files::Read(File()))["intData"]["values"][0], 3);
}

TEST_F(GameSaveTest, SetsADamagedFileAside) {
    // One is cut off in the middle, one is valid JSON of the wrong type, and one has a key with no
    // value to go with it.
    for (const char* damaged : {"{\"intData\": {\"ke", "null", R"({"intData": {"keys": ["k"], "values": []}})"}) {
        Files::Replace(File(), damaged);
        GameSave::Create();
        EXPECT_FALSE(GameSave::HasKey("k"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
        EXPECT_FALSE(std::filesystem::exists(File()));
    }
}

TEST_F(GameSaveTest, SetsAsideAFileLongerThanItWouldWriteAndReadsOneAsLongAsThat) {
    const auto ofLength = [](std::size_t bytes) {
        const std::string frame =
            R"({"intData": {"keys": ["k"], "values": [1]}, "floatData": {"keys": [], "values": []}, )"
            R"("stringData": {"keys": ["pad"], )"
            R"("values": [""]}})";
        // Takes off the last four characters, pads the empty string and closes it again, so the
        // text has exactly the length asked for. That length can't be below the frame's, as the
        // subtraction is unsigned.
        return frame.substr(0, frame.size() - 4) + std::string(bytes - frame.size(), 'x') + R"("]}})";
    };
    const std::string tooLong = ofLength(GameSave::kMostBytes + 1);
    Files::Replace(File(), tooLong);
    GameSave::Create();
    EXPECT_FALSE(GameSave::HasKey("k"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("set aside"), HasSubstr("longer than 65536 bytes"))));
    EXPECT_EQ(Files::Read(File().string() + ".damaged"), tooLong);

    Files::Replace(File(), ofLength(GameSave::kMostBytes));
    GameSave::Create();
    EXPECT_EQ(GameSave::GetInt("k"), 1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GameSaveTest, LeavesAFileThatCantBeReadAsItIsAndSavesNothingOverIt) {
    for (const Testing::NotAFile::Kind kind : Testing::NotAFile::kKinds) {
        const Testing::NotAFile inTheWay(File(), kind);
        GameSave::Create();
        GameSave::SetInt("k", 1);
        // Both ways to a write are tried, the interval here and the background next, and neither
        // adds to the one error about reading.
        RunSeconds(11);
        runtime->SetInBackground(true);
        runtime->SetInBackground(false);
        EXPECT_FALSE(GameSave::HasKey("absent"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("can't be read"))) << Testing::NotAFile::Name(kind);
        EXPECT_TRUE(inTheWay.IsIntact()) << Testing::NotAFile::Name(kind);
        EXPECT_FALSE(std::filesystem::exists(File().string() + ".damaged")) << Testing::NotAFile::Name(kind);
    }
}

TEST_F(GameSaveTest, TriesAFailedWriteAgainAndSaysSoOnceUntilOneSucceeds) {
    // A directory with something in it stands where the temporary file goes, so writes fail until
    // it is removed.
    const std::filesystem::path obstacle = File().string() + ".tmp";
    for (int value : {1, 2}) {
        std::filesystem::create_directories(obstacle / "inside");
        GameSave::SetInt("k", value);
        // Long enough for more than one attempt, yet one error is reported. The second round shows
        // that a success lets the next failure be reported again.
        RunSeconds(35);
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        std::filesystem::remove_all(obstacle);
        RunSeconds(6);
        EXPECT_EQ(OnDisk()["intData"]["values"][0], value);
    }
}

using MetaServicesTest = Testing::EngineTest;

TEST_F(MetaServicesTest, QueuesPackageEventsUntilItStartsAndGuardsThemWithFlags) {
    std::vector<std::string> sent;
    const Owner listener;
    TavrinCorvel::AnalyticsEventTracker::EventTracked.Connect(
        listener, [&](const TavrinCorvel::AnalyticsEvent& event) { sent.push_back(event.EventName()); });
    InstallMetaRuntime();
    MetaServices::RegisterPackage({"id", "Name", "A b", "1"});
    // The first registration of an id stands: the events below carry version 1 and the name A_b,
    // with the space turned into an underscore.
    MetaServices::RegisterPackage({"id", "Other", "Other", "2"});
    for (int i = 0; i < 2; ++i) MetaServices::PackageAnalyticsInstalled("id");
    // Repeating true sends nothing new, while false arms the flag again, so these four calls give
    // two Enabled events.
    for (bool enabled : {true, true, false, true}) MetaServices::PackageAnalyticsEnabled("id", enabled);
    EXPECT_TRUE(sent.empty());

    runtime->Start();
    // The second round adds no event, neither for taking the suggestion back nor for the trigger
    // after it.
    for (bool suggested : {true, false}) {
        MetaServices::PackageAnalyticsSuggested("id", suggested);
        MetaServices::PackageAnalyticsTriggered("id");
    }
    MetaServices::PackageAnalyticsInteracted("id");
    MetaServices::PackageAnalyticsInteracted("unknown");
    EXPECT_THAT(sent, ElementsAre("InternalPackage:A_b:1:Installed", "InternalPackage:A_b:1:Enabled",
                                  "InternalPackage:A_b:1:Enabled", "InternalPackage:A_b:1:Suggested",
                                  "InternalPackage:A_b:1:Triggered", "InternalPackage:A_b:1:Interacted"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find package info for id unknown"));
}

using WalletTest = Testing::EngineTest;

TEST_F(WalletTest, PaysWhenTheFlightEnds) {
    CurrencyData coins("Coins");
    coins.particle = std::make_shared<Tavrin::ObjectTemplate>(
        Tavrin::ObjectTemplate{"Coin", [](SceneObject& object) { object.Add<Picture>(); }});
    Canvas& canvas = AddCanvas(AddObject("root"), "canvas", 0);
    auto& sender = canvas.Object().Add<UISendToWallet>();
    sender.startPosition = canvas;
    sender.Send(coins, 5);
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find wallet to send currency of type Coins"));

    WalletManager::Instance().wallets = {canvas.AddWidget("wallet").Object().Add<Wallet>(coins)};
    bool over = false;
    sender.Send(coins, 5, [&] { over = true; });
    // Still 0: the send without a wallet paid nothing, and this one pays when its flight is over.
    EXPECT_EQ(coins.Value(), 0);
    ASSERT_TRUE(RunUntil([&] { return over; }));
    EXPECT_EQ(coins.Value(), 5);
}

}  // namespace
}  // namespace Game
