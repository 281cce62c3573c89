#pragma once

#include <cstdint>
#include <optional>

#include "engine/particles/particle_style.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawable.hpp"

namespace Engine {

/// All that is kept of a particle. The rest follows from its seed and its age, and is worked out only to draw
/// it, so particles that nobody sees cost next to nothing.
struct ParticleBirth {
    double time = 0.0;  ///< On its emitter's clock.
    std::uint64_t seed = 0;
    Mat4 frame{1.0f};  ///< Where the emitter was.
    Color color;
};

/// A particle at one moment, in the world.
struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    Vec2 size{0.0f};
    float angle = 0.0f;
    Color color;

    /// None once its life is over. `frame` places the emitter in the world.
    static std::optional<Particle> At(float age, const ParticleBirth& birth, const Mat4& frame,
                                      const ParticleStyle& style);

    void Draw(DrawList& list, const DrawStyle& drawStyle, const DrawView& view, const ParticleStyle& style) const;
};

/// No part of a particle gets further than this from its emitter, in the emitter's units.
float ParticleReach(const ParticleStyle& style);

/// The texture and blending of such particles.
DrawStyle DrawStyleOf(const ParticleStyle& style);

}  // namespace Engine
