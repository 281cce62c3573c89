#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

namespace Testing {

/// A fresh directory that is removed with everything in it.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// A runtime on the virtual clock with a data directory of its own. An error that is logged and not taken with
/// `TakeErrors` fails the test.
/// Counts the errors logged from its making on; the log's own count is the whole process's.
class LoggedErrors {
public:
    int Count() const { return Engine::Log::ErrorCount() - before_; }

private:
    int before_ = Engine::Log::ErrorCount();
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until the condition holds, for at most that long; answers whether it did.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Quits, and makes a new runtime from `options`. Statics live on: only a scenario restarts the process.
    void Restart();

    std::vector<std::string> TakeErrors() { return Take(Engine::Log::Level::Error); }
    /// The messages of that level logged since the last call.
    std::vector<std::string> Take(Engine::Log::Level level);

    TemporaryDirectory dataDirectory;
    Engine::RuntimeOptions options;
    std::optional<Engine::Runtime> runtime;
    double frameSeconds = 1.0 / 60;

private:
    std::mutex logMutex_;
    std::vector<std::string> logged_[3];
};

}  // namespace Testing
