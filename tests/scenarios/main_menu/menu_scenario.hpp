#pragma once

#include <fmt/format.h>

#include "support/scenario.hpp"

namespace Testing {

/// The game at the main menu of its second level.
class MenuScenario : public Scenario {
protected:
    /// `remoteValues` is a JSON object; every other variable has its default.
    void Begin(std::string_view remoteValues = "{}") {
        UseRemoteValues(remoteValues);
        SetClock("01T12:00:00");
        Run("set LoopingLevels 1; set CurrentLevel 1");
    }

    /// The next start is at that time of January 2026, such as "02T12:00:00". The first was at "01T12:00:00".
    void SetClock(std::string_view time) { options = {"--fps", "20", "--now", fmt::format("2026-01-{}Z", time)}; }

    void RestartAt(std::string_view time) {
        Quit();
        SetClock(time);
    }

    /// Moves on to the level of that index as finishing the one before it would.
    void LoadLevel(int index) {
        Run(fmt::format("console SelectLevel {}; console LoadSelectedLevel; wait 0.3", index));
    }

    void WatchVideo() { Run("until adCloseButton 60; tap adCloseButton; wait 0.3"); }

    float Money() { return Saved<float>("GlobalMoney").value_or(0); }
    int Tickets() { return Saved<int>("AdTicket").value_or(0); }
};

}  // namespace Testing
