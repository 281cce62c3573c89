#pragma once

#include <optional>

#include "engine/render/bounds.hpp"
#include "engine/render/draw_list.hpp"

namespace Engine {

/// What the positions of a draw list mean.
enum class DrawSpace {
    Screen,  ///< Pixels from the bottom left, drawn over every camera's picture.
    Local,   ///< Units of the component's own object.
    World,
};

struct DrawPlacement {
    DrawSpace space = DrawSpace::Local;
    /// Higher is drawn later. In the world, see-through things of one order go from far to near.
    int order = 0;
    bool depthTest = true;  ///< False shows it through whatever stands in front.
    bool fog = true;
    /// In the list's space; lets the renderer skip what a camera cannot see. None is never skipped.
    std::optional<Bounds> bounds{};
};

/// The camera that a list is wanted for, in world space.
struct DrawView {
    Vec3 eye{0.0f};
    Vec3 right{1.0f, 0.0f, 0.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
    Vec2 screenSize{0.0f};  ///< Pixels.
};

/// A second base for components that draw triangles of their own: canvases, text, sprites, particles. While the
/// component is enabled and its object active, the renderer asks it once for each camera that sees its layer (once a
/// frame for the screen). Without a renderer it is never asked, so drawing must change nothing that the game can see.
class Drawable {
public:
    /// How much of it is drawn, from 0 to 1: the alpha of all that it draws is multiplied by this, and at 0 it is not
    /// drawn at all. For what fades it from outside, such as `ClearSight`, and leaves its own colours alone.
    float shown = 1.0f;

    virtual DrawPlacement Placement() const = 0;
    /// Adds to `list`, which may already hold other triangles.
    virtual void Draw(DrawList& list, const DrawView& view) = 0;
    /// `Draw` as the renderer calls it: faded by `shown`.
    void DrawShown(DrawList& list, const DrawView& view) {
        const std::size_t first = list.Vertices().size();
        Draw(list, view);
        if (shown < 1.0f) list.Fade(first, shown);
    }

protected:
    ~Drawable() = default;
};

}  // namespace Engine
