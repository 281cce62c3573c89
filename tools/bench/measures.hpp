#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "app/options.hpp"

namespace Playtest {
class Driver;
}

namespace Bench {

/// Figures by name.
using Readings = std::map<std::string, double>;

/// One way of playing the real application while taking figures. Each needs a process of its own, since caches and
/// memory carry over.
struct Measure {
    std::string_view name;
    /// Measures that name the same save go on from each other's game.
    std::string_view save;
    Readings (*take)(const App::Options&);
};

/// In the order in which they must run.
std::span<const Measure> Measures();

/// The reading that a launch gives: seconds on the system's steady clock, which all processes share.
inline constexpr const char* kAnsweredAt = "answeredAt";
double SteadySeconds();

/// Starts the game as its own `main` does, in real time, and touches the menu until it answers.
Readings MeasureLaunch(const App::Options& options);

/// Runs a driver's command, and throws if it fails.
void Do(Playtest::Driver& driver, std::string_view command);

/// Starts the game on a save whose files from outside, the A/B cache, the analytics history and the meta save, are as
/// long as they are read, and plays some levels without drawing.
Readings MeasureOutside(const App::Options& options);

}  // namespace Bench
