#include "engine/ui/document.hpp"
#include "engine/ui/widget_tweens.hpp"
#include "interface_fixture.hpp"

namespace Engine {
namespace {

using PlacementTest = InterfaceFixture;

TEST_F(PlacementTest, CanvasesFollowTheScreen) {
    Widget& panel = canvas.AddWidget("panel").At(30, 40).Sized(100).Hidden();
    Widget& backdrop = panel.AddWidget("backdrop").FillScreen();
    Widget& safe = canvas.AddWidget("safe").FillSafeArea();
    Widget& corner = safe.AddWidget("corner").Dock(Anchor::BottomRight, -10, 10).Sized(50);
    interface.SetBottomInset(75);
    EXPECT_THAT(corner.ScreenRect(), IsRect(480, 85, 50, 50));

    Service<Screen>().unsafeMargins = {0, 20, 0, 100};
    Resize(1080, 2400);
    EXPECT_EQ(canvas.Size(), Vec2(540, 1200));
    EXPECT_THAT(safe.ScreenRect(), IsRect(0, 170, 1080, 2130));
    EXPECT_THAT(corner.ScreenRect(), IsRect(960, 190, 100, 100));

    Resize(1000, 480);
    EXPECT_THAT(canvas.ScreenRect(), IsRect(320, 0, 360, 480));
    EXPECT_THAT(backdrop.ScreenRect(), IsRect(0, 0, 1000, 480));
}

TEST_F(PlacementTest, AnchoredPositionAndObjectPositionAreOneThing) {
    Widget& panel = canvas.AddWidget("panel").Sized(200, 100);
    Widget& pin = panel.AddWidget("pin").At(Anchor::TopLeft, 0.1f, -10).Sized(20);
    EXPECT_EQ(pin.AnchoredPosition(), Vec2(0.1f, -10));

    Tweens::Move(pin.Object(), {-80, 20, 0}, 0.1f);
    RunSeconds(0.2);
    EXPECT_EQ(pin.AnchoredPosition(), Vec2(20, -30));

    Tweens::Resize(panel, {400, 100}, 0.1f);
    Tweens::MoveAnchoredY(pin, 0, 0.1f);
    RunSeconds(0.2);
    EXPECT_THAT(pin.ScreenRect(), IsRect(80, 520, 20, 20));

    pin.Object().SetParent(&canvas.Object());
    EXPECT_THAT(pin.ScreenRect(), IsRect(80, 520, 20, 20));
    EXPECT_LT(glm::distance(pin.AnchoredPosition(), Vec2(90, -430)), 0.01f);
    pin.Object().SetParent(&panel.Object(), false);
    EXPECT_LT(glm::distance(pin.AnchoredPosition(), Vec2(90, -430)), 0.01f);
}

TEST_F(PlacementTest, NestedLayoutsFitTheirContentAndFollowChanges) {
    Widget& column = canvas.AddWidget("column").Dock(Anchor::BottomLeft);
    column.Arranged({.spacing = Vec2(10), .padding = Vec4(5), .align = Anchor::TopLeft});
    Picture& background = column.AddPicture("background", kWhite);
    Widget& row = column.AddWidget("row").Row(4);
    Widget& first = row.AddWidget("first").Sized(30, 20);
    Widget& second = row.AddWidget("second").Sized(50, 40);
    Widget& rule = column.AddWidget("rule").Tall(2).FillX();
    Widget& grid = column.AddWidget("grid").Grid(2, 2);
    std::vector<Ref<Widget>> cells;
    for (int i = 0; i < 3; ++i) grid.AddWidget("cell").Sized(10).Into(cells);
    RunFrames();
    EXPECT_THAT(background.ScreenRect(), IsRect(0, 0, 94, 94));
    EXPECT_THAT(first.ScreenRect(), IsRect(5, 59, 30, 20));
    EXPECT_THAT(rule.ScreenRect(), IsRect(0, 37, 94, 2));
    EXPECT_THAT(cells[1]->ScreenRect(), IsRect(17, 17, 10, 10));
    EXPECT_THAT(cells[2]->ScreenRect(), IsRect(5, 5, 10, 10));

    cells[0]->SetAnchoredX(77);
    second.Object().SetSiblingIndex(0);
    RunFrames();
    EXPECT_EQ(cells[0]->AnchoredPosition().x, 77) << "an unchanged layout lets its children be animated";
    EXPECT_THAT(second.ScreenRect(), IsRect(5, 49, 50, 40));

    second.SetActive(false);
    RunFrames();
    EXPECT_THAT(background.ScreenRect(), IsRect(0, 0, 40, 74));
}

TEST_F(PlacementTest, ALabelFollowsItsTextAlongSidesWithoutALength) {
    Label& free = canvas.AddLabel("free", "1");
    const float narrow = free.Width();
    free.SetText("1000");
    EXPECT_GT(free.Width(), 3 * narrow);

    Label& wrapped = canvas.AddLabel("wrapped", "several words that need lines").Wide(150).Wrapped();
    EXPECT_EQ(wrapped.Width(), 150);
    EXPECT_EQ(wrapped.Lines().fontSize, wrapped.Style().size);
    EXPECT_GE(wrapped.Height(), 3 * wrapped.Style().size);
}

TEST_F(PlacementTest, DocumentsBecomeStyledWidgetsThatAreFoundByName) {
    Document::Build(canvas, R"(<document>
        <style class="big" width="200" height="60" text="Styled"/>
        <box name="page" dock="top-left 10 -20" flow="column" spacing="5" padding="1 2 3 4">
          <button name="close-button" object="closer" class="big" text="Close"/>
          <integer-field name="amount-field" class="big" text="12"/>
        </box></document>)");
    RunFrames();
    EXPECT_THAT(Document::Find(canvas, "page")->ScreenRect(), IsRect(10, 809, 204, 131));
    EXPECT_EQ(Document::Find<Button>(canvas, "close-button")->Caption(), "Close");
    EXPECT_EQ(Document::Find<Button>(canvas, "close-button")->Name(), "closer");
    EXPECT_EQ(Document::Find<IntegerField>(canvas, "amount-field")->Value(), 12);
    EXPECT_FALSE(Document::Find<Label>(canvas, "page"));

    for (const std::string faulty : {"<box", "<table/>", "<box colour='red'/>", "<box width='wide'/>",
                                     "<box class='none'/>", "<box at='middle'/>", "<box background='#12'/>"}) {
        EXPECT_THROW(Document::Build(canvas, "<document>" + faulty + "</document>"), std::runtime_error) << faulty;
    }
}

}  // namespace
}  // namespace Engine
