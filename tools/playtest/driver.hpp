#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.hpp"
#include "engine/ui/interface.hpp"
#include "platform/gl/gl_context.hpp"
#include "platform/gl/renderer.hpp"
#include "playtest/frame_times.hpp"

namespace Playtest {

using namespace Engine;

/// Runs the real application without a window, on the virtual clock, with one finger. The application starts with
/// the first frame. Points are fractions of the screen from its top left. What can't be done throws.
class Driver {
public:
    explicit Driver(const App::Options& options);

    void RunFrame();
    void Wait(double seconds);
    /// Runs frames until the condition holds, for at most that long; answers whether it did.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    double FrameSeconds() const { return frameSeconds_; }

    // Each of these three runs one frame.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    bool IsFingerDown() const { return fingerDown_; }

    /// The visible widget of that name; `index` picks among equals.
    std::optional<VisibleWidget> Find(std::string_view name, int index = 0) const;
    /// The widgets that would answer a press, from back to front.
    static std::vector<VisibleWidget> Pressable();
    /// From the bottom left, as the engine counts.
    static Vec2 ToPixel(Vec2 point);
    Vec2 CentreOf(const VisibleWidget& widget) const;
    /// Presses and releases at that point.
    void Tap(Vec2 point);
    /// Runs until the widget can be pressed, for at most ten seconds, then taps it.
    void Tap(std::string_view name, int index = 0);
    /// If an advertisement covers the game, lifts the finger, sits it out and closes it; answers whether one did.
    bool CloseAnyAd();

    /// The current frame, as the game's window would show it.
    Image Draw();
    Platform::Renderer& Renderer();
    /// Those of the frames since the last call.
    FrameTimes TakeFrameTimes();

    /// Those of the analytics events tracked since the last call.
    std::vector<std::string> TakeEventNames();

    /// After every frame, with the real milliseconds that it took.
    Signal<double> frameEnded;

private:
    struct Graphics {
        Platform::GlContext context;
        Platform::Renderer renderer;
    };

    // Ahead of the application, which may track events as it ends.
    std::vector<std::string> eventNames_;
    App::Application application_;
    std::unique_ptr<Graphics> graphics_;
    double frameSeconds_;
    FrameTimes frameTimes_;
    bool started_ = false;
    bool fingerDown_ = false;
};

}  // namespace Playtest
