/*
 * Takes performance measures, each in a fresh copy of this program, and prints them as one table.
 * The parent spawns itself with --take, the child runs the measure and writes its readings to a
 * text file, and the parent reads them back under names such as rules.median. The children share
 * one temporary directory, where saves and compiled shaders carry over, so their order matters.
 * The exit status is 0 or 1 by what PrintTable answers, and 2 after an exception.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/measures.hpp"
#include "bench/table.hpp"
#include "engine/core/log.hpp"

namespace {

using namespace Bench;
using std::filesystem::path;

/// `bench --take MEASURE DIRECTORY` takes one measure in this process, and leaves its readings in the directory.
constexpr std::string_view kTake = "--take";

const Measure& Named(std::string_view name) {
    const auto found = std::ranges::find(Measures(), name, &Measure::name);
    if (found != Measures().end()) return *found;
    std::string names;
    for (const Measure& measure : Measures()) names += fmt::format(" [{}]", measure.name);
    throw std::invalid_argument("usage: bench" + names);
}

path ReadingsFile(const Measure& measure, const path& directory) {
    return directory / fmt::format("{}.txt", measure.name);
}

void TakeHere(const Measure& measure, const path& directory) {
    // A real display would hold every frame until its next refresh.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Log::SetSink([](Engine::Log::Level level, std::string_view message) {
        if (level != Engine::Log::Level::Info) std::cerr << message << '\n';
    });
    App::Options options;
    // Measures with the same save share this directory: launch opens the long game once rules has
    // left it there.
    options.runtime.dataDirectory = directory / measure.save;
    if (measure.take != MeasureLaunch)
        options.runtime.startTime = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);

    const Readings readings = measure.take(options);
    std::ofstream file(ReadingsFile(measure, directory));
    for (const auto& [name, value] : readings) file << fmt::format("{} {}\n", name, value);
}

void TakeInNewProcess(const Measure& measure, const path& directory, Readings& readings) {
    std::string words[] = {std::filesystem::read_symlink("/proc/self/exe"), std::string(kTake),
                           std::string(measure.name), directory};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    // Taken before the spawn, so that a launch includes the making of its process. With a start at
    // 100 and an answer at 102.5, launch.seconds becomes 2.5.
    const double startedAt = SteadySeconds();
    pid_t child = 0;
    int status = 0;
    // A raw status of 0 means a normal exit with 0, so a child ended by a signal fails here as
    // well.
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("the measure {} failed; its save is in {}", measure.name, words[3]));
    }

    std::ifstream file(ReadingsFile(measure, directory));
    std::string name;
    for (double value = 0; file >> name >> value;) {
        const bool launch = name == kAnsweredAt;
        readings[fmt::format("{}.{}", measure.name, launch ? "seconds" : name)] = launch ? value - startedAt : value;
    }
}

path MakeTemporaryDirectory() {
    std::string directory = std::filesystem::temp_directory_path() / "showroom-bench-XXXXXX";
    // mkdtemp replaces the six X in place, so the string then holds the real name.
    if (!mkdtemp(directory.data())) throw std::runtime_error("cannot make " + directory);
    return directory;
}

}  // namespace

int main(int argumentCount, char** arguments) try {
    const std::vector<std::string_view> words(arguments + 1, arguments + argumentCount);
    if (words.size() == 3 && words[0] == kTake) {
        TakeHere(Named(words[1]), words[2]);
        return 0;
    }
    // Called for its exception alone: an unknown name ends the program before a measure has run.
    std::ranges::for_each(words, Named);

    const path directory = MakeTemporaryDirectory();
    // The driver's cache of compiled shaders starts as empty as the first save, as on a machine that has never run the
    // game, and fills as the measures go on.
    setenv("MESA_SHADER_CACHE_DIR", (directory / "driver-shaders").c_str(), 1);
    Readings readings;
    for (const Measure& measure : Measures()) {
        // Measures run in their own order, and once, whatever the order of the words.
        if (!words.empty() && std::ranges::count(words, measure.name) == 0) continue;
        std::cerr << "Measuring " << measure.name << '\n';
        TakeInNewProcess(measure, directory, readings);
    }
    // Reached only when no measure has failed; a failure keeps the save that its message points
    // to.
    std::filesystem::remove_all(directory);
    return PrintTable(readings) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 2;
}
