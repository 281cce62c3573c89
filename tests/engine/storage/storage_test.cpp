/*
 * Checks that saved data survives kills, damage and a full disk: in the key-value store on SQLite,
 * in files read and replaced whole, in background writes and in arrays kept as text. Many store
 * tests follow one path: change values through Store(), commit them with RunFrames, close the
 * runtime, tamper with the data directory, then Restart on it and look at the values and the
 * logged errors. What has to happen in a dying process runs in a child, and the parent then opens
 * what the child left behind.
 */
#include <csignal>
#include <cstring>
#include <future>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/async/workers.hpp"
#include "engine/storage/background_file.hpp"
#include "engine/storage/data_node.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/storage/stored_arrays.hpp"
#include "support/disk_syncs.hpp"
#include "support/engine_test.hpp"
#include "support/full_disk.hpp"
#include "support/matchers.hpp"
#include "support/not_a_file.hpp"

namespace {

using namespace Engine;
using namespace Testing::Matchers;
using Storage = Testing::EngineTest;

/// The error that the operation throws, if any.
std::error_code CodeOf(const std::function<void()>& operation) {
    // Other exceptions pass through. With none thrown the code is empty and counts as false.
    try {
        operation();
    } catch (const std::filesystem::filesystem_error& error) {
        return error.code();
    }
    return {};
}

TEST_F(Storage, AKillKeepsFinishedFramesAndLosesTheLastOneWhole) {
    // The child opens the store itself, so the parent must let go of it first.
    runtime.reset();
    const auto playAndDie = [&] {
        Restart();
        Store().SetInt("Level", 3);
        Store().SetFloat("Money", 5);
        Store().SetString("Name", "7");
        RunFrames();
        // This and the deletion belong to a frame that never finishes, so neither may be found
        // later; one without the other would be a mixed state.
        Store().SetInt("Level", 4);
        Store().Delete("Name");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), ::testing::KilledBySignal(SIGKILL), "");
    Restart();
    EXPECT_EQ(Store().GetInt("Level"), 3);
    EXPECT_EQ(Store().GetFloat("Money"), 5);
    EXPECT_EQ(Store().GetString("Name"), "7");
    // Money was stored as a float, so asking for an integer gives the default.
    EXPECT_EQ(Store().GetInt("Money", -1), -1);
}

TEST_F(Storage, TheLogIsFoldedIntoTheFileOnlyOutOfSight) {
    runtime.reset();
    // SQLite's write-ahead log, where commits go before they are folded into the main file.
    const auto log = dataDirectory.Path() / "store.sqlite-wal";
    const auto playHideAndDie = [&] {
        Restart();
        for (int frame = 0; frame < 50; ++frame) {
            Store().SetInt("Level", frame);
            RunFrames();
        }
        // A frame's commit only adds to the log, however many there have been.
        if (std::filesystem::file_size(log) == 0) std::_Exit(1);
        // Going out of sight must empty the log. A failed EXPECT in this child would not reach the
        // parent, so the exit codes 1 and 2 tell which check failed.
        runtime->SetInBackground(true);
        if (std::filesystem::file_size(log) != 0) std::_Exit(2);
        // Written after the folding, so it shows that the emptied log still takes new data that
        // outlives a kill.
        Store().SetString("Name", "after");
        runtime->SetInBackground(false);
        RunFrames();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playHideAndDie(), ::testing::KilledBySignal(SIGKILL), "");
    Restart();
    EXPECT_EQ(Store().GetInt("Level"), 49);
    EXPECT_EQ(Store().GetString("Name"), "after");
}

TEST_F(Storage, NoFrameWaitsForTheDiskOnceTheLogHasBeenFoldedAside) {
    Testing::SyncsOnThisThread syncs;
    Restart();
    for (int level = 1; level <= 3; ++level) {
        Store().SetInt("Level", level);
        RunFrames();
        // Drops the count so far; what matters is the syncs from the folding on.
        syncs.Take();
        Store().FoldLogAside();
        RunFrames();
        // Lets the work on other threads end, so that the frames below commit after the folding
        // and not during it.
        Workers::WaitUntilIdle(std::chrono::seconds(10));
        for (int frame = 0; frame < 5; ++frame) {
            Store().SetInt("Frame", frame);
            RunFrames();
        }
        EXPECT_EQ(syncs.Take(), 0) << "level " << level;
    }
    Restart();
    EXPECT_EQ(Store().GetInt("Level"), 3);
    EXPECT_EQ(Store().GetInt("Frame"), 4);
    // The store's files must be closed before the way of reaching them goes.
    runtime.reset();
}

TEST_F(Storage, ABackgroundFileNeverHoldsUpTheFrameAndKeepsTheLastWrite) {
    std::promise<void> diskFrees;
    // Shared, so that the writer can be copied and can wait on it for more than one write.
    const std::shared_future<void> free = diskFrees.get_future().share();
    const auto file = dataDirectory.Path() / "slow.txt";
    BackgroundFile slow(file, [free](const std::filesystem::path& path, const std::string& contents) {
        free.wait();
        Files::Replace(path, contents);
    });
    const Task<> first = slow.Write("first");
    const Task<> second = slow.Write("second");
    const Task<> third = slow.Write("third");
    // The disk is still held here: had Write or a frame waited for it, the test would hang.
    RunFrames(3);
    EXPECT_FALSE(first.IsDone() || second.IsDone() || third.IsDone());
    EXPECT_FALSE(std::filesystem::exists(file));

    diskFrees.set_value();
    EXPECT_TRUE(RunUntil([&] { return first.IsDone() && second.IsDone() && third.IsDone(); }, 10));
    EXPECT_FALSE(first.HasFailed() || second.HasFailed() || third.HasFailed());
    EXPECT_EQ(Files::Read(file), "third");

    // For when the process may end soon: it is on disk at once, and what was queued before it can't overwrite it.
    const Task<> older = slow.Write("older");
    slow.WriteNow("newest");
    EXPECT_EQ(Files::Read(file), "newest");
    EXPECT_TRUE(RunUntil([&] { return older.IsDone(); }, 10));
    EXPECT_EQ(Files::Read(file), "newest");

    // The parent of its path becomes a regular file, in which nothing can be created. The failure
    // is kept in the task instead of being thrown at the frame.
    BackgroundFile blocked(dataDirectory.Path() / "file" / "inside");
    Files::Replace(dataDirectory.Path() / "file", "a file where a directory should be");
    const Task<> failed = blocked.Write("lost");
    EXPECT_TRUE(RunUntil([&] { return failed.IsDone(); }, 10));
    EXPECT_TRUE(failed.HasFailed());
}

TEST_F(Storage, EachDamagedStoreIsSetAside) {
    const auto file = dataDirectory.Path() / "store.sqlite";
    // The second round finds the first name taken. The rubbish includes the suffix, so that the
    // two copies differ.
    for (const char* suffix : {".damaged", ".damaged-2"}) {
        runtime.reset();
        const std::string rubbish = std::string(5000, 'x') + suffix;
        Files::Replace(file, rubbish);
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
        EXPECT_EQ(Files::Read(file.string() + suffix), rubbish);
    }
    Store().SetInt("Level", 1);
    Restart();
    EXPECT_EQ(Store().GetInt("Level"), 1);
}

TEST_F(Storage, AStoreThatLostItsContentsBesideAPlayedGameIsSetAside) {
    const auto file = dataDirectory.Path() / "store.sqlite";
    Store().SetInt("Level", 7);
    runtime.reset();
    const std::string whole = Files::Read(file);
    const auto clear = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(dataDirectory.Path())) remove(entry.path());
    };
    // To SQLite an empty file is a valid new database, so the loss would pass unnoticed; it is the
    // other data beside it that gives it away. The cuts leave nothing, one byte, half of SQLite's
    // 100-byte header, and 4096 bytes.
    const std::pair<std::string, const char*> cases[] = {
        {"", "save.json"},
        {"S", "save.json"},
        {whole.substr(0, 50), "save.json"},
        {whole.substr(0, 4096), "save.json"},
        {"", "store.sqlite-wal"},
    };
    for (const auto& [contents, beside] : cases) {
        SCOPED_TRACE(fmt::format("{} bytes beside {}", contents.size(), beside));
        clear();
        Files::Replace(file, contents);
        Files::Replace(dataDirectory.Path() / beside, std::string(100, 'x'));
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
        EXPECT_EQ(Files::Read(file.string() + ".damaged"), contents);
        EXPECT_FALSE(Store().HasKey("Level"));
        // The next round removes the store's files, so it has to be closed by then.
        runtime.reset();
    }
    // Alone, or beside nothing but an empty file, it is a new player's.
    clear();
    Files::Replace(file, "");
    Files::Replace(dataDirectory.Path() / "empty", "");
    Restart();
    Store().SetInt("Level", 1);
    Restart();
    EXPECT_EQ(Store().GetInt("Level"), 1);
}

TEST_F(Storage, AnIntegerBeyond32BitsIsLoggedAndRemovedNotCut) {
    Store().SetInt("Kept", 1);
    runtime.reset();
    // Cut to 32 bits, 4294967297 = 2^32 + 1 would pass for 1, and 2147483648 for the lowest
    // integer. The last two values are the limits themselves and must still be read.
    const std::pair<const char*, std::optional<int>> stored[] = {
        {"4294967297", std::nullopt},          {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
        {"9223372036854775807", std::nullopt}, {"2147483647", INT32_MAX},    {"-2147483648", INT32_MIN}};
    {
        // A connection of the test's own writes numbers too large for SetInt, and is closed before
        // Restart opens the file.
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((dataDirectory.Path() / "store.sqlite").c_str(), &database), SQLITE_OK);
        for (const auto& [value, read] : stored) {
            const std::string sql = fmt::format("REPLACE INTO entries VALUES ('{}', {})", value, value);
            EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << value;
        }
        sqlite3_close(database);
    }
    Restart();
    std::vector<std::string> said;
    for (const auto& [value, read] : stored) {
        EXPECT_EQ(Store().HasKey(value), read.has_value()) << value;
        EXPECT_EQ(Store().GetInt(value, 7), read.value_or(7)) << value;
        if (!read)
            said.push_back(
                fmt::format(R"(The stored value of "{}", {}, is not a 32-bit integer; it is removed.)", value, value));
    }
    // In the order of their keys.
    std::ranges::sort(said);
    EXPECT_EQ(TakeErrors(), said);
    EXPECT_EQ(Store().GetInt("Kept"), 1);
    // Commits the removals, so that the next start has nothing to report.
    RunFrames();
    Restart();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // What remains is Kept and the two limits.
    EXPECT_EQ(Store().All().size(), 3u);
}

TEST_F(Storage, AStoreThatCannotBeOpenedIsRefusedInOneLine) {
    runtime.reset();
    const auto file = dataDirectory.Path() / "store.sqlite";
    remove(file);
    create_directory(file);
    EXPECT_THAT([&] { Restart(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot open the key-value store " + file.string())));
    // A start that failed must leave no runtime behind.
    EXPECT_FALSE(Runtime::Exists());
    remove(file);
    Restart();
    EXPECT_TRUE(Runtime::Exists());
    // Beside it, what the library takes for its journal, with the system's reason.
    runtime.reset();
    const std::filesystem::path journal = file.string() + "-journal";
    create_directory(journal);
    // EISDIR is the system's code for a directory where a file was wanted.
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr(std::strerror(EISDIR))));
    remove(journal);
    Restart();
    EXPECT_TRUE(Runtime::Exists());
}

TEST_F(Storage, AFullDiskKeepsTheEarlierDataAndIsTriedAgain) {
    const auto file = dataDirectory.Path() / "save.json";
    Files::Replace(file, "earlier");
    {
        // Until the block ends, writes fail as if there were no room. The code they fail with is
        // EFBIG, hence the text looked for below.
        const Testing::FullDisk full;
        EXPECT_THROW(Files::Replace(file, std::string(100, 'x')), std::filesystem::filesystem_error);
        Store().SetInt("Level", 2);
        // Three frames pass with the value unsaved, yet a single error is expected.
        RunFrames(3);
    }
    // With the system's reason, which the library's own message leaves out.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("can't be saved"), HasSubstr(std::strerror(EFBIG)))));
    EXPECT_EQ(Files::Read(file), "earlier");
    // The refused value was still held in memory and is saved now that there is room.
    Restart();
    EXPECT_EQ(Store().GetInt("Level"), 2);
}

TEST_F(Storage, WhatIsNoRegularFileIsRefusedAtOnceAndLeftAsItIs) {
    const auto file = dataDirectory.Path() / "save.json";
    // A missing file has a code of its own, which tells a new player from a save that is there but
    // can't be read. Nothing in the loop below may give that code.
    EXPECT_EQ(CodeOf([&] { Files::Read(file); }), std::errc::no_such_file_or_directory);
    for (const Testing::NotAFile::Kind kind : Testing::NotAFile::kKinds) {
        const Testing::NotAFile inTheWay(file, kind);
        const std::error_code read = CodeOf([&] { Files::Read(file); });
        EXPECT_TRUE(read && read != std::errc::no_such_file_or_directory) << Testing::NotAFile::Name(kind);
        EXPECT_TRUE(CodeOf([&] { Files::Replace(file, "new"); })) << Testing::NotAFile::Name(kind);
        EXPECT_TRUE(inTheWay.IsIntact()) << Testing::NotAFile::Name(kind);
    }
    // What is left at the temporary name costs at most one try, and never a wait.
    for (const Testing::NotAFile::Kind kind : {Testing::NotAFile::Kind::Fifo, Testing::NotAFile::Kind::Device}) {
        const Testing::NotAFile inTheWay(file.string() + ".tmp", kind);
        // Whether this try succeeds doesn't matter, so its code is dropped. It must return,
        // though: opening a pipe that has no partner can wait for ever.
        CodeOf([&] { Files::Replace(file, "first try"); });
        // Would throw, and so fail the test, if the temporary name were still blocked.
        Files::Replace(file, Testing::NotAFile::Name(kind));
        EXPECT_EQ(Files::Read(file), Testing::NotAFile::Name(kind));
    }
}

TEST_F(Storage, AFileWithoutTheRightToReadItIsNeitherReadNorReplaced) {
    const auto file = dataDirectory.Path() / "save.json";
    Files::Replace(file, "earlier");
    chmod(file.c_str(), 0);
    if (geteuid() == 0) GTEST_SKIP() << "Root reads a file whatever its rights, so a refused read can't be made here";
    EXPECT_EQ(CodeOf([&] { Files::Read(file); }), std::errc::permission_denied);
    // Renaming over a file needs rights to the directory alone, so the refusal can't be left to
    // the rename.
    EXPECT_EQ(CodeOf([&] { Files::Replace(file, "new"); }), std::errc::permission_denied);
    chmod(file.c_str(), 0600);
    EXPECT_EQ(Files::Read(file), "earlier");
}

TEST_F(Storage, ArraysKeepTheirTextForms) {
    const std::pair<std::vector<int>, const char*> ints[] = {
        {{}, "AQ=="}, {{1, 0, 1}, "AQEAAAAAAAAAAQAAAA=="}, {{-2}, "Af7///8="}};
    for (const auto& [entries, text] : ints) {
        // The exact text is checked as well as the round trip, since text saved by an earlier run
        // has to stay readable.
        StoredArrays::SaveInts("K", entries);
        EXPECT_EQ(Store().GetString("K"), text);
        EXPECT_EQ(StoredArrays::LoadInts("K"), entries);
    }
    // Entries run together after the bar, so where they end has to be told by the part before it.
    // An entry that holds a bar, or nothing, must come back whole.
    const std::pair<std::vector<std::string>, const char*> strings[] = {
        {{}, "Aw==|"},
        {{"3;1;-1;-1;-1", "DELETED", "12;7;2;-1;0"}, "AwwHCw==|3;1;-1;-1;-1DELETED12;7;2;-1;0"},
        {{"é|", "", "🚗"}, "AwIAAg==|é|🚗"}};
    for (const auto& [entries, text] : strings) {
        StoredArrays::SaveStrings("K", entries);
        EXPECT_EQ(Store().GetString("K"), text);
        EXPECT_EQ(StoredArrays::LoadStrings("K"), entries);
    }
}

TEST_F(Storage, UnreadableArraysAreReported) {
    const std::string corrupt = "Corrupt preference file for K";
    // The stored text, then the error when it is read as integers, then as strings.
    const std::tuple<const char*, std::string, std::string> cases[] = {{"", corrupt, corrupt},
                                                                       {"Aw==", "K is not a Int32 array", corrupt},
                                                                       {"AQ==|", corrupt, "K is not a string array"},
                                                                       {"AwwH|short", corrupt, corrupt},
                                                                       {"!!!!|", corrupt, corrupt}};
    for (const auto& [text, asInts, asStrings] : cases) {
        Store().SetString("K", text);
        // LoadInts gives nothing, so the || goes on to LoadStrings: two errors, in this order.
        EXPECT_FALSE(StoredArrays::LoadInts("K") || StoredArrays::LoadStrings("K"));
        EXPECT_THAT(TakeErrors(), ElementsAre(asInts, asStrings)) << text;
    }
    // 256 characters are one past the limit, and then nothing at all is stored.
    EXPECT_FALSE(StoredArrays::SaveStrings("Long", {std::string(256, 'x')}) || Store().HasKey("Long"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Strings cannot be longer than 255 characters when setting Long"));
}

TEST(DataFiles, AMistakeNamesItsFileAndRow) {
    const auto rows = DataNode::Parse(R"([{"price": 5}, {"price": "free"}])", "cars.json").Rows();
    EXPECT_EQ(rows[0].Get<int>("price"), 5);
    // Parsing accepts the text; the mistake comes up when the value is asked for as an int. Rows
    // count from 0, so the second is [1].
    EXPECT_THAT([&] { rows[1].Get<int>("price"); }, ThrowsMessage<DataError>(HasSubstr("cars.json: [1].price")));
}

}  // namespace
