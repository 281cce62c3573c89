#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "support/scenario.hpp"

namespace Testing {

/// True when the environment has SHOWROOM_ENDURANCE=long.
bool IsLongRun();

/// How much of something a check does in its short form and in its long one.
inline int ShortOrLong(int shortForm, int longForm) { return IsLongRun() ? longForm : shortForm; }

/// The base of the checks that the game can't be broken.
class EnduranceScenario : public Scenario {
protected:
    /// Writes the save of a player at that level, with money, tickets, keys and cars.
    void SeedMidGame(int level);
    /// Turns on every feature that the shipped remote values leave off.
    static nlohmann::json AllFeatures();
    /// The whole key-value store.
    nlohmann::json WholeStore();
    /// Ends the process and empties the data directory.
    void Reinstall();

    /// Runs one of a test's many cases. A failure names the case, and does not stop the next.
    void Case(const std::string& name, const std::function<void()>& body);
    /// After bad data: the menu is reached and the game can be played. It may complain, but not in every frame, and
    /// no exception may escape from a component.
    void ExpectPlayable();
};

/// A check whose cases are dealt out to several tests, so that they run side by side.
class SplitEnduranceScenario : public EnduranceScenario, public ::testing::WithParamInterface<int> {
protected:
    bool IsMine(int caseNumber) const { return caseNumber % kShares == GetParam(); }

public:
    static constexpr int kShares = 4;
    static auto Shares() { return ::testing::Range(0, kShares); }
};

}  // namespace Testing
