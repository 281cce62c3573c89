/*
 * Plays finger and keyboard input into a simulated interface and checks how buttons, scroll views,
 * sliders, joysticks and text fields respond. Input is aimed at screen positions or at a widget,
 * and results are read from click counts, widget state and screen rectangles. Several tests also
 * compare what the interface reports about widgets and blocked points with what a real tap does.
 * Tests that loop over cases build a page, change one thing, check it and destroy the page before
 * the next.
 */
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "interface_fixture.hpp"

namespace Engine {
namespace {

// Centre of the screen in pixels, where widgets without a position of their own end up. A view 300
// wide therefore starts at x = 270 - 150 = 120.
const Vec2 kMiddle{270, 480};

class ControlsTest : public InterfaceFixture {
protected:
    // The click handler is tied to the fixture's canvas, not to the parent, and adds to one
    // counter shared by all buttons made here.
    Button& AddCounted(Widget& parent) {
        return parent.AddButton("button").Sized(200, 100).OnClick(canvas, [this] { ++clicks; });
    }

    // Empty when the interface does not list the widget, which is how the tests recognise
    // something as not visible.
    std::optional<VisibleWidget> Listed(const Widget& widget) {
        for (const VisibleWidget& visible : interface.VisibleWidgets()) {
            if (visible.widget.Get() == &widget) return visible;
        }
        return std::nullopt;
    }

    int clicks = 0;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    // The quarter turn makes the 200 by 100 button 100 wide and 200 high. A point 80 to the side
    // is now outside and one 80 above is inside, so hit testing has to respect rotation.
    Button& button = AddCounted(canvas).Rotated(90);
    std::vector<bool> states;
    button.pressedChanged.Connect(canvas, [&](bool pressed) { states.push_back(pressed); });

    Down(kMiddle);
    Move(kMiddle + Vec2(80, 0));
    Up();
    // Pressed outside and slid onto the button: this neither clicks nor counts as a press, as the
    // list of states confirms.
    Down(kMiddle + Vec2(80, 0));
    Move(kMiddle);
    Up();
    EXPECT_EQ(clicks, 0);

    input.FingerDown(1, kMiddle + Vec2(0, 80));
    input.FingerDown(2, kMiddle);
    input.FingerUp(1);
    input.FingerUp(2);
    RunFrames(3);
    EXPECT_EQ(clicks, 1) << "two fingers make one click";
    EXPECT_EQ(states, (std::vector{true, false, true, false}));
}

TEST_F(ControlsTest, TheListOfVisibleWidgetsTellsTheTruthAboutTaps) {
    // The flags say whether the button is listed, whether a tap reaches it, and whether its centre
    // is kept from the world behind. They differ: a disabled button cannot be tapped but still
    // blocks.
    struct Case {
        const char* name;
        std::function<void(Canvas&, Button&)> change;
        bool visible, tappable, blocks;
    };
    // Pictures on top do not take touches, blockers do, and a button's own child does not shut it
    // off. In the clipped case the page spans 25 either side of the centre while the button covers
    // 50 to 150, so nothing of it is left.
    const Case cases[] = {
        {"plain", [](auto&, auto&) {}, true, true, true},
        {"under a picture", [](Canvas& page, auto&) { page.AddPicture("glow", kWhite); }, true, true, true},
        {"own child blocks", [](auto&, Button& b) { b.AddWidget("child").Blocking(); }, true, true, true},
        {"under a blocker", [](Canvas& page, auto&) { page.AddWidget("dim").Blocking(); }, true, false, true},
        {"under a canvas", [](Canvas& page, auto&) { AddCanvas(page.Object(), "top", 1).Blocking(); }, true, false,
         true},
        {"over a canvas", [](Canvas& page, auto&) { AddCanvas(page.Object(), "low", -1).Blocking(); }, true, true,
         true},
        {"disabled", [](auto&, Button& b) { b.SetInteractable(false); }, true, false, true},
        {"group disabled", [](Canvas& page, auto&) { page.Group().interactable = false; }, true, false, true},
        {"group lets through", [](Canvas& page, auto&) { page.Group().blocksTouches = false; }, true, false, false},
        {"faded", [](Canvas& page, auto&) { page.Group().alpha = 0; }, false, false, false},
        {"hidden", [](auto&, Button& b) { b.Hidden(); }, false, false, false},
        {"shrunk", [](auto&, Button& b) { b.Scaled(0); }, false, false, false},
        {"off screen", [](auto&, Button& b) { b.At(1000, 0); }, false, false, false},
        {"clipped", [](Canvas& page, Button& b) { page.Clipped().Sized(50), b.At(0, 100); }, false, false, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        clicks = 0;
        Canvas& page = AddCanvas("page");
        Button& button = AddCounted(page);
        button.AddLabel("caption", "<color=red>Go</color>");
        each.change(page, button);
        // A real tap comes first, so the click count can be held against what the list claims.
        Tap(button);
        const auto listed = Listed(button);
        EXPECT_EQ(listed.has_value(), each.visible);
        // The listed text comes from the caption with its colour tag removed.
        EXPECT_EQ(listed && listed->tappable && listed->text == "Go", each.tappable);
        EXPECT_EQ(clicks, each.tappable ? 1 : 0);
        EXPECT_EQ(interface.Blocks(button.ScreenRect().Centre()), each.blocks);
        page.Object().Destroy();
    }
}

TEST_F(ControlsTest, WhatIsDrawnOnTheScreenKeepsAFingerFromTheWorld) {
    struct Case {
        const char* name;
        std::function<void(Canvas&)> add;
        bool shows;
    };
    // Something counts if it is drawn or blocks explicitly. Empty text, full transparency and bare
    // holders do not count, and neither does a label whose group lets touches through.
    const Case cases[] = {
        {"nothing", [](Canvas&) {}, false},
        {"a label", [](Canvas& page) { page.AddLabel("text", "$5K"); }, true},
        {"an empty label", [](Canvas& page) { page.AddLabel("text"); }, false},
        {"a picture", [](Canvas& page) { page.AddPicture("icon", kWhite); }, true},
        {"a clear picture", [](Canvas& page) { page.AddPicture("shade", kWhite.WithAlpha(0)); }, false},
        {"a holder", [](Canvas& page) { page.AddWidget("holder").AddWidget("inner"); }, false},
        {"a blocker", [](Canvas& page) { page.AddWidget("dim").Blocking(); }, true},
        {"a faded label", [](Canvas& page) { page.AddLabel("text", "$5K").Group().alpha = 0; }, false},
        {"a label that lets touches through",
         [](Canvas& page) { page.AddLabel("text", "$5K").Group().blocksTouches = false; }, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas& page = AddCanvas("page");
        each.add(page);
        RunFrames();
        EXPECT_EQ(interface.Shows(kMiddle), each.shows);
        page.Object().Destroy();
        RunFrames();
    }
}

TEST_F(ControlsTest, APressEndsWithoutAClickWhenItsButtonGoes) {
    Button& button = AddCounted(canvas);
    Down(kMiddle);
    // Hiding the button ends the press for good. Showing it again before the finger lifts must not
    // revive it and produce a click.
    button.SetActive(false);
    RunFrames();
    EXPECT_FALSE(button.IsPressed());
    button.SetActive(true);
    Up();

    Down(kMiddle);
    // The finger is still down when its button is destroyed, so the following move and release
    // must cope with a target that no longer exists.
    button.Object().Destroy();
    Move(kMiddle);
    Up();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, OnlyOverlaysAnswerWhileTheGameIsCovered) {
    Button& below = AddCounted(canvas);
    Down(kMiddle);
    Canvas& overlay = AddCanvas("overlay", 100);
    overlay.Object().SetOverlay();
    // Covering cancels the press that is already held, at once and without waiting for a frame.
    runtime->Cover(overlay);
    EXPECT_FALSE(below.IsPressed());
    Up();
    Tap(below);
    EXPECT_EQ(clicks, 0);

    // The button destroys its own overlay from inside its click. After that the game is uncovered
    // and the button below answers again.
    Tap(overlay.AddButton("close").OnClick(overlay, [&] { overlay.Object().Destroy(); }));
    Tap(below);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AButtonInTheWorldIsPressedThroughTheCamera) {
    AddObject("camera").SetPosition({0, 0, -10}).Add<Camera>();
    SceneObject& stand = AddObject("stand").SetPosition({1, 2, 0}).SetEuler({0, 30, 0});
    Button& button = AddCounted(AddWorldCanvas(stand, "sign", {200, 100}, 2));
    Tap(button);
    EXPECT_EQ(clicks, 1);
    // The sign stands away from the middle of the view, so the middle stays free.
    EXPECT_FALSE(interface.Blocks(kMiddle));
    EXPECT_TRUE(Listed(button)->tappable);

    // Now behind the camera at z = -10, on its axis. Projected without regard to depth it would
    // land in the middle of the screen, so it must be neither listed nor blocking.
    stand.SetPosition({0, 0, -20});
    EXPECT_FALSE(Listed(button));
    EXPECT_FALSE(interface.Blocks(kMiddle));
}

TEST_F(ControlsTest, ADragFromAButtonScrollsCoastsAndSpringsBack) {
    auto& view = canvas.AddWidget<ScrollView>("view").Sized(300, 300);
    std::vector<Ref<Button>> rows;
    // Twenty rows of 100 make 2000 of content in a view of 300, so the offset runs from 0 to 1700.
    // Row 1 lies in the middle of the view at the start.
    for (int i = 0; i < 20; ++i) AddCounted(view.Content().Column()).Into(rows);
    Tap(*rows[1]);
    EXPECT_EQ(clicks, 1);
    // In a vertical view 1 is the top and 0 the bottom.
    EXPECT_EQ(view.NormalizedPosition(), 1);

    Down(kMiddle);
    for (int step = 1; step <= 5; ++step) Move(kMiddle + Vec2(0, 20 * step));
    // The content follows the finger by the full 100, and the drag takes the press away from the
    // button, so the release does not click.
    EXPECT_FLOAT_EQ(view.Offset(), 100);
    EXPECT_FALSE(rows[1]->IsPressed());
    Up();
    RunSeconds(3);
    EXPECT_EQ(clicks, 1);
    // Well beyond the 100 that was dragged: the view keeps gliding after the release.
    EXPECT_GT(view.Offset(), 300);

    view.SetNormalizedPosition(0);
    Down(kMiddle);
    Move(kMiddle + Vec2(0, 100));
    // Past the end the content yields by less than the finger moves, and springs back to 1700 once
    // released.
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Gt(1700), testing::Lt(1800)));
    Up();
    RunSeconds(2);
    EXPECT_EQ(view.Offset(), 1700);

    // Row 7 has its centre at 750 in the content, and the view's middle is 150, so the offset is
    // 600.
    view.SetOffset(view.OffsetCentring(*rows[7]));
    EXPECT_EQ(rows[7]->ScreenRect().Centre(), kMiddle);
}

TEST_F(ControlsTest, ASidewaysViewStartsAtTheLeft) {
    auto& view = canvas.AddWidget<ScrollView>("view").Sized(300, 100).Horizontal();
    std::vector<Ref<Button>> cards;
    for (int i = 0; i < 5; ++i) AddCounted(view.Content().Row()).Into(cards);
    Down(kMiddle);
    EXPECT_THAT(cards[0]->ScreenRect(), IsRect(120, 430, 200, 100));
    Up();
    Down(kMiddle);
    Move(kMiddle - Vec2(70, 0));
    // Five cards of 200 in a view of 300 leave 700 to scroll, and 70 of that is 0.1. Here 0 is the
    // start, unlike in the vertical view.
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0.1f);
    // Card 2 has its centre at 500, less half the view's width: 350.
    EXPECT_EQ(view.OffsetCentring(*cards[2]), 350);
}

TEST_F(ControlsTest, ASliderClampsShowsItsValueAndDragsOnlyWhenAsked) {
    auto& slider = canvas.AddWidget<Slider>("slider").Sized(200, 40);
    const Picture& fill = slider.AddFill({});
    EXPECT_EQ(fill.Width(), 0);
    slider.SetRange(10, 20);
    slider.SetValue(99);
    // Not draggable yet, so a tap in the middle must leave the clamped value of 20 alone.
    Tap(slider);
    EXPECT_EQ(slider.Value(), 20);

    slider.Draggable();
    Down(kMiddle);
    // The slider spans x from 170 to 370, so 220 is a quarter of the way: 10 + 0.25 * 10 = 12.5.
    // The finger's height plays no part once the drag has begun.
    Move({220, 0});
    EXPECT_EQ(slider.Value(), 12.5f);
    EXPECT_THAT(fill.ScreenRect(), IsRect(170, 460, 50, 40));
}

TEST_F(ControlsTest, TheJoystickFloatsToTheFinger) {
    auto& stick = canvas.AddWidget<Joystick>("stick");
    // Twice the usual size, so one canvas unit covers two pixels. Moving the finger by the radius
    // in pixels is then only half a deflection.
    Resize(1080, 1920);
    Down({200, 300});
    EXPECT_THAT(stick.Base().ScreenRect(), IsRect(200, 300, 0, 0));
    // Four pixels fall within the dead zone and give no direction.
    Move({204, 300});
    EXPECT_EQ(stick.Direction(), Vec2(0));
    Move({200 + stick.radius, 300});
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
    // The finger is (300, 400) from the base, a distance of 500. Beyond the rim the direction
    // keeps its angle but is cut to length 1: (0.6, 0.8).
    Move({500, 700});
    EXPECT_LT(glm::distance(stick.Direction(), Vec2(0.6f, 0.8f)), 1e-4f);

    // The finger never lifts, so the stick itself has to let go when its canvas is switched off,
    // or it would keep steering.
    canvas.SetActive(false);
    RunFrames();
    EXPECT_EQ(stick.Direction(), Vec2(0));
    EXPECT_FALSE(stick.IsHeld());
}

TEST_F(ControlsTest, FieldsTakeTypingWhileFocused) {
    auto& name = canvas.AddWidget<TextField>("name");
    auto& amount = canvas.AddWidget<IntegerField>("amount");
    // Moved apart so that each tap lands on its own field.
    amount.At(0, 100);
    // No field has the focus yet, so this text goes nowhere.
    input.Type("lost");
    Tap(name);
    input.Type("gé");
    // Removes the whole é, although it takes two bytes in UTF-8.
    input.KeyDown(Key::Backspace);
    input.Type("em");
    Tap(amount);
    // The letter and the second minus are refused, which leaves -12. Enter then gives up the
    // focus, so the 3 is ignored.
    input.Type("-1x2-");
    input.KeyDown(Key::Enter);
    input.Type("3");
    RunFrames();
    EXPECT_EQ(name.Text(), "gem");
    EXPECT_EQ(amount.Value(), -12);
    EXPECT_FALSE(amount.IsFocused());

    amount.SetText("99999999999999999999999");
    // Text too large for an int gives the largest int instead of wrapping round.
    EXPECT_EQ(amount.Value(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Engine
