/*
 * Walks a canvas's object tree depth first, parents before children, and hands each enabled widget
 * to a visitor with the state it inherits. The context is passed by value, so what a widget adds
 * reaches its descendants but not its siblings.
 */
#include "engine/ui/widget_walk.hpp"

#include "engine/ui/canvas.hpp"

namespace Engine {
namespace {

// The clip is an upright box on the surface, even for a turned widget. An inner clip narrows the
// outer one, but its radius replaces the outer radius, scaled by the x axis: 8 at scale 2 gives
// 16.
void Clip(WidgetContext& context, const Widget& widget) {
    const Rect box = context.BoxOf(widget.LocalRect());
    context.style.clip = context.style.clip ? context.style.clip->Intersection(box) : box;
    context.style.clipRadius = widget.clipRadius * glm::length(Vec2(context.transform[0]));
}

void Walk(const SceneObject& object, Widget* widget, WidgetContext context, WalkFor purpose,
          const WidgetVisitor& visit) {
    if (const auto* group = object.Get<WidgetGroup>()) context.Apply(*group);
    if (context.alpha < kFadedOut || !context.HasArea()) return;
    if (widget && widget->IsEnabled()) {
        if (purpose == WalkFor::Drawing) widget->AdjustLook(context);
        if (widget->clips) Clip(context, *widget);
        visit(*widget, context);
    }
    // Kept aside because the loop overwrites `context.transform`; otherwise each child's placement
    // would pile onto the next sibling's.
    const Mat4 transform = context.transform;
    for (const auto& child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        Widget* childWidget = child->Get<Widget>();
        if (dynamic_cast<Canvas*>(childWidget)) continue;
        context.transform =
            transform * ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        Walk(*child, childWidget, context, purpose, visit);
    }
}

}  // namespace

Rect WidgetContext::BoxOf(const Rect& local) const {
    const Bounds box = Bounds{{local.Min(), 0}, {local.Max(), 0}}.Transformed(transform);
    return Rect::FromCorners(box.min, box.max);
}

bool WidgetContext::Covers(const Rect& local, Vec2 point) const {
    if (style.clip && !style.clip->Contains(point)) return false;
    // Taking the point back into local space tests a turned rectangle exactly. The transform must
    // be invertible, which `HasArea` checks during the walk.
    return local.Contains(glm::inverse(glm::mat2(transform)) * (point - Vec2(transform[3])));
}

bool WidgetContext::HasArea() const { return std::abs(glm::determinant(glm::mat2(transform))) > 1e-8f; }

void WidgetContext::Apply(const WidgetGroup& group) {
    if (!group.IsEnabled()) return;
    alpha *= Clamp01(group.alpha);
    interactable = interactable && group.interactable;
    blocksTouches = blocksTouches && group.blocksTouches;
}

void WalkWidgets(Canvas& canvas, WalkFor purpose, const WidgetVisitor& visit) {
    WidgetContext context{.transform = canvas.ToSurface()};
    // Starts above the canvas because `Walk` applies the canvas's own group; counting it here too
    // would square its alpha.
    for (const SceneObject* above = canvas.Object().Parent(); above; above = above->Parent()) {
        if (const auto* group = above->Get<WidgetGroup>()) context.Apply(*group);
    }
    Walk(canvas.Object(), &canvas, context, purpose, visit);
}

}  // namespace Engine
