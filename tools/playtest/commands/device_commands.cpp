/*
 * Lets a script pass time, send the game to the background, force the network on or off, save a
 * picture and read counters. Waiting, drawing and frame times go through the driver; the rest
 * turns to the engine directly. `pause` and `network` leave their state set when they return, for
 * the commands that follow.
 */
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/network.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "platform/desktop/process.hpp"
#include "playtest/command.hpp"
#include "playtest/driver.hpp"

namespace Playtest {
namespace {

const Command kWait("wait", [](Driver& driver, Arguments& arguments, Answer&) { driver.Wait(arguments.Number()); });

const Command kPause("pause", [](Driver&, Arguments&, Answer&) { Runtime::Current().SetInBackground(true); });

const Command kResume("resume", [](Driver&, Arguments&, Answer&) { Runtime::Current().SetInBackground(false); });

const Command kNetwork("network", [](Driver&, Arguments& arguments, Answer&) {
    const std::string state = arguments.Word();
    // Checked first, so a misspelt word leaves the network as it was.
    if (state != "on" && state != "off") throw std::invalid_argument("expected on or off");
    Service<Network>().forced = state == "on";
});

const Command kShot("shot", [](Driver& driver, Arguments& arguments, Answer& answer) {
    const std::string file = arguments.Rest();
    if (!driver.Draw().WritePng(file)) throw std::runtime_error("cannot write " + file);
    // The counts are read only once `Draw` has rendered the picture.
    answer["drawCalls"] = driver.Renderer().Stats().drawCalls;
    answer["triangles"] = driver.Renderer().Stats().triangles;
});

const Command kStats("stats", [](Driver& driver, Arguments&, Answer& answer) {
    // Taken once, so that the three percentiles describe the same frames.
    const FrameTimes times = driver.TakeFrameTimes();
    answer["frames"] = Time::Frame();
    answer["objects"] = Service<Scene>().ObjectCount();
    answer["tweens"] = Tweens::LiveCount();
    answer["routines"] = Service<Scene>().timers.Count();
    answer["errors"] = Log::ErrorCount();
    answer["rssMb"] = Platform::ResidentMegabytes();
    answer["frameMsP50"] = times.Percentile(50);
    answer["frameMsP99"] = times.Percentile(99);
    answer["frameMsMax"] = times.Percentile(100);
});

}  // namespace
}  // namespace Playtest
