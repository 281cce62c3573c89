/*
 * Drives the kit as a player would: `Tap` sends a finger to a place on the screen and not to a
 * widget, so a panel in front can keep the touch. Results are read back from click counts, from
 * screen rectangles and, through `Seen`, from the interface's list of visible widgets.
 */
#include "art/kit/kit.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_test.hpp"

namespace Art::Kit {
namespace {

class KitTest : public Testing::EngineTest {
protected:
    void Tap(const Widget& widget) {
        Service<Input>().FingerDown(0, widget.ScreenRect().Centre());
        RunFrames(5);
        Service<Input>().FingerUp(0);
        RunFrames();
    }
    static VisibleWidget Seen(const std::string& name) {
        const std::vector<VisibleWidget> widgets = Service<Interface>().VisibleWidgets();
        const auto found = std::ranges::find(widgets, name, &VisibleWidget::name);
        // A name that is not visible gives a default widget, not an error.
        return found == widgets.end() ? VisibleWidget() : *found;
    }

    SceneObject& stage = AddObject("stage");
    // Must follow `stage`, as members are initialised in the order they are declared.
    Widget& page = *AddScreen(stage, "screen").page;
};

TEST_F(KitTest, APanelKeepsTouchesFromTheScreenBehindUntilItIsClosed) {
    int clicks = 0;
    Button& behind =
        AddRoundButton(page, "behind", Icon::Gear)->Dock(Anchor::TopLeft).OnClick(stage, [&] { ++clicks; });
    const PanelParts panel = AddPanel(stage, "panel", {.title = "TITLE"});
    panel.close->OnClick(stage, [&] { panel->SetActive(false); });
    // Lets the panel finish popping up before it is tapped.
    RunSeconds(0.5);

    Tap(behind);
    EXPECT_EQ(clicks, 0);
    Tap(*panel.close);
    Tap(behind);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, APanelPopsUpEachTimeItIsShownEvenWhenTimeStandsStill) {
    const PanelParts panel = AddPanel(page, "panel", {.size = {490, 760}});
    // At scale 0 the growth to 490 must run on unscaled time, and the second showing proves that
    // it starts over.
    Time::SetScale(0);
    for (int showing = 0; showing < 2; ++showing) {
        panel->SetActive(true);
        RunFrames();
        EXPECT_LT(panel.window->ScreenRect().width, 490);
        RunSeconds(0.5);
        EXPECT_NEAR(panel.window->ScreenRect().width, 490, 0.01f);
        EXPECT_LE(panel.close->ScreenRect().Max().x, 540);
        panel->SetActive(false);
    }
}

TEST_F(KitTest, ALongCaptionStaysOnItsButtonAndOrnamentsTakeNoTouches) {
    const OfferParts offer = AddOfferButton(page, "offer", {.size = {200, 76}});
    offer.caption->SetText("KOSTENLOS FREISCHALTEN");
    // Placed after the button, so an ornament that took touches could get in its way.
    AddHand(page, "hand", true);
    AddArrow(page, "arrow");
    AddRays(page, "rays", 300);
    RunFrames(2);

    const VisibleWidget button = Seen("offer");
    EXPECT_TRUE(button.tappable);
    EXPECT_EQ(button.text, "KOSTENLOS FREISCHALTEN");
    EXPECT_GT(Seen("icon").rect.x, button.rect.x);
    EXPECT_LT(Seen("caption").rect.Max().x, button.rect.Max().x);
}

}  // namespace
}  // namespace Art::Kit
