/*
 * Runs the game from command line to exit code: it parses the options, plays one session frame by
 * frame until the runtime asks to quit, and restarts the process if the session wanted that.
 */
#include <iostream>

#include "app/application.hpp"
#include "platform/audio/devices.hpp"
#include "platform/desktop/process.hpp"
#include "platform/window/game_window.hpp"

namespace {

/// Answers whether the game asked to be started again.
bool Play(const App::Options& options) {
    App::Application application(options);
    Engine::Runtime& runtime = application.Runtime();
    Platform::GameWindow window("Showroom Sprint", options.size);
    if (options.console) window.OpenConsole();
    Platform::ProvideSoundAndHaptics(runtime);

    runtime.Start();
    while (!runtime.QuitRequested()) window.RunFrame();
    runtime.Quit();
    return runtime.RestartRequested();
}

}  // namespace

int main(int argumentCount, char** arguments) try {
    const auto options = App::ParseOptions(App::Program::Game, argumentCount, arguments);
    // Play has returned here, so its window, runtime and directory lock are already destroyed when
    // the restart begins.
    if (options && Play(*options)) Platform::RestartProcess(arguments);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "showroom-sprint: " << error.what() << '\n';
    return 1;
}
