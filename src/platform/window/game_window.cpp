/*
 * Joins SDL's window to the engine's runtime. Each frame passes on the waiting events, brings the
 * screen size up to date, advances the runtime by the real time gone by, draws unless in the
 * background, and sleeps until the next frame is due. Hang-up signals and requests to turn the
 * screen only leave a mark, in a flag or in the window's size, which a later step of the loop
 * picks up.
 */
#include "platform/window/game_window.hpp"

#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/core/screen_turner.hpp"
#include "engine/input/input.hpp"
#include "platform/desktop/screen_size.hpp"

namespace Platform {
namespace {

// SDL turns SIGTERM and SIGINT into a quit event, but leaves SIGHUP, the closing of a terminal, to kill the game.
std::atomic<bool> hungUp = false;
// A signal handler may touch an atomic only if it takes no lock.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnHangUp(int /*signal*/) { hungUp = true; }

}  // namespace

GameWindow::GameWindow(const std::string& title, IVec2 size)
    : context_({.title = title, .width = size.x, .height = size.y}) {
    // Mouse input arrives as finger events, so one path handles both. The reverse hint is off, or
    // a real touch would also come as a mouse event.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The minimum never exceeds the size asked for: a window 160 wide gets a minimum width of 160,
    // not 180.
    SDL_SetWindowMinimumSize(context_.Window(), std::min(size.x, 180), std::min(size.y, 320));
    renderer_.Rehearse(std::move(rehearsal_));
    FollowWindowSize();
    Service<ScreenTurner>().turnRequested.Connect(*this, &GameWindow::Turn);
    std::signal(SIGHUP, OnHangUp);
}

void GameWindow::RunFrame() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    FollowWindowSize();

    Runtime& runtime = Runtime::Current();
    // Reads and clears the flag in one step, so a signal asks to quit once and one that arrives
    // meanwhile isn't lost.
    if (hungUp.exchange(false)) runtime.RequestQuit();
    const Clock::time_point now = Clock::now();
    runtime.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
    if (!runtime.IsInBackground()) {
        renderer_.DrawToWindow(Service<Screen>().width, Service<Screen>().height);
        if (console_) console_->Draw();
        context_.Present();
    }
    WaitForNextFrame();
}

void GameWindow::Handle(const SDL_Event& event) {
    // An event that the console takes goes no further, so the game doesn't react to it as well.
    if (console_ && console_->Handle(event)) return;
    Runtime& runtime = Runtime::Current();
    switch (event.type) {
        case SDL_QUIT:
            return runtime.RequestQuit();
        case SDL_WINDOWEVENT:
            // Any window event rereads the minimised flag, so the kind of event doesn't matter.
            return runtime.SetInBackground(SDL_GetWindowFlags(context_.Window()) & SDL_WINDOW_MINIMIZED);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event);
        case SDL_KEYDOWN:
            // SDL's codes below 128 are ASCII; keys without a character, such as the arrows, lie
            // far above and are dropped.
            if (event.key.keysym.sym < 128) Service<Input>().KeyDown(static_cast<Key>(event.key.keysym.sym));
            return;
        case SDL_TEXTINPUT:
            return Service<Input>().Type(event.text.text);
    }
}

void GameWindow::HandleFinger(const SDL_Event& event) {
    Input& input = Service<Input>();
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives fractions of the window with y downwards, and the engine wants pixels with y
    // upwards: y = 0.25 on a screen 800 high becomes 0.75 * 800 = 600.
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Service<Screen>().Size();
    if (event.type == SDL_FINGERDOWN) input.FingerDown(finger.fingerId, position);
    if (event.type == SDL_FINGERMOTION) input.FingerMove(finger.fingerId, position);
    if (event.type == SDL_FINGERUP) input.FingerUp(finger.fingerId);
}

void GameWindow::FollowWindowSize() {
    const auto [width, height] = context_.DrawableSize();
    // Without a drawable area the last good size stays, so nothing divides by or lays out for
    // zero.
    if (width > 0 && height > 0) SetScreenSize(width, height);
}

// Swaps the sides, so 450 x 800 becomes 800 x 450; `FollowWindowSize` tells the engine in a later
// step.
void GameWindow::Turn() {
    int width = 0, height = 0;
    SDL_GetWindowSize(context_.Window(), &width, &height);
    SDL_SetWindowSize(context_.Window(), height, width);
}

void GameWindow::WaitForNextFrame() {
    constexpr int kBackgroundRate = 10;
    const int rate = Runtime::Current().IsInBackground() ? kBackgroundRate : Service<Screen>().targetFrameRate;
    // A little early, so that a display that refreshes at this very rate sets the pace and no refresh is missed.
    const double period = (context_.WaitsForRefresh() ? 0.97 : 1.0) / std::max(rate, 1);
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
    // At 60 frames a second with a waiting display, a step is 0.97 / 60 s, about 16.2 ms. After a
    // slow frame the due time restarts from now, so lost frames aren't made up in a rush.
    nextFrameDue_ = std::max(nextFrameDue_ + step, Clock::now());
    std::this_thread::sleep_until(nextFrameDue_);
}

}  // namespace Platform
