/*
 * Computes a particle's whole state from its birth, age, frame and style, keeping nothing from one
 * frame to the next. The random choices are drawn again from the seed on each call, so their order
 * is part of the result. Movement follows closed formulas with drag instead of small steps, and
 * the same formulas give a bound on how far particles reach. Drawing makes a card that faces the
 * view or is stretched along the velocity.
 */
#include "engine/particles/particle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"

namespace Engine {
namespace {

constexpr int kTextureSize = 64;
constexpr float kSwaysPerSecond = 0.7f;
constexpr float kLeastDrag = 1e-2f;
/// Room for `sizeOverLife` when judging how far particles reach.
constexpr float kGrowthAllowance = 4.0f;

float Pick(RandomSource& random, ParticleRange range) { return Lerp(range.min, range.max, random.Value()); }
float Largest(ParticleRange range) { return std::max(std::abs(range.min), std::abs(range.max)); }

/// What a unit of launch speed and a unit of gravity have come to after some time.
struct Flight {
    Flight(float age, float drag) {
        // With drag near zero the other formulas would divide by almost nothing, so the plain laws
        // of motion take over.
        const bool free = drag < kLeastDrag;
        speedLeft = free ? 1.0f : std::exp(-drag * age);
        // The speed left, summed over time; `fallen` is the same sum taken over this. With a drag
        // of 2 after 1 second, about 0.135 of the speed is left, 0.432 is coasted and 0.284
        // fallen.
        coasted = free ? age : (1.0f - speedLeft) / drag;
        fallen = free ? age * age / 2.0f : (age - coasted) / drag;
    }

    float speedLeft;
    float coasted;  ///< Also the speed of falling.
    float fallen;
};

TexturePtr MakeTexture(float (*opacity)(Vec2 fromCentre)) {
    return Texture::FromImage(Image::Generate(kTextureSize, kTextureSize, [opacity](Vec2 uv) {
        return kWhite.WithAlpha(Clamp01(opacity(uv * 2.0f - 1.0f)));
    }));
}

TexturePtr TextureOf(ParticleShape shape) {
    static const TexturePtr glow =
        MakeTexture([](Vec2 p) { return 1.0f - glm::smoothstep(0.1f, 1.0f, glm::length(p)); });
    // Half the texture size turns the distance to the rim into pixels, so the edge fades over
    // about one: 0.94 from the centre gives 0.03 * 32 = 0.96.
    static const TexturePtr disc = MakeTexture([](Vec2 p) { return (0.97f - glm::length(p)) * kTextureSize / 2.0f; });
    static const TexturePtr sparkle = MakeTexture(
        [](Vec2 p) { return (0.98f - std::pow(std::abs(p.x), 0.6f) - std::pow(std::abs(p.y), 0.6f)) * 12.0f; });
    if (shape == ParticleShape::Square) return nullptr;
    return shape == ParticleShape::Glow ? glow : shape == ParticleShape::Disc ? disc : sparkle;
}

}  // namespace

std::optional<Particle> Particle::At(float age, const ParticleBirth& birth, const Mat4& frame,
                                     const ParticleStyle& style) {
    // A draw added between the others shifts all later ones and changes how existing seeds look.
    RandomSource random(birth.seed);
    const float lifetime = Pick(random, style.lifetime);
    // An age equal to the lifetime is already over, so a lifetime of 0 never gets as far as the
    // division.
    if (age >= lifetime) return std::nullopt;
    const float life = age / lifetime;

    // Even over the cap of the sphere that the spread allows.
    const Quat around = LookRotation(style.direction) * AroundAxis(kForward, random.Range(0.0f, 360.0f));
    // `along` is the cosine of the angle to the axis, and a sphere's area grows evenly with it. At
    // a spread of 90 degrees, half the particles fall within 60.
    const float along = Lerp(1.0f, std::cos(Radians(style.spread)), random.Value());
    // Rounding can push the difference slightly below zero, where the root would give NaN.
    const Vec3 heading = around * Vec3(std::sqrt(std::max(0.0f, 1.0f - along * along)), 0.0f, along);
    const Vec3 launch = heading * Pick(random, style.speed);
    // The braces fix the order of the three draws from left to right; function arguments would
    // leave it to the compiler.
    const Vec3 start =
        style.area * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) + around * kRight * style.ring;
    const float swing = std::sin(2.0f * kPi * kSwaysPerSecond * random.Range(0.6f, 1.4f) * age);

    const Flight flight(age, style.drag);
    // The first axis stands for all three, so the frame is taken to be scaled evenly.
    const float scale = glm::length(Vec3(frame[0]));
    // Gravity is added after the frame's transform, so it pulls down in the world however the
    // effect is turned.
    const Vec3 pull = -kUp * style.gravity * scale;
    const Vec3 local = start + launch * flight.coasted + around * kUp * style.sway * swing;

    Particle particle;
    particle.position = Vec3(frame * Vec4(local, 1.0f)) + pull * flight.fallen;
    particle.velocity = Mat3(frame) * launch * flight.speedLeft + pull * flight.coasted;
    particle.size = Vec2(1.0f, style.aspect) * Pick(random, style.size) * style.sizeOverLife.Evaluate(life) * scale;
    particle.size.y *= std::cos(Radians(Pick(random, style.tumble) * age));
    particle.angle = Pick(random, style.angle);
    particle.angle += Pick(random, style.spin) * age;
    particle.color = birth.color;
    if (!style.palette.empty()) {
        // As the last draw, it can be left out for an empty palette without disturbing the others.
        particle.color = particle.color * style.palette[random.Range(0, static_cast<int>(style.palette.size()))];
    }
    particle.color.a *= Clamp01(style.alphaOverLife.Evaluate(life));
    return particle;
}

void Particle::Draw(DrawList& list, const DrawStyle& drawStyle, const DrawView& view,
                    const ParticleStyle& style) const {
    const Vec3 along = Normalized(velocity);
    const Vec3 across = style.streak > 0.0f ? Normalized(glm::cross(along, position - view.eye)) : Vec3(0.0f);
    // Without a streak `across` is zero, and the card that faces the view is drawn instead.
    if (across != Vec3(0.0f)) {
        // The streak is a time: at a speed of 10, a streak of 0.05 adds 0.5 to the card's length.
        const Vec3 length = along * size.y + velocity * style.streak;
        return list.AddCard(drawStyle, position, across * size.x / 2.0f, length / 2.0f, color, style.uv);
    }
    const float cosine = std::cos(Radians(angle));
    const float sine = std::sin(Radians(angle));
    list.AddCard(drawStyle, position, (view.right * cosine + view.up * sine) * size.x / 2.0f,
                 (view.up * cosine - view.right * sine) * size.y / 2.0f, color, style.uv);
}

float ParticleReach(const ParticleStyle& style) {
    // Adds up the largest value of each part as if all pointed the same way. Without drag, a
    // lifetime of 2 and a speed of 3 count 6 for the launch, and a gravity of 1 adds 2. The
    // frame's scale isn't included.
    const Flight flight(Largest(style.lifetime), style.drag);
    return glm::length(style.area) / 2.0f + style.ring + style.sway +
           Largest(style.speed) * (flight.coasted + style.streak) + std::abs(style.gravity) * flight.fallen +
           Largest(style.size) * std::max(1.0f, style.aspect) * kGrowthAllowance / 2.0f;
}

DrawStyle DrawStyleOf(const ParticleStyle& style) {
    return {.texture = style.texture ? style.texture : TextureOf(style.shape), .additive = style.additive};
}

}  // namespace Engine
