/*
 * Reads the costs, steps and rewards of the dioramas from JSON and works out what each step costs.
 * Parse turns each row into an Entry without judging its numbers. Covers does that, and should be
 * asked before StepCost, which relies on step counts above zero. Unescape is a separate pass over
 * the raw text, for use before Parse when the text arrived with an extra layer of escapes.
 */
#include "game/meta/diorama/diorama_configuration.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>

#include "engine/core/math.hpp"
#include "engine/storage/data_node.hpp"
#include "engine/text/strings.hpp"

namespace Game {
namespace {

std::optional<DataNode> Member(const DataNode& object, std::string_view name) {
    for (const std::string& key : object.Keys()) {
        // If two keys differ only in letter case, the first one in key order wins.
        if (ToLower(key) == ToLower(name)) return object[key];
    }
    return std::nullopt;
}

// A missing member leaves its field empty, which Covers then rejects for costs or steps if at
// least one level is asked for.
DioramaConfiguration::Entry ReadEntry(const DataNode& row) {
    DioramaConfiguration::Entry entry;
    if (const auto name = Member(row, "DioramaName")) entry.dioramaName = name->As<std::string>();
    if (const auto costs = Member(row, "LevelCosts")) entry.levelCosts = costs->AsList<int>();
    if (const auto steps = Member(row, "LevelSteps")) entry.levelSteps = steps->AsList<int>();
    if (const auto rewards = Member(row, "LevelRewards")) entry.levelRewards = rewards->AsList<float>();
    return entry;
}

/// The ASCII character that `text` begins by giving in that many hexadecimal digits.
std::optional<char> AsciiCode(std::string_view text, std::size_t digits) {
    unsigned code = 0;
    if (text.size() < digits) return std::nullopt;
    const char* end = text.data() + digits;
    // Parsing stops at the first character that is not a hexadecimal digit, so ending early means
    // a malformed code. 41 gives the letter A, while 00e9 is 233 and lies outside ASCII.
    if (std::from_chars(text.data(), end, code, 16).ptr != end || code > 127) return std::nullopt;
    return static_cast<char>(code);
}

}  // namespace

int DioramaConfiguration::Entry::StepCost(int level, int step) const {
    const int cost = levelCosts.at(level);
    const int steps = levelSteps.at(level);
    // A cost of 10 in 3 steps gives 4, 4 and 3, which is 11 in all. Adding steps - 1 before
    // dividing rounds up without floating point.
    return step < steps - 1 ? (cost + steps - 1) / steps : cost / steps;
}

int DioramaConfiguration::Entry::TotalSteps() const { return std::accumulate(levelSteps.begin(), levelSteps.end(), 0); }

bool DioramaConfiguration::Entry::Covers(int levelCount) const {
    const auto isSound = [levelCount](const std::vector<int>& list, int most) {
        // A list may be longer than needed, but its surplus numbers must be in range as well.
        return std::ssize(list) >= levelCount &&
               std::ranges::all_of(list, [most](int number) { return number > 0 && number <= most; });
    };
    // Rewards are checked for value and not for length, so an empty list passes. NaN fails the
    // first comparison, infinity the second.
    return isSound(levelCosts, kMostCost) && isSound(levelSteps, kMostSteps) &&
           std::ranges::all_of(levelRewards, [](float reward) { return reward >= 0 && std::isfinite(reward); });
}

DioramaConfiguration DioramaConfiguration::Parse(std::string_view json) {
    const auto rows = Member(DataNode::Parse(json, "diorama configuration"), "Dioramas");
    // An object without the list of dioramas gives an empty configuration.
    return rows ? DioramaConfiguration{rows->ReadRows(ReadEntry)} : DioramaConfiguration{};
}

std::string DioramaConfiguration::Unescape(std::string_view text) {
    constexpr std::string_view kLetters = "abefnrtv";
    constexpr std::string_view kControls = "\a\b\x1b\f\n\r\t\v";
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        // Stepping past the escaped character keeps it from being read again: two backslashes and
        // an n become one backslash and an n.
        const char letter = text[++i];
        if (letter == 'x' || letter == 'u') {
            const std::size_t digits = letter == 'x' ? 2 : 4;
            const auto code = AsciiCode(text.substr(i + 1), digits);
            // Any other code stays an escape, for the JSON reader to decode.
            plain += code ? std::string{*code} : std::string{'\\', letter};
            if (code) i += digits;
        } else {
            const std::size_t control = kLetters.find(letter);
            // The two tables run in parallel, so their order must match. A character not in the
            // first, such as a quote, stands for itself.
            plain += control == std::string_view::npos ? letter : kControls[control];
        }
    }
    return plain;
}

}  // namespace Game
