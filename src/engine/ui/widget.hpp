#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/signal.hpp"
#include "engine/render/sprite.hpp"
#include "engine/text/text_style.hpp"
#include "engine/ui/placeable.hpp"

namespace Engine {

class Button;
class Canvas;
class DrawList;
class Label;
class Picture;
struct WidgetContext;

/// Fades or disables a widget together with its descendants. Groups within groups multiply.
class WidgetGroup : public Component {
public:
    float alpha = 1;            ///< What is faded out altogether takes no touches either.
    bool interactable = true;   ///< False: controls still block touches, but don't answer them.
    bool blocksTouches = true;  ///< False: touches pass through.
};

/// A rectangle of the interface, in canvas units with y up. An object has at most one; later siblings are on top.
///
/// The object's local position is the widget's pivot, so moving, turning or scaling the object does the same to the
/// widget, and the anchored position follows. A plain widget draws nothing and begins by filling its parent.
class Widget : public Placeable<Widget, Component> {
public:
    bool blocksTouches = false;
    bool ignoresLayout = false;
    bool clips = false;
    float clipRadius = 0;
    /// The local rectangle has changed, and the children have followed.
    Signal<> resized;

    // Children. Each is a new object of that name.

    template <class T = Widget>
    T& AddWidget(std::string name) {
        T& child = Object().AddChild(std::move(name)).Add<T>();
        child.Attach();
        return child;
    }
    /// At the sprite's own size.
    Picture& AddPicture(std::string name, Sprite sprite = {});
    /// A plain rectangle of colour that fills this widget.
    Picture& AddPicture(std::string name, Color color);
    Label& AddLabel(std::string name, std::string text = "", const TextStyle& style = {});
    /// Without a sprite, an invisible button that fills this widget.
    Button& AddButton(std::string name, Sprite sprite = {});

    /// This widget's group, made on first use.
    WidgetGroup& Group();
    const std::string& Name() const { return Object().name; }
    Widget* ParentWidget() const;

    // Placement. Anchors are shares of the frame, and the pivot is a share of the widget itself.

    /// The pivot's offset from its anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    /// Anchors that lie apart stretch the widget with its frame. The anchored position is kept.
    void SetAnchors(Vec2 min, Vec2 max);
    bool IsStretched(int axis) const { return anchorMin_[axis] != anchorMax_[axis]; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    void SetFrame(Frame frame);
    void SetArrangement(const Arrangement& arrangement);

    Vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    /// Keeps the anchors.
    void SetSize(Vec2 size);
    /// Gives up stretching along axis 0 (x) or 1 (y) for a fixed length.
    void FixLength(int axis, float length);
    /// Forgets the length given along an axis.
    void FollowContent(int axis);
    /// Stretches along an axis, with margins at its low and high ends.
    void Stretch(int axis, float lowMargin, float highMargin);

    // Spaces. On a screen canvas, world space is canvas units from the centre of the screen.

    Rect LocalRect() const { return Rect::FromCorners(-pivot_ * size_, (1.0f - pivot_) * size_); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The box round the widget, in pixels from the screen's bottom left.
    Rect ScreenRect() const;
    /// The point of this widget's own space that is seen at that pixel.
    Vec2 FromScreen(Vec2 pixel) const;
    /// Moves the pivot to that pixel, such as one from `Camera::WorldToScreen`.
    void SetScreenPosition(Vec2 pixel);

    // For kinds of widget, and for the interface that walks them.

    /// Called once the widget is on its object: the place to add parts and take a first shape.
    virtual void Attach() { Resolve(); }
    virtual void Draw(DrawList&, const WidgetContext&) const {}
    /// Changes what this widget and its descendants are drawn with.
    virtual void AdjustLook(WidgetContext&) const {}
    /// False when nothing of it could be seen, wherever it were.
    virtual bool HasPresence() const { return true; }
    /// What a player reads on it.
    virtual std::string Caption() const { return {}; }
    /// Works out the placement of the whole subtree again.
    void ResolveTree();

    void OnParentChanged(bool keptWorldPose) override;

protected:
    /// The size that the content asks for; it holds along each axis that is neither stretched nor given a length.
    void SetNaturalSize(Vec2 size);
    bool FollowsContent(int axis) const { return !lengthGiven_[axis] && !IsStretched(axis); }
    /// The local rectangle has changed.
    virtual void OnResized() {}

private:
    friend class Layout;

    Rect FrameRect() const;
    /// Brings the size and the object's position into line with the frame, then those of the children.
    void Resolve();

    Frame frame_ = Frame::Parent;
    Vec2 anchorMin_{0};
    Vec2 anchorMax_{1};
    Vec2 pivot_{0.5f};
    Vec2 extraSize_{0};  ///< Beyond the distance between the anchors.
    Vec2 naturalSize_{0};
    glm::bvec2 lengthGiven_{false};
    Vec2 anchoredPosition_{0};  ///< As last set; out of date once the object has been moved directly.
    Vec2 anchorPoint_{0};       ///< In the parent's space.
    Vec2 size_{0};
    Rect resolvedRect_;
};

}  // namespace Engine
