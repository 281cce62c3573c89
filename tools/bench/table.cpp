/*
 * Turns named readings into a printed table and answers whether the printed figures kept their
 * limits. Each entry of a fixed list of rows names one or more readings; `ValueOf` reduces those
 * to a single number, and `PrintTable` formats it, compares it with the row's limit and folds the
 * result into the answer. Nothing is kept between calls, so the answer depends on the readings
 * alone.
 */
#include "bench/table.hpp"

#include <optional>
#include <vector>

#include <fmt/format.h>

namespace Bench {
namespace {

struct Row {
    std::string_view figure;
    std::vector<std::string> readings;  ///< The largest counts.
    std::string_view unit;
    int decimals = 0;
    // A row without a limit is printed for information and cannot fail the table.
    std::optional<double> limit;
};

const Row kRows[] = {
    {"launch to a menu that answers a touch", {"firstLaunch.seconds", "launch.seconds"}, "s", 2, 1.0},
    {"  the first launch", {"firstLaunch.seconds"}, "s", 2},
    {"  after 80 levels", {"launch.seconds"}, "s", 2},
    {"a frame without drawing, median", {"rules.median"}, "ms", 3, 0.25},
    {"a frame without drawing, 99th percentile", {"rules.p99"}, "ms", 3, 2},
    {"  the slowest", {"rules.slowest"}, "ms", 1},
    {"a level load, the slowest", {"rules.slowestLoad"}, "ms", 1, 16},
    {"  median", {"rules.medianLoad"}, "ms", 1},
    {"a drawn frame of a run, median", {"run.median"}, "ms", 1, 16},
    {"  the slowest", {"run.slowest"}, "ms", 1},
    {"  processor time, all threads", {"run.processor"}, "ms", 1},
    {"  antialiasing that the window kept", {"run.samples"}, "x"},
    {"a drawn frame of the full showroom, median", {"showroom.median"}, "ms", 1, 25},
    {"  the slowest", {"showroom.slowest"}, "ms", 1},
    {"  processor time, all threads", {"showroom.processor"}, "ms", 1},
    {"  antialiasing that the window kept", {"showroom.samples"}, "x"},
    {"draw calls, any screen", {"run.drawCalls", "showroom.drawCalls", "longGame.drawCalls"}, "", 0, 200},
    {"triangles, any screen", {"run.triangles", "showroom.triangles", "longGame.triangles"}, "", 0, 150'000},
    {"the start on outside files at their limits", {"outside.start"}, "ms", 0, 100},
    {"  the slowest frame after it", {"outside.slowest"}, "ms", 1},
    {"  the slowest level load", {"outside.slowestLoad"}, "ms", 1},
    {"memory after 80 levels, without a window", {"rules.memory"}, "MB", 0, 100},
    {"memory after 80 levels, with a window", {"longGame.memory"}, "MB", 0, 200},
    {"  of it, code mapped from files", {"longGame.code"}, "MB"},
};

std::optional<double> ValueOf(const Row& row, const Readings& readings) {
    std::optional<double> value;
    // Absent names are skipped, so one present reading is enough: with 120 for run.drawCalls, 150
    // for showroom.drawCalls and no third reading, the result is 150. The comparison starts from
    // 0, so a negative reading comes out as 0.
    for (const std::string& name : row.readings) {
        if (readings.contains(name)) value = std::max(value.value_or(0), readings.at(name));
    }
    return value;
}

}  // namespace

bool PrintTable(const Readings& readings) {
    constexpr const char* kLine = "{:<44}{:>12}{:>12}{}\n";
    fmt::print(kLine, "figure", "measured", "at most", "");
    bool allWithin = true;
    for (const Row& row : kRows) {
        const std::optional<double> value = ValueOf(row, readings);
        // A skipped row cannot fail, so empty readings print just the heading and give true.
        if (!value) continue;
        // The unrounded value counts, and equality passes: 1.004 s against a limit of 1 is printed
        // as 1.00 and still marked as missed.
        const bool missed = row.limit && *value > *row.limit;
        fmt::print(kLine, row.figure, fmt::format("{:.{}f} {:<2}", *value, row.decimals, row.unit),
                   row.limit ? fmt::format("{} {:<2}", *row.limit, row.unit) : "", missed ? "  MISSED" : "");
        allWithin = allWithin && !missed;
    }
    return allWithin;
}

}  // namespace Bench
