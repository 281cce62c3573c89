#pragma once

#include <optional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/runtime.hpp"

namespace App {

enum class Program { Game, Playtest };

struct Options {
    Engine::RuntimeOptions runtime;
    Engine::IVec2 size{540, 960};
    /// Scheme and host of the two servers; empty for none.
    std::string liveOpsUrl;
    std::string analyticsUrl;
    /// The game only: shows the debug console.
    bool console = false;
    /// The playtest driver only: the rate of the virtual clock.
    int framesPerSecond = 60;
};

/// Answers `--help` by printing it and returning none. Throws a one-line reason for a bad command line.
std::optional<Options> ParseOptions(Program program, int argumentCount, const char* const* arguments);

}  // namespace App
