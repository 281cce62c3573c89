#include "game/core/runner/input_handler.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Game;
using namespace Testing::Matchers;

class RunnerInput : public Testing::EngineTest {
protected:
    RunnerInput() : handler(AddObject("input").Add<InputHandler>()) {
        InputHandler::OnTouchBegan.Connect(handler, [this](TouchInput) { events += "B"; });
        InputHandler::OnTouchMoved.Connect(
            handler, [this](TouchInput touch) { events += fmt::format("M{}", touch.DeltaScreenSize.x); });
        InputHandler::OnTouchEnded.Connect(handler, [this](TouchInput) { events += "E"; });
        InputHandler::OnSwipe.Connect(handler, [this](int direction) { swipes.push_back(direction); });
    }

    void Down(Vec2 pixel, int finger = 0) {
        Service<Input>().FingerDown(finger, pixel);
        RunFrames();
    }
    void Move(Vec2 pixel) {
        Service<Input>().FingerMove(0, pixel);
        RunFrames();
    }
    void Up() {
        Service<Input>().FingerUp(0);
        RunFrames(2);
    }
    void Drag(Vec2 by, int frames) {
        Down({300, 300});
        for (int frame = 1; frame <= frames; ++frame) Move(Vec2(300) + by * (static_cast<float>(frame) / frames));
        Up();
    }

    InputHandler& handler;
    std::string events;
    std::vector<int> swipes;
};

TEST_F(RunnerInput, FollowsTheFirstFingerAndDoesNotJumpToTheSecond) {
    Down({100, 100});
    Move({130, 100});
    Down({400, 100}, 1);
    Up();
    EXPECT_EQ(events, "BM30M0EM0");
}

TEST_F(RunnerInput, ADisabledTouchIsSilentUntilTheNextOne) {
    Down({100, 100});
    InputHandler::DisableCurrentTouch();
    Move({130, 100});
    Up();
    Down({100, 100});
    EXPECT_EQ(events, "BEB");
}

TEST_F(RunnerInput, TheJoysticksBaseFollowsTheFinger) {
    Down({100, 100});
    Move({300, 100});
    EXPECT_EQ(handler.virtualJoystick.Value(), Vec2(1, 0));
    Move({225, 100});
    EXPECT_EQ(handler.virtualJoystick.Value(), Vec2(-0.5f, 0));
}

TEST_F(RunnerInput, AFlickSwipesOnceAndASlowDragNever) {
    handler.swipeControl.thresholdType = InputHandler::Swipe::SwipeThresholdType::Speed;
    Drag({200, 0}, 60);
    for (const Vec2& flick : {Vec2(200, 50), Vec2(0, 200), Vec2(-200, 0), Vec2(50, -200)}) Drag(flick, 4);
    EXPECT_THAT(swipes, ElementsAre(0, 1, 2, 3));
}

}  // namespace
