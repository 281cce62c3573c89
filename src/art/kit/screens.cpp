/*
 * Builds the layers that fill a screen: canvases with a safe page, walls that hold back touches,
 * and dialogues. Both `AddPanel` overloads prepare a root and pass it to `FurnishPanel`; one root
 * is a widget in an existing canvas, the other a canvas with its own depth. Walls cover the whole
 * screen, while pages keep to the safe area.
 */
#include "art/kit/screens.hpp"

#include "art/kit/buttons.hpp"
#include "art/kit/idle_motion.hpp"
#include "art/kit/ornaments.hpp"

namespace Art::Kit {
namespace {

Picture& AddWall(Widget& parent, std::string name, Color color) {
    Picture& wall = parent.AddPicture(std::move(name), SpriteOf(Decor::Square)).FillScreen().Blocking().Tinted(color);
    // Sends the wall behind its siblings, even those added earlier. Of two walls on one parent,
    // the later ends up at the back.
    wall.Object().SetSiblingIndex(0);
    return wall;
}

PanelParts FurnishPanel(Widget& root, const PanelLook& look) {
    PanelParts panel;
    panel.root = root;
    AddDim(root);

    // A little low, since the ribbon stands above the window.
    Widget& page = root.AddWidget("page").FillSafeArea();
    panel.window = page.AddPicture("window", SpriteOf(Decor::Panel)).At(0, -16).Sized(look.size.x, look.size.y);
    // The loop owns the window's scale, so a game that tweens the entrance itself has to turn
    // `popsIn` off.
    if (look.popsIn) Animate(*panel.window, Motion::PopIn);
    // The top inset of 64 clears the ribbon, which reaches 50 down into the window. A window of
    // 460 by 520 leaves 400 by 418.
    panel.content = panel.window->AddWidget("content").Fill(30, 38, 30, 64);

    const SignParts ribbon = AddRibbon(*panel.window, "ribbon", look.title, look.ribbon, look.size.x - 84);
    ribbon->At(Anchor::Top, 0, -10);
    panel.title = ribbon.text;
    if (!look.closeButton.empty())
        panel.close = AddCloseButton(*panel.window, look.closeButton).At(Anchor::TopRight, -14, -14);
    return panel;
}

}  // namespace

ScreenParts AddScreen(SceneObject& parent, std::string name, Depth depth) {
    Canvas& canvas = AddCanvas(parent, std::move(name), static_cast<int>(depth));
    // The inner braces fill the `Parts` base with the canvas as root; the second value is the
    // page.
    return {{canvas}, canvas.AddWidget("page").FillSafeArea()};
}

Picture& AddDim(Widget& parent) { return AddWall(parent, "dim", Palette::Dim()); }

Picture& AddBackdrop(Widget& parent, Tone tone) {
    const Shades& shades = Palette::Of(tone);
    Picture& wall = AddWall(parent, "backdrop", Lerp(shades.dark, shades.outline, 0.45f));
    wall.AddPicture("fade", SpriteOf(Decor::Fade)).Fill().Tinted(Lerp(shades.base, shades.dark, 0.4f));
    // The rays reach 750 from their centre. On a screen of 540 by 960 the farthest corner is about
    // 658 away, so they cover it at every angle.
    AddRays(wall, "rays", 1500, shades.light.WithAlpha(0.3f)).At(0, 120);
    return wall;
}

PanelParts AddPanel(Widget& parent, std::string name, const PanelLook& look) {
    return FurnishPanel(parent.AddWidget(std::move(name)).Within(Frame::Column).Fill(), look);
}

PanelParts AddPanel(SceneObject& parent, std::string name, const PanelLook& look, Depth depth) {
    return FurnishPanel(AddCanvas(parent, std::move(name), static_cast<int>(depth)), look);
}

}  // namespace Art::Kit
