/*
 * Steps the application frame by frame and feeds it touches. Every wait and touch goes through
 * RunFrame, which starts the runtime once and collects frame times. Taps by name build on
 * RunUntil, Find and CentreOf, and closing an advertisement builds on those taps; fingerDown_
 * keeps presses and releases paired throughout.
 */
#include "playtest/driver.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/async/workers.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/screen_turner.hpp"
#include "engine/input/input.hpp"
#include "platform/desktop/screen_size.hpp"
#include "sdk/services/analytics/analytics_event_tracker.hpp"

namespace Playtest {
namespace {

constexpr int kFinger = 0;

}  // namespace

Driver::Driver(const App::Options& options) : application_(options), frameSeconds_(1.0 / options.framesPerSecond) {
    TavrinCorvel::AnalyticsEventTracker::EventTracked.Connect(
        application_.Runtime(), [this](const auto& event) { eventNames_.push_back(event.EventName()); });
    Service<ScreenTurner>().turnRequested.Connect(
        application_.Runtime(), [] { Platform::SetScreenSize(Service<Screen>().height, Service<Screen>().width); });
}

void Driver::RunFrame() {
    Runtime& runtime = application_.Runtime();
    // The flag is set before Start is called, so it is called once, and outside the measured time.
    if (!std::exchange(started_, true)) runtime.Start();
    // Virtual time must not outrun real work on other threads.
    Workers::WaitUntilIdle(std::chrono::duration<double>(frameSeconds_));
    // Listeners are called after the measurement has ended, so their own work does not count
    // towards the frame.
    frameEnded.Emit(frameTimes_.Measure([&] { runtime.RunFrame(frameSeconds_); }));
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: at 60 frames a second, 0.1 runs 6 and 0.005 runs none.
    for (int frames = RoundToInt(seconds / frameSeconds_); frames > 0; --frames) RunFrame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, ahead of the time
    // limit. The seconds are virtual ones.
    for (double elapsed = 0; !condition(); elapsed += frameSeconds_) {
        if (elapsed >= seconds) return false;
        RunFrame();
    }
    return true;
}

void Driver::Down(Vec2 point) {
    // A second press without a release lifts the finger first, so that the input gets a matching
    // release for each press.
    if (std::exchange(fingerDown_, true)) Service<Input>().FingerUp(kFinger);
    Service<Input>().FingerDown(kFinger, ToPixel(point));
    RunFrame();
}

void Driver::Move(Vec2 point) {
    if (fingerDown_) Service<Input>().FingerMove(kFinger, ToPixel(point));
    RunFrame();
}

void Driver::Up() {
    if (std::exchange(fingerDown_, false)) Service<Input>().FingerUp(kFinger);
    RunFrame();
}

std::optional<VisibleWidget> Driver::Find(std::string_view name, int index) const {
    for (VisibleWidget& widget : Service<Interface>().VisibleWidgets(name)) {
        if (index-- == 0) return std::move(widget);
    }
    return std::nullopt;
}

std::vector<VisibleWidget> Driver::Pressable() {
    std::vector<VisibleWidget> widgets = Service<Interface>().VisibleWidgets();
    std::erase_if(widgets, [](const VisibleWidget& widget) { return !widget.tappable; });
    return widgets;
}

// On a screen of 1000 by 2000, (0.25, 0.1) becomes (250, 1800); CentreOf does the reverse.
Vec2 Driver::ToPixel(Vec2 point) { return Vec2(point.x, 1 - point.y) * Service<Screen>().Size(); }

Vec2 Driver::CentreOf(const VisibleWidget& widget) const {
    const Vec2 share = widget.rect.Centre() / Service<Screen>().Size();
    return {share.x, 1 - share.y};
}

void Driver::Tap(Vec2 point) {
    // Up runs a frame, so the old release and the new press fall into separate frames.
    if (fingerDown_) Up();
    Down(point);
    Up();
}

void Driver::Tap(std::string_view name, int index) {
    std::optional<VisibleWidget> widget;
    // Keeps the last widget found, which tells the error below whether it was missing or merely
    // not pressable.
    if (!RunUntil([&] { return (widget = Find(name, index)) && widget->tappable; }, 10)) {
        throw std::runtime_error(fmt::format("{} stays {}", name, widget ? "disabled or covered" : "hidden"));
    }
    if (fingerDown_) Up();
    const Vec2 point = CentreOf(*widget);
    Down(point);
    // A panel that is springing open can carry the widget out from under the finger.
    widget = Find(name, index);
    // Down has run a frame, so the rect may have moved. This goes straight to the input, without a
    // frame between the move and the release.
    if (widget && !widget->rect.Contains(ToPixel(point)))
        Service<Input>().FingerMove(kFinger, ToPixel(CentreOf(*widget)));
    Up();
}

bool Driver::CloseAnyAd() {
    if (!Runtime::Current().IsCovered()) return false;
    if (fingerDown_) Up();
    // A placeholder ad closes once it has run its course; a test ad's page at once, a video's by paying its reward.
    constexpr std::array<const char*, 3> kWaysOut{"adCloseButton", "grant-reward-button", "close-button"};
    // If no way out turns up in time, Tap still gets a name, waits up to ten seconds more for it
    // and then throws.
    const char* wayOut = kWaysOut.front();
    RunUntil(
        [&] {
            const auto found = std::ranges::find_if(kWaysOut, [&](const char* name) {
                const auto widget = Find(name);
                return widget && widget->tappable;
            });
            if (found != kWaysOut.end()) wayOut = *found;
            return found != kWaysOut.end();
        },
        10);
    Tap(wayOut);
    return true;
}

Image Driver::Draw() { return Renderer().DrawToImage(Service<Screen>().width, Service<Screen>().height); }

Platform::Renderer& Driver::Renderer() {
    // Made on first use, so a run that never draws creates no GL context.
    if (!graphics_) graphics_ = std::make_unique<Graphics>();
    return graphics_->renderer;
}

FrameTimes Driver::TakeFrameTimes() { return std::exchange(frameTimes_, {}); }

std::vector<std::string> Driver::TakeEventNames() { return std::exchange(eventNames_, {}); }

}  // namespace Playtest
