/*
 * Kills the game after two sold levels, spoils SQLite's write-ahead log, and checks that at least
 * one of the two survives.
 */
#include <filesystem>
#include <functional>

#include "engine/storage/files.hpp"
#include "support/scenario.hpp"

namespace {

using namespace Engine;
namespace fs = std::filesystem;
using StoreLog = Testing::Scenario;

TEST_F(StoreLog, ALostOrDamagedLogCostsAtMostTheLevelBeingPlayed) {
    const fs::path log = dataDirectory.Path() / "store.sqlite-wal";
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"lost", [&] { remove(log); }},
        {"cut short", [&] { resize_file(log, file_size(log) / 2); }},
        {"overwritten", [&] { Files::Replace(log, std::string(file_size(log), 'x')); }},
    };
    for (const auto& [loss, spoil] : losses) {
        SCOPED_TRACE(loss);
        const int before = Saved<int>("LoopingLevels").value_or(0);
        Do("play 2 sell");
        // The last level load's fold is done on a worker, which the virtual clock waits for.
        Do("wait 1");
        // A clean close would let SQLite fold the log into the database and delete it, leaving
        // nothing to spoil.
        Kill();
        ASSERT_TRUE(exists(log));
        spoil();
        // From 0, two sales make 2 and a loss may leave 1, but not 0.
        EXPECT_GE(Saved<int>("LoopingLevels").value_or(0), before + 1);
    }
}

}  // namespace
