/*
 * Draws a sprite as a single card, either in its object's own plane or turned to the camera, and
 * reports the world box by which it is culled and sorted.
 */
#include "engine/render/world_sprite.hpp"

#include "engine/scene/scene_object.hpp"

namespace Engine {

DrawPlacement WorldSprite::Placement() const {
    // A card that turns can point any way, so half its diagonal is allowed on each axis: 5 for a
    // size of 6 by 8.
    const Vec3 reach = facesCamera ? Vec3(glm::length(size) * 0.5f) : Vec3(size * 0.5f, 0.0f);
    return {.space = DrawSpace::World,
            .order = drawOrder,
            .fog = fog,
            .bounds = Bounds{-reach, reach}.Transformed(Object().WorldMatrix())};
}

void WorldSprite::Draw(DrawList& list, const DrawView& view) {
    const Mat4& world = Object().WorldMatrix();
    Vec3 right(world[0]);
    Vec3 up(world[1]);
    if (facesCamera) {
        // Direction comes from the camera, length from the object's scale.
        right = view.right * glm::length(right);
        up = view.up * glm::length(up);
    }
    list.AddCard({.texture = sprite.texture, .additive = additive}, Object().Position(), right * (size.x * 0.5f),
                 up * (size.y * 0.5f), color, sprite.uv);
}

}  // namespace Engine
