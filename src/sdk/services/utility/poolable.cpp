#include "sdk/services/utility/poolable.hpp"

#include "engine/particles/particle_emitter.hpp"
#include "sdk/services/utility/tavrin_pool.hpp"

namespace Tavrin {

void PoolableComponent::ReturnToPoolRoot() {
    if (parentToPool) Object().SetParent(poolRoot.Get());
}

void PoolableObject::OnSpawned() {
    if (parentToPool) Object().SetParent(nullptr);
    SetActive(true);
}

void PoolableObject::OnReleased() {
    SetActive(false);
    ReturnToPoolRoot();
}

void PoolableParticle::OnCreate() {
    Emitter().finished.Connect(*this, [this] { TavrinPool::Release(Object()); });
}

void PoolableParticle::OnSpawned() {
    SetActive(true);
    Emitter().Play();
}

void PoolableParticle::OnReleased() {
    ReturnToPoolRoot();
    SetActive(false);
}

Engine::ParticleEmitter& PoolableParticle::Emitter() const {
    return *Engine::Ref<Engine::ParticleEmitter>(Object().Get<Engine::ParticleEmitter>());
}

}  // namespace Tavrin
