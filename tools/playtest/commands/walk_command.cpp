/*
 * Reads a name and an optional number, 0 if left out, and has WalkTo act on them.
 */
#include "engine/core/math.hpp"
#include "playtest/bots/walk_bot.hpp"
#include "playtest/command.hpp"

namespace Playtest {
namespace {

const Command kWalk("walk", [](Driver& driver, Arguments& arguments, Answer&) {
    const std::string name = arguments.Word();
    WalkTo(driver, name, Engine::ToInt(arguments.NumberOr(0)));
});

}  // namespace
}  // namespace Playtest
