/*
 * Extends the run fixture with helpers that find named elements through the driver, reach the
 * economy manager and dismiss an advert.
 */
#pragma once

#include <algorithm>

#include "game/core/economy/economy_manager.hpp"
#include "scenes/run_fixture.hpp"

namespace Testing {

/// Adds ways to read the screen and the purse.
class ScreenTest : public RunTest {
protected:
    static Game::EconomyManager& Economy() { return *Game::Hub().economyManager; }

    bool IsVisible(std::string_view name) const { return driver->Find(name).has_value(); }
    // `index` picks among elements that share a name, counted from zero, and `value()` throws when
    // there is no match.
    std::string Text(std::string_view name, int index = 0) const { return driver->Find(name, index).value().text; }

    // Throws instead of recording a failed expectation, so the calling test stops there.
    void Until(std::string_view name, double seconds = 30) {
        if (!driver->RunUntil([&] { return IsVisible(name); }, seconds)) {
            throw std::runtime_error(std::string(name) + " did not appear");
        }
    }

    void WatchVideo() {
        driver->Tap("adCloseButton");
        driver->Wait(0.1);
    }

    static int Count(const std::vector<std::string>& names, std::string_view start) {
        return static_cast<int>(
            std::ranges::count_if(names, [&](const std::string& name) { return name.starts_with(start); }));
    }
};

}  // namespace Testing
