#include "interface_fixture.hpp"

namespace Engine {
namespace {

class WidgetDrawingTest : public InterfaceFixture {
protected:
    DrawList Draw() {
        RunFrames();
        DrawList list;
        canvas.Draw(list, DrawView{});
        return list;
    }

    Sprite sprite = Sprite::Of(Texture::FromImage(Image(40, 20)));
};

float AreaOf(const DrawList& list) {
    float area = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto corner = [&](std::size_t i) { return list.Vertices()[batch.indices[i]].position; };
        for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
            area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
    }
    return area;
}

Rect BoxOf(const DrawList& list) {
    return Rect::FromCorners(list.Batches().at(0).bounds.min, list.Batches().at(0).bounds.max);
}

TEST_F(WidgetDrawingTest, FillsCoverTheirShareFromTheRightSide) {
    sprite.border = Vec4(5);
    Picture& picture = canvas.AddPicture("picture", sprite).Dock(Anchor::BottomLeft).Sized(100);
    using enum FillDirection;
    const std::tuple<FillDirection, float, Rect> cases[] = {
        {Right, 0.3f, {0, 0, 30, 100}},       {Left, 0.3f, {70, 0, 30, 100}},
        {Up, 0.3f, {0, 0, 100, 30}},          {Down, 0.3f, {0, 70, 100, 30}},
        {Clockwise, 0.25f, {50, 50, 50, 50}}, {Anticlockwise, 0.375f, {0, 0, 50, 100}},
        {Clockwise, 0.875f, {0, 0, 100, 100}}};
    for (const auto& [direction, amount, box] : cases) {
        picture.Filled(direction, amount);
        const DrawList list = Draw();
        EXPECT_NEAR(AreaOf(list), amount * 10000, 1);
        EXPECT_THAT(BoxOf(list), IsRect(box.x, box.y, box.width, box.height));
    }
}

TEST_F(WidgetDrawingTest, SlicingKeepsCornersAndAspectKeepsShape) {
    Picture& picture = canvas.AddPicture("picture", sprite).Dock(Anchor::BottomLeft).Sized(100).KeepingAspect();
    EXPECT_THAT(BoxOf(Draw()), IsRect(0, 25, 100, 50));

    sprite.border = {10, 0, 10, 0};
    picture.SetSprite(sprite);
    picture.keepAspect = false;
    const DrawList list = Draw();
    ASSERT_EQ(list.Batches()[0].indices.size(), 3u * 6);
    const DrawVertex& innerTopLeft = list.Vertices()[list.Batches()[0].indices[2]];
    EXPECT_EQ(innerTopLeft.position.x, 10);
    EXPECT_EQ(innerTopLeft.uv, Vec2(0.25f, 1));

    picture.Wide(8);
    EXPECT_NEAR(AreaOf(Draw()), 800, 0.1f) << "corners that don't fit shrink rather than overlap";
}

TEST_F(WidgetDrawingTest, GroupsMultiplyAndALongListIsFewBatches) {
    auto& list = canvas.AddWidget<ScrollView>("list");
    list.Content().Column(10);
    for (int i = 0; i < 200; ++i) {
        list.Content().AddPicture("row", sprite).Sized(400, 90).AddLabel("text", "Row", {.outline = 0.1f});
    }
    canvas.Group().alpha = list.Group().alpha = 0.5f;
    const DrawList drawn = Draw();
    EXPECT_EQ(drawn.Batches().size(), 3u);
    EXPECT_EQ(drawn.Vertices().size(), 10u * (16 + 24)) << "rows out of view are left out";
    EXPECT_EQ(drawn.Vertices().back().color.a, 0.25f);
}

}  // namespace
}  // namespace Engine
