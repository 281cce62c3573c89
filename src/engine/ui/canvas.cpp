/*
 * Converts between canvas units, world points and pixels, and draws the widgets under a canvas. A
 * screen canvas uses a fixed mapping from units to pixels, whereas one in the world goes through
 * the main camera, so most methods branch on inWorld_.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/widget_walk.hpp"

namespace Engine {
namespace {

Mat4 UnitsToPixels() {
    // The origin is the middle of the screen: on 1080 x 1920 pixels, unit (0, 0) lands on (540,
    // 960).
    return ComposeMatrix({Service<Screen>().Size() / 2.0f, 0}, kNoRotation, Vec3(Service<Interface>().PixelsPerUnit()));
}

Canvas& AddListedCanvas(SceneObject& parent, std::string name) {
    Canvas& canvas = parent.AddChild(std::move(name)).Add<Canvas>();
    Service<Interface>().Register(canvas);
    return canvas;
}

}  // namespace

Vec3 Canvas::WorldToScreen(Vec3 point) const {
    if (!inWorld_) return {Vec2(UnitsToPixels() * Vec4(point, 1)), 0};
    const Ref<Camera> camera = Camera::Main();
    // A camera that doesn't draw the canvas's layer counts as none, which gives the negative z.
    const bool seen = camera && (camera->cullingMask & LayerBit(Object().layer)) != 0;
    return seen ? camera->WorldToScreen(point) : Vec3(0, 0, -1);
}

Vec3 Canvas::ScreenToWorld(Vec2 pixel) const {
    if (!inWorld_) return glm::inverse(UnitsToPixels()) * Vec4(pixel, 0, 1);
    const Ref<Camera> camera = Camera::Main();
    const Vec3 from = camera->ScreenToWorld({pixel, 1});
    const Vec3 along = camera->ScreenToWorld({pixel, 2}) - from;
    const Vec3 normal = Object().Forward();
    // Meets the pixel's ray with the canvas plane. If the plane is 9 away along the normal and one
    // step of the ray covers 1 of that, the point is 9 steps on.
    return from + along * (glm::dot(Object().Position() - from, normal) / glm::dot(along, normal));
}

Mat4 Canvas::ToSurface() const { return inWorld_ ? Mat4(1) : UnitsToPixels() * Object().WorldMatrix(); }

DrawPlacement Canvas::Placement() const {
    if (!inWorld_) return {.space = DrawSpace::Screen, .order = sortingOrder};
    // Children may stick out, or be scaled past the edges for a moment.
    const Vec2 margin = Size() / 2.0f;
    // Half the size is added on each side, so a canvas 200 wide has bounds 400 wide.
    const Bounds bounds{{LocalRect().Min() - margin, 0}, {LocalRect().Max() + margin, 0}};
    return {.space = DrawSpace::Local, .order = sortingOrder, .depthTest = depthTest, .bounds = bounds};
}

void Canvas::Draw(DrawList& list, const DrawView&) {
    WalkWidgets(*this, WalkFor::Drawing, [&list](Widget& widget, const WidgetContext& context) {
        // Widgets wholly outside their clip are not drawn.
        const auto& clip = context.style.clip;
        if (!clip || !clip->Intersection(context.BoxOf(widget.LocalRect())).IsEmpty()) widget.Draw(list, context);
    });
}

Canvas& AddCanvas(SceneObject& parent, std::string name, int sortingOrder) {
    Canvas& canvas = AddListedCanvas(parent, std::move(name));
    canvas.sortingOrder = sortingOrder;
    return canvas.Within(Frame::Column).Fill();
}

Canvas& AddCanvas(std::string name, int sortingOrder) {
    return AddCanvas(Service<Scene>().Root(), std::move(name), sortingOrder);
}

Canvas& AddWorldCanvas(SceneObject& parent, std::string name, Vec2 size, float worldWidth) {
    Canvas& canvas = AddListedCanvas(parent, std::move(name));
    canvas.inWorld_ = true;
    // One factor scales both axes: 500 x 300 units at a world width of 2 become 2 x 1.2.
    return canvas.Sized(size.x, size.y).Scaled(worldWidth / size.x);
}

}  // namespace Engine
