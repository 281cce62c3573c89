/*
 * Keeps only a clock and a queue of births, and never moves a particle: `Advance` runs the clock,
 * adds the births that the cycle owes and drops those past the longest lifetime, while `Draw`
 * works each particle out from its birth and age. Cycles and direct calls of `Emit` both add to
 * the queue through `Bear`. `Play`, `Stop` and `Clear` walk the object's tree and act on each
 * emitter there, but `Emit` concerns this one alone.
 */
#include "engine/particles/particle_emitter.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/runtime.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {
namespace {

/// The service that gives each emitter a seed, so that no two look alike.
struct EmitterSeeds {
    RandomSource source;
};

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle style)
    : style(std::move(style)), random_(Service<EmitterSeeds>().source.NextBits()) {}

void ParticleEmitter::Play() {
    for (ParticleEmitter* layer : Object().GetAllInTree<ParticleEmitter>()) {
        if (!layer->emitting_ || !layer->style.looping) layer->BeginCycle();
    }
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* layer : Object().GetAllInTree<ParticleEmitter>()) layer->emitting_ = false;
}

void ParticleEmitter::Clear() {
    for (ParticleEmitter* layer : Object().GetAllInTree<ParticleEmitter>()) layer->Reset();
}

void ParticleEmitter::Emit(int count) {
    if (!CanEmit()) return;
    for (int i = 0; i < count; ++i) Bear(clock_);
    SetAnimating(true);
}

void ParticleEmitter::OnEnable() {
    if (playsWhenEnabled && !emitting_) BeginCycle();
}

void ParticleEmitter::OnDisable() { Reset(); }

bool ParticleEmitter::CanEmit() const { return IsEnabled() && Object().IsActive(); }

void ParticleEmitter::BeginCycle() {
    emitting_ = CanEmit();
    cycleTime_ = 0.0f;
    // Called even for a burst of 0, because `Emit` is also what switches animating on.
    Emit(style.burst);
}

void ParticleEmitter::ContinueCycle(float seconds) {
    const float emitted = style.looping ? seconds : std::clamp(style.duration - cycleTime_, 0.0f, seconds);
    // Births are spread over the frame, or a slow frame would show them in clumps.
    for (owed_ += std::max(0.0f, style.rate) * emitted; owed_ >= 1.0f; owed_ -= 1.0f) {
        // The clock already stands at the end of the frame, so births are dated back from there.
        // At a rate of 10 over 0.25 seconds of a loop, 2.5 are owed: one is born 0.15 seconds ago,
        // one 0.05 ago, and 0.5 is carried over. Since less than 1 is ever left owed, a rate of 0
        // doesn't get here to divide.
        Bear(clock_ - (seconds - emitted) - (owed_ - 1.0f) / style.rate);
    }
    cycleTime_ += seconds;
    if (cycleTime_ < style.duration) return;
    emitting_ = style.looping;
    cycleTime_ = 0.0f;
    if (emitting_ && style.burst > 0) Emit(style.burst);
}

void ParticleEmitter::Bear(double time) {
    if (births_.size() == kMaxParticles) births_.pop_front();
    births_.push_back({time, random_.NextBits(), Object().WorldMatrix(), style.color});
}

// Ends everything at once and without `finished`, which only `Advance` sends.
void ParticleEmitter::Reset() {
    emitting_ = false;
    births_.clear();
    SetAnimating(false);
}

void ParticleEmitter::Advance(float seconds) {
    clock_ += seconds;
    if (emitting_) ContinueCycle(seconds);
    while (!births_.empty() && clock_ - births_.front().time >= style.lifetime.max) births_.pop_front();
    if (IsPlaying()) return;
    // Comes before the signal, so that a listener that calls `Play` doesn't have its animating
    // switched off again.
    SetAnimating(false);
    finished.Emit();
}

const Mat4& ParticleEmitter::FrameOf(const ParticleBirth& birth) const {
    return style.followsEmitter ? Object().WorldMatrix() : birth.frame;
}

DrawPlacement ParticleEmitter::Placement() const {
    const float reach = births_.empty() ? 0.0f : ParticleReach(style);
    Bounds bounds;
    bounds.Include(Object().Position());
    for (const ParticleBirth& birth : births_) {
        bounds.Include(Bounds{Vec3(-reach), Vec3(reach)}.Transformed(FrameOf(birth)));
        // All share the object's frame then, so one box covers them.
        if (style.followsEmitter) break;
    }
    return {.space = space, .order = drawOrder, .bounds = bounds};
}

void ParticleEmitter::Draw(DrawList& list, const DrawView& view) {
    if (births_.empty()) return;
    const DrawStyle drawStyle = DrawStyleOf(style);
    const DrawView facing = space == DrawSpace::Screen ? DrawView{.eye = -kForward * 1e6f} : view;
    for (const ParticleBirth& birth : births_) {
        // Subtracted as doubles, so that ages stay exact however long the clock has run.
        const auto age = static_cast<float>(clock_ - birth.time);
        // Births wait in the queue for the longest lifetime, so one that drew a shorter life gives
        // none here.
        if (const auto particle = Particle::At(age, birth, FrameOf(birth), style)) {
            particle->Draw(list, drawStyle, facing, style);
        }
    }
}

}  // namespace Engine
