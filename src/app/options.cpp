/*
 * Turns a command line into the options of either the game or the playtest driver. Defaults are
 * filled in first, the parser then overwrites those that were given, and size, directory and time
 * are checked last because they arrive as plain text. Errors leave as exceptions, whose text the
 * game's main prints.
 */
#include "app/options.hpp"

#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/core/date_time.hpp"
#include "engine/text/numbers.hpp"
#include "platform/desktop/data_directory.hpp"
#include "platform/desktop/process.hpp"
#include "platform/network/server_address.hpp"

namespace App {
namespace {

using namespace Engine;

IVec2 ParseSize(const std::string& text) {
    const auto sides = ParseNumberList<int>(text, 'x');
    // The count is tested before the range, since the minimum of an empty list is undefined.
    // "540x960" gives {540, 960}; "540" and "32x960" are refused.
    if (!sides || sides->size() != 2 || std::ranges::min(*sides) < 64 || std::ranges::max(*sides) > 8192) {
        throw std::invalid_argument("--size: expected WxH, each from 64 to 8192, such as 540x960");
    }
    return {(*sides)[0], (*sides)[1]};
}

WallTime ParseTime(const std::string& text) {
    const auto time = DateTime::Parse(text, "yyyy-MM-ddTHH:mm:ssZ", DateTime::Kind::Utc);
    // The range check compares text, which works because the year comes first with four digits.
    // "2199-12-31T23:59:59Z" sorts before "2200" and passes, while "2200-01-01T00:00:00Z" is
    // longer than "2200", sorts after it and fails.
    if (!time || text < "1970" || text > "2200") {
        throw std::invalid_argument("--now: expected a time from 1970 to 2199, such as 2026-01-01T12:00:00Z");
    }
    return WallTime(std::chrono::milliseconds(time->UnixMilliseconds()));
}

}  // namespace

std::optional<Options> ParseOptions(Program program, int argumentCount, const char* const* arguments) {
    const bool game = program == Program::Game;
    Options options;
    std::string directory = game ? Platform::DefaultDataDirectory() : "";
    std::string size = "540x960";
    std::string now = "2026-01-01T12:00:00Z";
    if (game) {
        options.runtime.locale = Platform::SystemLocale();
        // A game gets a different seed each run unless --seed replaces it; the playtest keeps the
        // default of the runtime's options.
        options.runtime.seed = std::random_device()();
    }

    CLI::App line(game ? "Showroom Sprint: steer through the money gates, unbox a car, fill your showroom."
                       : "Plays Showroom Sprint without a window, by commands on standard input.",
                  game ? "showroom-sprint" : "playtest");
    line.add_option("--data-dir", directory, "Where the saved game lives")->type_name("DIR")->required(!game);
    line.add_option("--size", size, "Screen size in pixels (540x960)")->type_name("WxH");
    line.add_option("--locale", options.runtime.locale, "Language and region, such as de_DE")->type_name("TAG");
    line.add_option("--liveops-url", options.liveOpsUrl, "The live-operations server (none)")
        ->type_name("URL")
        ->check(Platform::ServerAddressProblem);
    line.add_option("--analytics-url", options.analyticsUrl, "The analytics server (none)")
        ->type_name("URL")
        ->check(Platform::ServerAddressProblem);
    line.add_option("--seed", options.runtime.seed, "Seed of the random source")->type_name("N");
    if (game) {
        line.add_flag("--console", options.console, "Show the debug console");
    } else {
        line.add_option("--now", now, "The wall clock at the start (" + now + ")")->type_name("TIME");
        line.add_option("--fps", options.framesPerSecond, "Frames a second, from 3 to 1000 (60)")
            ->type_name("N")
            ->check(CLI::Range(3, 1000).description(""));
    }

    try {
        // Only a call for help is caught below; other parse errors pass through to the caller.
        line.parse(argumentCount, arguments);
    } catch (const CLI::CallForHelp&) {
        std::cout << line.help();
        return std::nullopt;
    }
    // An option given as an empty string still counts as given, so emptiness needs its own test.
    if (directory.empty()) throw std::invalid_argument("--data-dir: expected a directory");
    // Made absolute now, so that a later change of the working directory can't move the saved
    // game.
    options.runtime.dataDirectory = std::filesystem::absolute(directory);
    options.size = ParseSize(size);
    if (!game) options.runtime.startTime = ParseTime(now);
    return options;
}

}  // namespace App
