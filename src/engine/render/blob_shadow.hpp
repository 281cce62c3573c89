#pragma once

#include "engine/render/drawable.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// A soft dark patch under its object, which grounds it with or without cast shadows. All of them are one draw call.
class BlobShadow : public Component, public Drawable {
public:
    Vec2 size{1.0f};                 ///< Along the object's x and z, soft edge included: a car's footprint plus 1.
    Vec3 centre{0.0f, 0.02f, 0.0f};  ///< In the object's space; just clear of the ground.
    float opacity = 0.6f;
    bool round = false;  ///< An ellipse rather than a rounded rectangle.

    DrawPlacement Placement() const override;
    void Draw(DrawList& list, const DrawView& view) override;
};

}  // namespace Engine
