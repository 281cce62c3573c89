/*
 * Builds a small game out of engine parts and plays it twice, once with injected touches and once
 * with a real mouse in a window on a virtual display. A drag shifts the cart to one side of the
 * road, a press on the button sends it off, and the trigger that it meets writes its own name into
 * the label. The label's text is thus the outcome of steering, physics and interface together.
 */
#include "engine/animation/spline.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/widgets.hpp"
#include "platform/window/game_window.hpp"
#include "support/virtual_display.hpp"

namespace {

using namespace Engine;

/// Drifts sideways under the finger, and names the trigger that it meets.
class Cart : public Component {
public:
    Ref<SplineFollower> follower;
    Ref<Label> label;

    void OnFrame() override {
        // The divisor ties the drags to the triggers: a drag of 100 shifts the cart by 100 / 50 =
        // 2, which is where the triggers stand, at x -2 and 2.
        for (const Touch& touch : Service<Input>().Touches()) follower->offset.x += touch.delta.x / 50;
    }
    void OnTriggerEnter(const Contact& contact) override { label->SetText(contact.other.name); }
};

/// A cart on a road with a trigger to each side, and a button in the middle of the screen that sets it off.
class SmallScene : public Testing::EngineTest {
protected:
    SmallScene() {
        AddObject("camera").Add<Camera>();
        auto& road = AddObject("road").Add<Spline>();
        road.path = SplinePath({{0, 0, 0}, {0, 0, 10}});
        for (const auto& [name, x] : {std::pair("left", -2), std::pair("right", 2)}) {
            AddObject(name).SetPosition({x, 0, 5}).Add<BoxCollider>().isTrigger = true;
        }

        SceneObject& object = AddObject("cart");
        object.Add<BoxCollider>();
        object.Add<RigidBody>();
        cart = object.Add<Cart>();
        cart->follower = object.Add<SplineFollower>();
        cart->follower->spline = road;
        cart->follower->speed = 0;

        Canvas& canvas = AddCanvas("canvas");
        canvas.AddLabel("label", "none").At(0, 300).Into(cart->label);
        // The road is 10 long with the triggers halfway, so at speed 11 the cart reaches them in
        // about half a second and the end within one.
        canvas.AddButton("go").At(0, 0).Sized(200, 100).OnClick(*cart, [this] { cart->follower->speed = 11; });
    }

    Ref<Cart> cart;
};

TEST_F(SmallScene, IsSteeredByTouchWithoutAWindow) {
    Input& input = Service<Input>();
    input.FingerDown(0, {100, 100});
    RunFrames();
    input.FingerMove(0, {200, 100});
    // The move and the lift both come before the next frame, so the drag has to reach OnFrame
    // although the finger is already up.
    input.FingerUp(0);
    RunFrames(2);
    input.FingerDown(0, {270, 480});
    input.FingerUp(0);
    RunSeconds(1);
    EXPECT_EQ(cart->label->Text(), "right");
}

TEST_F(SmallScene, IsSteeredByTheMouseInARealWindow) {
    const Testing::VirtualDisplay display(540, 960);
    Platform::GameWindow window("Small scene", {540, 960});
    const auto runUntil = [&](const std::function<bool()>& condition) {
        // The limit on frames turns an event that does not arrive into a failed condition instead
        // of an endless loop.
        for (int frame = 0; frame < 1000 && !condition(); ++frame) window.RunFrame();
        return condition();
    };
    window.RunFrame();

    display.Xdotool("mousemove 300 800 mousedown 1");
    // The press has to be seen before the mouse moves on, or the move would not count as a drag.
    ASSERT_TRUE(runUntil([] { return Service<Input>().IsPointerHeld(); }));
    // From 300 to 200 is -100, which shifts the cart by -2, to the left trigger.
    display.Xdotool("mousemove 200 800 mouseup 1");
    ASSERT_TRUE(runUntil([] { return Service<Input>().Touches().empty(); }));
    display.Xdotool("mousemove 270 480 click 1");
    // The result is not checked here, since the comparison below fails with the text that the
    // label really has.
    runUntil([&] { return cart->label->Text() != "none"; });
    EXPECT_EQ(cart->label->Text(), "left");
}

}  // namespace
