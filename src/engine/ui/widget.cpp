/*
 * Computes each widget's size and position from a frame, anchors, a pivot and an extra size.
 * Setters change these inputs and call `Resolve`, which updates the object's local position and
 * passes on to child widgets only when its own rectangle changed. The local position is the anchor
 * point plus the anchored offset, and `Resolve` carries that offset across changes of frame or
 * anchors.
 */
#include "engine/ui/widget.hpp"

#include <utility>

#include "engine/render/bounds.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout.hpp"

namespace Engine {
namespace {

/// Objects without a widget are looked through.
template <class Visit>
void ForEachChildWidget(const SceneObject& object, const Visit& visit) {
    // Stops at the first widget down each branch; going deeper is left to `visit`.
    for (const auto& child : object.Children()) {
        if (auto* widget = child->Get<Widget>()) {
            visit(*widget);
        } else {
            ForEachChildWidget(*child, visit);
        }
    }
}

const Canvas& CanvasOf(const Widget& widget) { return *Ref<Canvas>(widget.Object().GetInAncestors<Canvas>()); }

}  // namespace

Picture& Widget::AddPicture(std::string name, Sprite sprite) {
    Picture& picture = AddWidget<Picture>(std::move(name)).At(0, 0);
    picture.SetSprite(std::move(sprite));
    return picture;
}

Picture& Widget::AddPicture(std::string name, Color color) {
    Picture& picture = AddWidget<Picture>(std::move(name)).Fill().Tinted(color);
    picture.solid = true;
    return picture;
}

Label& Widget::AddLabel(std::string name, std::string text, const TextStyle& style) {
    Label& label = AddWidget<Label>(std::move(name)).At(0, 0);
    label.SetStyle(style);
    label.SetText(std::move(text));
    return label;
}

Button& Widget::AddButton(std::string name, Sprite sprite) {
    Button& button = AddWidget<Button>(std::move(name));
    if (sprite) button.At(0, 0).SetSprite(std::move(sprite));
    return button;
}

WidgetGroup& Widget::Group() {
    auto* group = Object().Get<WidgetGroup>();
    return group ? *group : Object().Add<WidgetGroup>();
}

Widget* Widget::ParentWidget() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->GetInAncestors<Widget>() : nullptr;
}

Vec2 Widget::AnchoredPosition() const {
    // If the object was moved directly, the two differ and the new distance is reported, so the
    // next `Resolve` keeps the move.
    const Vec2 position = Object().LocalPosition();
    // Subtracting would not give back exactly what was set.
    return position == anchorPoint_ + anchoredPosition_ ? anchoredPosition_ : position - anchorPoint_;
}

void Widget::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    Object().SetLocalPosition({anchorPoint_ + position, Object().LocalPosition().z});
}

void Widget::SetAnchors(Vec2 min, Vec2 max) {
    for (int axis = 0; axis < 2; ++axis) {
        // A widget that stops stretching keeps the length it had; one that starts takes exactly its anchors' span.
        const bool stretched = min[axis] != max[axis];
        if (stretched != IsStretched(axis)) extraSize_[axis] = stretched ? 0 : size_[axis];
    }
    anchorMin_ = min;
    anchorMax_ = max;
    Resolve();
}

void Widget::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Resolve();
}

void Widget::SetFrame(Frame frame) {
    frame_ = frame;
    Resolve();
}

void Widget::SetArrangement(const Arrangement& arrangement) {
    auto* layout = Object().Get<Layout>();
    (layout ? *layout : Object().Add<Layout>()).arrangement = arrangement;
}

void Widget::SetSize(Vec2 size) {
    // Stored as a difference from the anchors' span: 300 wide in a stretched frame of 400 is -100,
    // and becomes 400 if the frame grows to 500.
    extraSize_ = size - FrameRect().Size() * (anchorMax_ - anchorMin_);
    lengthGiven_ = glm::bvec2(true);
    Resolve();
}

void Widget::FixLength(int axis, float length) {
    // Anchors that were apart meet halfway, so the length no longer varies with the frame.
    anchorMin_[axis] = anchorMax_[axis] = Lerp(anchorMin_[axis], anchorMax_[axis], 0.5f);
    extraSize_[axis] = length;
    lengthGiven_[axis] = true;
    Resolve();
}

void Widget::FollowContent(int axis) {
    lengthGiven_[axis] = false;
    Resolve();
}

void Widget::Stretch(int axis, float lowMargin, float highMargin) {
    anchorMin_[axis] = 0;
    anchorMax_[axis] = 1;
    extraSize_[axis] = -lowMargin - highMargin;
    lengthGiven_[axis] = true;
    Vec2 position = AnchoredPosition();
    // The pivot's distance from its anchor point. Margins of 10 and 30 in a frame of 400 with a
    // central pivot give a size of 360 and an offset of -10, so the widget spans 10 to 370.
    position[axis] = Lerp(lowMargin, -highMargin, pivot_[axis]);
    SetAnchoredPosition(position);
    Resolve();
}

void Widget::SetNaturalSize(Vec2 size) {
    if (std::exchange(naturalSize_, size) != size) Resolve();
}

std::array<Vec3, 4> Widget::WorldCorners() const {
    const auto corner = [this](float x, float y) { return Object().ToWorld({LocalRect().PointAt({x, y}), 0}); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect Widget::ScreenRect() const {
    const Canvas& canvas = CanvasOf(*this);
    Bounds box;
    // All four corners are needed, since a rotated widget's extremes may lie at any of them.
    for (const Vec3& corner : WorldCorners()) box.Include(canvas.WorldToScreen(corner));
    return Rect::FromCorners(box.min, box.max);
}

Vec2 Widget::FromScreen(Vec2 pixel) const { return Object().ToLocal(CanvasOf(*this).ScreenToWorld(pixel)); }

void Widget::SetScreenPosition(Vec2 pixel) { Object().SetPosition(CanvasOf(*this).ScreenToWorld(pixel)); }

void Widget::OnParentChanged(bool keptWorldPose) {
    // A kept world pose has already fixed the local position, which `Resolve` would shift along
    // with the anchor point; so it is put back afterwards.
    const Vec3 position = Object().LocalPosition();
    Resolve();
    if (keptWorldPose) Object().SetLocalPosition(position);
}

Rect Widget::FrameRect() const {
    const Widget* parent = ParentWidget();
    if (frame_ == Frame::Parent) return parent ? parent->LocalRect() : Rect();

    // Scale is left out, since a panel is often built, or waits, shrunk to nothing.
    Vec2 origin(0);
    // Brings the area into the parent's space: with parents at 50 in total, an area from -200 to
    // 200 becomes -250 to 150.
    for (; parent; parent = parent->ParentWidget()) origin += Vec2(parent->Object().LocalPosition());
    const Rect area = Service<Interface>().Area(frame_);
    return Rect::FromCorners(area.Min() - origin, area.Max() - origin);
}

void Widget::Resolve() {
    const Rect frame = FrameRect();
    // Must be read before the anchor point changes, because it is measured from the old one.
    const Vec2 anchoredPosition = AnchoredPosition();
    anchorPoint_ = frame.PointAt(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
    SetAnchoredPosition(anchoredPosition);

    size_ = glm::max(frame.Size() * (anchorMax_ - anchorMin_) + extraSize_, 0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (FollowsContent(axis)) size_[axis] = naturalSize_[axis];
    }
    // Child widgets are laid out within this rectangle, so an unchanged one ends the pass here.
    // The new one is stored before any handler runs, so a nested `Resolve` compares with the
    // current state.
    if (std::exchange(resolvedRect_, LocalRect()) == LocalRect()) return;
    OnResized();
    ForEachChildWidget(Object(), [](Widget& child) { child.Resolve(); });
    // Emitted after the children are resolved, so listeners find them laid out for the new size.
    resized.Emit();
}

void Widget::ResolveTree() {
    // Unlike `Resolve` alone, this goes on below an unchanged rectangle, and so reaches
    // descendants framed by the screen or safe area when only that area has changed.
    Resolve();
    ForEachChildWidget(Object(), [](Widget& child) { child.ResolveTree(); });
}

}  // namespace Engine
