/*
 * Gives each test a runtime on virtual time, a data directory and a log sink that collects
 * messages by level until `Take` empties them. Time moves only through `RunFrames`, on which the
 * other runners are built.
 */
#include "support/engine_test.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/async/workers.hpp"

namespace Testing {

using namespace Engine;

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "showroom-sprint-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Can't make a temporary directory");
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

EngineTest::EngineTest() {
    // Set before the runtime starts, so that errors at its start are caught too; the lock is there
    // because other threads may log.
    Log::SetSink([this](Log::Level level, std::string_view message) {
        const std::scoped_lock lock(logMutex_);
        logged_[static_cast<int>(level)].emplace_back(message);
    });
    using namespace std::chrono;
    options.dataDirectory = dataDirectory.Path();
    options.startTime = sys_days(2026y / January / 1) + 12h;
    Restart();
}

EngineTest::~EngineTest() {
    // The runtime ends first, so that what it logs while quitting still reaches the sink and is
    // checked.
    runtime.reset();
    Log::SetSink(nullptr);
    EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()) << "Errors were logged";
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Virtual time must not outrun real work on other threads.
        Workers::WaitUntilIdle(std::chrono::duration<double>(frameSeconds));
        runtime->RunFrame(frameSeconds);
    }
}

// Rounded to the nearest frame: half a second is 30 frames of 1/60 s.
void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameSeconds))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame, so one that holds already costs no time.
    for (double elapsed = 0; !condition(); elapsed += frameSeconds) {
        if (elapsed >= seconds) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::Restart() {
    runtime.reset();
    runtime.emplace(options);
}

std::vector<std::string> EngineTest::Take(Log::Level level) {
    const std::scoped_lock lock(logMutex_);
    return std::exchange(logged_[static_cast<int>(level)], {});
}

}  // namespace Testing
