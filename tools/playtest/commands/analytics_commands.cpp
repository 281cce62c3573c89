/*
 * Answers with the event names that the driver hands over, as the member "names".
 */
#include <nlohmann/json.hpp>

#include "playtest/command.hpp"
#include "playtest/driver.hpp"

namespace Playtest {
namespace {

const Command kEvents("events",
                      [](Driver& driver, Arguments&, Answer& answer) { answer["names"] = driver.TakeEventNames(); });

}  // namespace
}  // namespace Playtest
