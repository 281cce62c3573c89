#pragma once

#include <string>

#include "engine/render/drawable.hpp"
#include "engine/ui/widget.hpp"

namespace Engine {

/// The root of a tree of widgets, which draws them and offers them to touches. Make one with `AddCanvas` or
/// `AddWorldCanvas`.
///
/// A screen canvas fills `Frame::Column`: 540 x 960 units on a 9:16 screen, taller on a narrower one, and up to 720
/// wide on a wider one. Its ancestors should stand unturned at the origin.
class Canvas : public Placeable<Canvas, Widget>, public Drawable {
public:
    /// Higher is on top; among equals, the one made later.
    int sortingOrder = 0;
    /// For a canvas in the world: false shows it through whatever stands in front.
    bool depthTest = true;

    bool IsInWorld() const { return inWorld_; }

    /// Pixels from the bottom left; z is negative for what lies behind the main camera, or when there is none.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The point of the canvas's plane that is seen at that pixel.
    Vec3 ScreenToWorld(Vec2 pixel) const;
    /// From the canvas's own space to the surface it is drawn on; see `WidgetContext`.
    Mat4 ToSurface() const;

    DrawPlacement Placement() const override;
    void Draw(DrawList& list, const DrawView& view) override;
    using Widget::Draw;

private:
    friend Canvas& AddWorldCanvas(SceneObject&, std::string, Vec2, float);

    bool inWorld_ = false;
};

/// A screen canvas on a new child of `parent`.
Canvas& AddCanvas(SceneObject& parent, std::string name, int sortingOrder = 0);
/// A screen canvas on a new object at the top of the scene.
Canvas& AddCanvas(std::string name, int sortingOrder = 0);
/// A canvas of `size` units in the x-y plane of a new child of `parent`, read from its -z side, and `worldWidth` wide.
Canvas& AddWorldCanvas(SceneObject& parent, std::string name, Vec2 size, float worldWidth);

}  // namespace Engine
