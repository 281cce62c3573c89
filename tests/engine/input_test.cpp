/*
 * Feeds raw finger and key events to the input service and reads back what the game sees in each
 * frame. Events are queued between frames, and NextFrame runs one frame and returns the touch
 * phases in the order the service lists them. Covering the game or sending it to the background
 * must end its touches with a single Cancelled.
 */
#include "engine/input/input.hpp"

#include "support/engine_test.hpp"

namespace Engine {
namespace {

using enum TouchPhase;
using Phases = std::vector<TouchPhase>;

class InputTest : public Testing::EngineTest {
protected:
    Phases NextFrame() {
        RunFrames();
        Phases phases;
        for (const Touch& touch : input.Touches()) phases.push_back(touch.phase);
        return phases;
    }

    Input& input = Service<Input>();
};

TEST_F(InputTest, FollowsFingersOldestFirst) {
    input.FingerDown(7, {10, 20});
    EXPECT_EQ(NextFrame(), Phases{Began});
    EXPECT_TRUE(input.WasPointerPressed());

    input.FingerMove(7, {12, 20});
    input.FingerMove(7, {15, 24});
    input.FingerDown(3, {100, 100});
    EXPECT_EQ(NextFrame(), (Phases{Moved, Began}));
    // The two moves of one frame are joined: from (10, 20) to (15, 24).
    EXPECT_EQ(input.Touches()[0].delta, Vec2(5, 4));
    EXPECT_EQ(input.PointerPosition(), Vec2(15, 24));
    EXPECT_FALSE(input.WasPointerPressed());

    input.FingerUp(7);
    // No finger 99 is down, so this must change nothing.
    input.FingerUp(99);
    EXPECT_EQ(NextFrame(), (Phases{Ended, Stationary}));
    EXPECT_EQ(NextFrame(), Phases{Stationary});
    // The finger that came second is still down and now holds the pointer.
    EXPECT_TRUE(input.IsPointerHeld());
}

TEST_F(InputTest, LosesNoTapThatIsQuickerThanAFrame) {
    // Both taps arrive before any frame has run. Each phase gets a frame of its own, so they take
    // four frames to play out.
    for (int tap = 0; tap < 2; ++tap) {
        input.FingerDown(0, {10, 10});
        input.FingerUp(0);
    }
    for (const Phases& expected : {Phases{Began}, {Ended}, {Began}, {Ended}, {}}) EXPECT_EQ(NextFrame(), expected);
}

TEST_F(InputTest, ACoverHidesTouchesAndCancelsTheOneItCutShort) {
    const Owner overlay;
    input.FingerDown(0, {10, 10});
    RunFrames();
    runtime->Cover(overlay);
    // This finger lands on the cover. The game does not hear of it, not even after the cover is
    // gone.
    input.FingerDown(1, {50, 50});
    input.KeyDown(Key::Q);
    EXPECT_EQ(NextFrame(), Phases{});
    EXPECT_FALSE(input.WasKeyPressed(Key::Q));

    runtime->Uncover(overlay);
    // The touch that had begun before the cover is reported once more, so that the game can drop
    // whatever it started.
    EXPECT_EQ(NextFrame(), Phases{Cancelled});
    EXPECT_EQ(NextFrame(), Phases{}) << "both fingers are still down, but neither is the game's";
}

TEST_F(InputTest, ForgetsFingersInTheBackground) {
    input.FingerDown(0, {10, 10});
    RunFrames();
    runtime->SetInBackground(true);
    // Events in the background are ignored, so the first touch ends as Cancelled and not as Ended,
    // and the second finger does not appear.
    input.FingerUp(0);
    input.FingerDown(1, {10, 10});
    RunFrames();
    runtime->SetInBackground(false);
    EXPECT_EQ(NextFrame(), Phases{Cancelled});
    EXPECT_TRUE(input.TouchesEvenIfPaused().empty());
}

TEST_F(InputTest, AKeyIsPressedForOneFrame) {
    input.KeyDown(Key::C);
    RunFrames();
    EXPECT_TRUE(input.WasKeyPressed(Key::C));
    EXPECT_FALSE(input.WasKeyPressed(Key::S));
    RunFrames();
    EXPECT_FALSE(input.WasKeyPressed(Key::C));
}

}  // namespace
}  // namespace Engine
