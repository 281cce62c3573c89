#pragma once

#include <string>
#include <vector>

#include "art/prelude.hpp"
#include "engine/particles/particle_emitter.hpp"
#include "engine/scene/scene_object.hpp"

namespace Art {

struct Effect {
    /// Plays and stops the whole effect. Its object may be moved, turned and scaled.
    Ref<ParticleEmitter> emitter;
    std::vector<Ref<ParticleEmitter>> layers;  ///< `emitter` first. White layers are tinted through `style.color`.
};

/// Adds the effect `id` of `assets/effects/effects.json` as a child of that name. It waits for `Play`.
Effect BuildEffect(SceneObject& parent, const std::string& id, Vec3 position = Vec3(0));

std::vector<std::string> EffectIds();

}  // namespace Art
