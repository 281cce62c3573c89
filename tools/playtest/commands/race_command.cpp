/*
 * Reads the remaining arguments as angles and races with them, or calls RaceWell when there are
 * none; the result goes under "won".
 */
#include <nlohmann/json.hpp>

#include "playtest/bots/race_bot.hpp"
#include "playtest/command.hpp"

namespace Playtest {
namespace {

/// `race [ANGLE...]`
const Command kRace("race", [](Driver& driver, Arguments& arguments, Answer& answer) {
    std::vector<float> angles;
    while (!arguments.IsEmpty()) angles.push_back(static_cast<float>(arguments.Number()));
    answer["won"] = angles.empty() ? RaceWell(driver) : Race(driver, angles);
});

}  // namespace
}  // namespace Playtest
