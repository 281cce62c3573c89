/*
 * Starts the application in a window and taps it until a button press or a started run shows that
 * it answers, then gives the time at that moment. Each pass of the loop that has a runner toggles
 * one finger and then runs a frame, so press and release fall in different frames. The reading is
 * an absolute clock value, from which the parent process subtracts its own start.
 */
#include <algorithm>
#include <stdexcept>

#include "app/application.hpp"
#include "bench/measures.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/interface.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/runner/player_controller.hpp"
#include "platform/audio/devices.hpp"
#include "platform/window/game_window.hpp"

namespace Bench {
namespace {

using namespace Engine;

constexpr double kPatienceSeconds = 30;
constexpr int kFinger = 0;

Ref<Game::PlayerController> Runner() {
    return Game::GameManager::instance ? Game::Hub().playerControllerReference : nullptr;
}

/// The open road, or else a button of whatever covers it.
Vec2 PlaceToTouch() {
    const Vec2 road = Service<Screen>().Size() / 2.0f;
    if (!Service<Interface>().Shows(road)) return road;
    const std::vector<VisibleWidget> widgets = Service<Interface>().VisibleWidgets();
    const auto button = std::ranges::find(widgets, true, &VisibleWidget::tappable);
    return button == widgets.end() ? road : button->rect.Centre();
}

}  // namespace

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Readings MeasureLaunch(const App::Options& options) {
    // Outlives the application, whose button handler writes to it.
    bool buttonAnswered = false;
    App::Application application(options);
    Runtime& runtime = application.Runtime();
    Platform::GameWindow window("Benchmark", options.size);
    Platform::ProvideSoundAndHaptics(runtime);
    runtime.Start();
    Service<Interface>().buttonPressed.Connect(runtime, [&](auto&&...) { buttonAnswered = true; });

    const double deadline = SteadySeconds() + kPatienceSeconds;
    for (bool down = false; !buttonAnswered && !(Runner() && Runner()->gameStarted); window.RunFrame()) {
        if (SteadySeconds() > deadline) throw std::runtime_error("the menu never answered");
        // Continuing still runs a frame, as RunFrame is the loop's step; no touch is sent while
        // there is no runner.
        if (!Runner()) continue;
        down = !down;
        down ? Service<Input>().FingerDown(kFinger, PlaceToTouch()) : Service<Input>().FingerUp(kFinger);
    }
    // Read before Quit, so that shutting down is not counted.
    const Readings readings{{kAnsweredAt, SteadySeconds()}};
    runtime.Quit();
    return readings;
}

}  // namespace Bench
