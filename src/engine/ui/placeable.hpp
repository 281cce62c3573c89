#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/ui/anchor.hpp"

namespace Engine {

/// The chainable words in which screens are written. Each returns the widget as its own kind, `Self`:
///
///     panel.AddLabel("title", "SHOP").At(Anchor::Top, 0, -40).Sized(300, 60).Into(shop.title);
template <class Self, class Base>
class Placeable : public Base {
public:
    /// Puts the pivot, which is the centre unless changed, at an offset from a landmark of the parent. Y is up.
    Self& At(Anchor anchor, float x = 0, float y = 0) {
        Me().SetAnchors(SharesOf(anchor), SharesOf(anchor));
        Me().SetAnchoredPosition({x, y});
        return Me();
    }
    Self& At(float x, float y) { return At(Anchor::Centre, x, y); }
    /// As `At`, but by the widget's own landmark of that name: `Dock(Anchor::TopLeft, 10, -10)` is 10 from both edges.
    Self& Dock(Anchor anchor, float x = 0, float y = 0) { return Pivoted(anchor).At(anchor, x, y); }
    Self& Pivoted(Anchor pivot) {
        Me().SetPivot(SharesOf(pivot));
        return Me();
    }

    /// A side that is given no length follows the content: the sprite, the text, or the children of a row.
    Self& Sized(float width, float height) { return Wide(width).Tall(height); }
    Self& Sized(float side) { return Sized(side, side); }
    Self& Wide(float width) {
        Me().FixLength(0, width);
        return Me();
    }
    Self& Tall(float height) {
        Me().FixLength(1, height);
        return Me();
    }

    /// Follows the parent's edges, at these distances inside them.
    Self& Fill(float left, float bottom, float right, float top) { return FillX(left, right).FillY(bottom, top); }
    Self& Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    /// One direction only; comes after `At` or `Dock`.
    Self& FillX(float left = 0, float right = 0) {
        Me().Stretch(0, left, right);
        return Me();
    }
    Self& FillY(float bottom = 0, float top = 0) {
        Me().Stretch(1, bottom, top);
        return Me();
    }
    /// For backdrops, which bleed past the column on a wide window.
    Self& FillScreen() { return Within(Frame::Screen).Fill(); }
    /// For whatever holds things to press.
    Self& FillSafeArea() { return Within(Frame::SafeArea).Fill(); }
    Self& Within(Frame frame) {
        Me().SetFrame(frame);
        return Me();
    }

    /// Lines up the active children, bar those that `Fill()` it or are `Unarranged()`.
    Self& Arranged(const Arrangement& arrangement) {
        Me().SetArrangement(arrangement);
        return Me();
    }
    Self& Row(float spacing = 0, Anchor align = Anchor::Centre) {
        return Arranged({.flow = Flow::Row, .spacing = Vec2(spacing), .align = align});
    }
    Self& Column(float spacing = 0, Anchor align = Anchor::Centre) {
        return Arranged({.flow = Flow::Column, .spacing = Vec2(spacing), .align = align});
    }
    Self& Grid(int columns, float spacing = 0, Anchor align = Anchor::Centre) {
        return Arranged({.flow = Flow::Grid, .spacing = Vec2(spacing), .align = align, .columns = columns});
    }
    Self& Unarranged() {
        Me().ignoresLayout = true;
        return Me();
    }

    Self& Scaled(float scale) {
        Me().Object().SetLocalScale(scale);
        return Me();
    }
    /// Anticlockwise.
    Self& Rotated(float degrees) {
        Me().Object().SetLocalEuler({0, 0, degrees});
        return Me();
    }
    Self& Hidden() {
        Me().SetActive(false);
        return Me();
    }
    /// Keeps touches from what lies behind, the game included. Controls do so unasked.
    Self& Blocking(bool blocks = true) {
        Me().blocksTouches = blocks;
        return Me();
    }
    /// Nothing of the widget or its descendants shows, or can be pressed, outside its rectangle.
    Self& Clipped(float cornerRadius = 0) {
        Me().clips = true;
        Me().clipRadius = cornerRadius;
        return Me();
    }

    /// For a piece that a builder made, which should bear the name of the field it goes into.
    Self& Named(std::string name) {
        Me().Object().name = std::move(name);
        return Me();
    }
    /// Wires a component's field to this widget, to its object or to its group.
    template <class T>
    Self& Into(Ref<T>& field) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            field = Me().Object();
        } else if constexpr (std::is_base_of_v<T, Self>) {
            field = Me();
        } else {
            field = Me().Group();
        }
        return Me();
    }
    template <class T>
    Self& Into(std::vector<Ref<T>>& list) {
        return Into(list.emplace_back());
    }

protected:
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace Engine
