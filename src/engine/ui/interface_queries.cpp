#include "engine/core/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/widget_walk.hpp"

namespace Engine {
namespace {

Rect ScreenPixels() { return Rect::FromCorners(Vec2(0), Service<Screen>().Size()); }

bool FacesScreen(const Canvas& canvas) { return canvas.WorldToScreen(canvas.Object().Position()).z >= 0; }

Vec2 PixelOnSurface(const Canvas& canvas, Vec2 pixel) { return canvas.IsInWorld() ? canvas.FromScreen(pixel) : pixel; }

Rect SurfaceOnScreen(const Canvas& canvas, const Rect& box) {
    if (!canvas.IsInWorld()) return box;
    Bounds pixels;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        pixels.Include(canvas.WorldToScreen(canvas.Object().ToWorld({box.PointAt(corner), 0})));
    }
    return Rect::FromCorners(pixels.min, pixels.max);
}

/// Unlike an empty rectangle, this lets through a mere point, which is all that some holders of other widgets are.
bool IsInsideOut(const Rect& rect) { return rect.width < 0 || rect.height < 0; }

/// The nearest widget at or above `widget` that answers touches.
Widget* ControlAround(Widget* widget) {
    while (widget && !(widget->blocksTouches && dynamic_cast<Control*>(widget))) widget = widget->ParentWidget();
    return widget;
}

/// A label or picture that would be seen, as opposed to a holder of other widgets.
bool IsDrawn(const Widget& widget) {
    return (dynamic_cast<const Label*>(&widget) || dynamic_cast<const Picture*>(&widget)) && widget.HasPresence();
}

}  // namespace

TouchHit Interface::HitTest(Vec2 pixel) const {
    TouchHit hit;
    if (!ScreenPixels().Contains(pixel)) return hit;
    const std::vector<Canvas*> canvases = OrderedCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !hit.widget; ++canvas) {
        if ((*canvas)->Object().IsPaused() || !FacesScreen(**canvas)) continue;
        const Vec2 point = PixelOnSurface(**canvas, pixel);
        WalkWidgets(**canvas, WalkFor::Touching, [&](Widget& widget, const WidgetContext& context) {
            if (!widget.blocksTouches || !context.blocksTouches || !context.Covers(widget.LocalRect(), point)) return;
            hit = {.widget = &widget, .interactable = context.interactable};
        });
    }
    Widget* control = hit.interactable ? ControlAround(hit.widget) : nullptr;
    if (control && dynamic_cast<Control*>(control)->IsInteractable()) hit.control = control;
    return hit;
}

bool Interface::Shows(Vec2 pixel) const {
    if (Blocks(pixel)) return true;
    bool shown = false;
    for (Canvas* canvas : OrderedCanvases()) {
        if (canvas->IsInWorld() || canvas->Object().IsPaused()) continue;
        WalkWidgets(*canvas, WalkFor::Touching, [&](Widget& widget, const WidgetContext& context) {
            if (context.blocksTouches && IsDrawn(widget) && context.Covers(widget.LocalRect(), pixel)) shown = true;
        });
        if (shown) return true;
    }
    return false;
}

std::vector<VisibleWidget> Interface::VisibleWidgets(std::string_view name) const {
    std::vector<VisibleWidget> visible;
    for (Canvas* canvas : OrderedCanvases()) {
        if (!FacesScreen(*canvas)) continue;
        WalkWidgets(*canvas, WalkFor::Touching, [&](Widget& widget, const WidgetContext& context) {
            if (!name.empty() && widget.Name() != name) return;
            Rect box = context.BoxOf(widget.LocalRect());
            if (context.style.clip) box = box.Intersection(*context.style.clip);
            if (!widget.HasPresence() || IsInsideOut(box)) return;
            const Rect rect = SurfaceOnScreen(*canvas, box).Intersection(ScreenPixels());
            if (IsInsideOut(rect) || (rect.IsEmpty() && !widget.LocalRect().IsEmpty())) return;
            const bool tappable = dynamic_cast<Control*>(&widget) && HitTest(rect.Centre()).control == &widget;
            visible.push_back({widget, widget.Name(), rect, widget.Caption(), tappable});
        });
    }
    return visible;
}

}  // namespace Engine
