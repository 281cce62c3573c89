/*
 * Drives along the line that is named and answers with what the bot returns.
 */
#include <nlohmann/json.hpp>

#include "playtest/bots/drive_bot.hpp"
#include "playtest/command.hpp"

namespace Playtest {
namespace {

Line LineNamed(const std::string& name) {
    if (name == "best") return Line::Best;
    if (name == "worst") return Line::Worst;
    if (name == "straight") return Line::Straight;
    throw std::runtime_error("the line is best, worst or straight, not " + name);
}

const Command kDrive("drive", [](Driver& driver, Arguments& arguments, Answer& answer) {
    // The name is resolved before the bot starts, so a wrong one moves nothing.
    answer["worth"] = Drive(driver, LineNamed(arguments.Word()));
});

}  // namespace
}  // namespace Playtest
