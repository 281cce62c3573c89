#pragma once

#include <vector>

#include "engine/animation/curve.hpp"
#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace Engine {

/// A number drawn evenly for each particle. One value stands for both ends.
struct ParticleRange {
    constexpr ParticleRange(float both = 0.0f) : min(both), max(both) {}
    constexpr ParticleRange(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

enum class ParticleShape { Glow, Disc, Square, Sparkle };

/// What an emitter throws out. Lengths are in its object's units, times in seconds, angles in degrees.
struct ParticleStyle {
    // When
    int burst = 0;          ///< Particles at the start of each cycle.
    float rate = 0.0f;      ///< Particles a second throughout it.
    float duration = 1.0f;  ///< Of a cycle.
    bool looping = false;
    ParticleRange lifetime = 1.0f;

    // Where from, and where to
    Vec3 area{0.0f};       ///< Size of the box in which they are born.
    float ring = 0.0f;     ///< Moves each this far out from the box, square to `direction`.
    Vec3 direction = kUp;  ///< In the object's space.
    float spread = 0.0f;   ///< The most they stray from it; 180 is every way.
    ParticleRange speed = 1.0f;
    float drag = 0.0f;            ///< Each second leaves e^-drag of the speed.
    float gravity = 0.0f;         ///< Down in the world; negative rises.
    float sway = 0.0f;            ///< How far they wander to and fro, like falling paper.
    bool followsEmitter = false;  ///< They move on with the object, instead of staying behind in the world.

    // How they look
    ParticleShape shape = ParticleShape::Glow;
    TexturePtr texture{};  ///< In place of `shape`.
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    bool additive = false;
    Color color = kWhite;          ///< Changing it leaves the particles already born as they are.
    std::vector<Color> palette{};  ///< Each takes one of these, times `color`.
    ParticleRange size = 0.2f;     ///< Width.
    float aspect = 1.0f;           ///< Height over width.
    ParticleRange angle = 0.0f;
    ParticleRange spin = 0.0f;    ///< A second.
    ParticleRange tumble = 0.0f;  ///< A second, head over heels.
    float streak = 0.0f;          ///< Above 0, each is drawn along its way, longer by what it covers in that time.
    Curve sizeOverLife = Curve::Constant(1.0f);
    Curve alphaOverLife = Curve{{0.0f, 1.0f}, {0.6f, 1.0f}, {1.0f, 0.0f}};
};

}  // namespace Engine
