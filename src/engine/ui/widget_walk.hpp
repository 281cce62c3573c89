#pragma once

#include <functional>

#include "engine/render/draw_list.hpp"
#include "engine/ui/widget.hpp"

namespace Engine {

/// Below this alpha a widget is neither drawn nor touched.
inline constexpr float kFadedOut = 0.004f;

/// What a widget inherits from its canvas and its ancestors. The canvas's surface is the screen, in pixels, or for a
/// canvas in the world its own space.
struct WidgetContext {
    Mat4 transform{1};  ///< From the widget's own space to the surface.
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
    DrawStyle style{};  ///< The clip, the mask and the mode in force.

    /// The box on the surface round a rectangle of the widget's own space.
    Rect BoxOf(const Rect& local) const;
    /// Whether a point of the surface lies in that rectangle and is not clipped away.
    bool Covers(const Rect& local, Vec2 point) const;
    /// False when the widget is scaled to nothing.
    bool HasArea() const;
    void Apply(const WidgetGroup& group);
};

enum class WalkFor { Drawing, Touching };
using WidgetVisitor = std::function<void(Widget&, const WidgetContext&)>;

/// Visits the canvas and its active, enabled widgets from back to front, skipping faded groups and inner canvases.
void WalkWidgets(Canvas& canvas, WalkFor purpose, const WidgetVisitor& visit);

}  // namespace Engine
