#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/data_node.hpp"
#include "support/child_process.hpp"
#include "support/engine_test.hpp"
#include "support/remote_values.hpp"

namespace Testing {

/// Plays the real game through the `playtest` program, so that a restart is a real one. The process starts with the
/// first command. Unless `expectErrors` is set, an error that it logs fails the test; a crash or a leak always does.
class Scenario : public ::testing::Test {
protected:
    void TearDown() override;

    /// Sends one command and returns its answer. A failure ends the test, with the game's log.
    Engine::DataNode Do(const std::string& command);
    /// The answer as the game wrote it, whatever it says.
    std::string Answer(const std::string& command);
    /// Whether the command succeeded.
    bool Try(const std::string& command);
    /// Commands with ";" between them, each of which must succeed.
    void Run(std::string_view commands);

    /// A visible widget's text.
    std::string Text(const std::string& name, int index = 0);
    bool IsVisible(const std::string& name) { return !Widgets(name).empty(); }
    bool IsTappable(const std::string& name, int index = 0);
    /// The visible widgets of that name, as `ui` describes them.
    std::vector<Engine::DataNode> Widgets(const std::string& name);

    /// A value of the key-value store: int, float or std::string.
    template <class T>
    std::optional<T> Saved(const std::string& key) {
        const Engine::DataNode value = Do("get " + key)["value"];
        return value.IsNumber() || value.IsText() ? std::optional(value.As<T>()) : std::nullopt;
    }
    /// The names of the analytics events tracked since the last call.
    std::vector<std::string> Events() { return Do("events")["names"].AsList<std::string>(); }

    /// Saves more cars than there are open podiums: the cheapest model in every finish.
    void FillShowroom() { OwnCars(13); }
    /// Saves that many cars of the cheapest model, in as many finishes (at most 13).
    void OwnCars(int count);

    /// Remote variables for the next start, as a JSON object. Every other one answers its default in `DVR`.
    void UseRemoteValues(std::string_view values = "{}") { SeedRemoteValues(dataDirectory.Path(), values); }
    /// The same, with every other one as the game ships it.
    void OverrideRemoteValues(std::string_view values) { SeedShippedRemoteValues(dataDirectory.Path(), values); }

    /// Ends the process cleanly. The next command starts it again on the same data, with `options` as they are then.
    void Quit();
    /// Ends it with no warning.
    void Kill();
    /// Sends a command that the process must not survive, because of an earlier `kill`.
    void DoUntilKilled(const std::string& command);
    /// What every process of this test has logged so far.
    std::string LogText() const;

    /// Such as {"--locale", "de_DE"} or {"--now", "2026-01-02T12:00:00Z"}.
    std::vector<std::string> options;
    bool expectErrors = false;
    TemporaryDirectory dataDirectory;

private:
    void Write(const std::string& command);
    Engine::DataNode Send(const std::string& command);

    TemporaryDirectory logDirectory_;
    std::optional<ChildProcess> process_;
    bool commandFailed_ = false;
};

}  // namespace Testing
