/*
 * Runs Xvfb on a display number that the server picks and prints to its standard output, and sends
 * this process and its later children there through the environment.
 */
#include "support/virtual_display.hpp"

#include <csignal>
#include <cstdlib>

#include "engine/text/strings.hpp"

namespace Testing {

VirtualDisplay::VirtualDisplay(int width, int height)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               fmt::format("{}x{}x24", width, height)},
              directory_.Path() / "log") {
    // The server writes its number when it is ready.
    setenv("DISPLAY", (":" + server_.ReadLine().value()).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    server_.Signal(SIGTERM);
    server_.Finish();
}

// A word cannot hold a space, since the line is split at each one.
void VirtualDisplay::Xdotool(const std::string& words) const {
    EXPECT_EQ(ChildProcess(Engine::Split("xdotool " + words, ' '), directory_.Path() / "log").Finish(), 0) << words;
}

}  // namespace Testing
