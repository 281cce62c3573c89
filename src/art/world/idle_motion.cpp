/*
 * Moves scenery every frame without outside input: objects spin and bob about their starting
 * position, and textures scroll.
 */
#include "art/world/idle_motion.hpp"

#include "engine/core/time.hpp"
#include "engine/render/mesh_view.hpp"

namespace Art {

void IdleMotion::OnStart() { rest_ = Object().LocalPosition(); }

void IdleMotion::OnFrame() {
    age_ = Wrap(age_ + Time::Delta(), bobSeconds);
    Object().Rotate(spin * Time::Delta());
    if (bobHeight != 0) Object().SetLocalPosition(rest_ + kUp * (bobHeight * std::sin(2 * kPi * age_ / bobSeconds)));
}

void TextureDrift::OnFrame() {
    Vec2& offset = Object().Get<MeshView>()->OwnMaterial().textureOffset;
    // Keeping only the fraction stops the offset from growing until small steps lose precision.
    offset = glm::fract(offset + speed * Time::Delta());
}

}  // namespace Art
