#pragma once

#include <deque>

#include "engine/animation/animated_component.hpp"
#include "engine/core/random.hpp"
#include "engine/core/signal.hpp"
#include "engine/particles/particle.hpp"

namespace Engine {

/// Throws out particles and draws them. It has a source of chance of its own, so effects never change the game.
/// Disabling or hiding it removes its particles.
///
/// `Play`, `Stop` and `Clear` also reach the emitters below its object, so that one effect may have several layers.
class ParticleEmitter : public AnimatedComponent, public Drawable {
public:
    /// The oldest particles make way beyond this.
    static constexpr std::size_t kMaxParticles = 2000;

    explicit ParticleEmitter(ParticleStyle style = {});

    ParticleStyle style;
    bool playsWhenEnabled = false;
    /// `World`, or `Screen` for an object whose world units are pixels.
    DrawSpace space = DrawSpace::World;
    int drawOrder = 0;

    /// Starts a cycle, beside any particles still alive. A loop that is already running just runs on.
    void Play();
    /// Emits no more, and lets the particles live out their lives.
    void Stop();
    /// Stops, and removes the particles.
    void Clear();
    /// Throws out that many now, outside any cycle.
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    /// Emitting, or with particles that may still be alive.
    bool IsPlaying() const { return emitting_ || !births_.empty(); }

    /// Emission is over and the last particle has gone.
    Signal<> finished;

    void OnEnable() override;
    void OnDisable() override;
    DrawPlacement Placement() const override;
    void Draw(DrawList& list, const DrawView& view) override;

private:
    void Advance(float seconds) override;
    bool CanEmit() const;
    void BeginCycle();
    void ContinueCycle(float seconds);
    void Bear(double time);
    void Reset();
    const Mat4& FrameOf(const ParticleBirth& birth) const;

    RandomSource random_;
    std::deque<ParticleBirth> births_;  ///< Oldest first.
    double clock_ = 0.0;
    float cycleTime_ = 0.0f;
    float owed_ = 0.0f;  ///< The fraction of a particle that `rate` has not yet made whole.
    bool emitting_ = false;
};

}  // namespace Engine
