#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.hpp"
#include "sdk/services/utility/pool.hpp"

namespace Engine {
class ParticleEmitter;
}

namespace Tavrin {

/// How to make copies of one kind of object. A pool belongs to one instance of this, whatever its name.
struct ObjectTemplate {
    std::string name;
    /// Fills a new, empty object.
    std::function<void(Engine::SceneObject&)> build;
};

using ObjectTemplatePtr = std::shared_ptr<const ObjectTemplate>;

/// What a pooled object does when it is taken out and put back.
class PoolableComponent : public Engine::Component, public IPoolable {
public:
    /// Keeps the object under `poolRoot` while it is released.
    bool parentToPool = false;
    Engine::Ref<Engine::SceneObject> poolRoot;
    /// Set by the pool that made the object.
    ObjectTemplatePtr source;

    void OnSpawned() override {}
    void OnReleased() override {}

protected:
    void ReturnToPoolRoot();
};

/// Shown while it is out, hidden while it is released.
class PoolableObject : public PoolableComponent {
public:
    void OnSpawned() override;
    void OnReleased() override;
};

/// Plays the emitter on its object when it is taken out, and puts itself back when the last particle has gone.
class PoolableParticle : public PoolableComponent {
public:
    void OnCreate() override;
    void OnSpawned() override;
    void OnReleased() override;

private:
    Engine::ParticleEmitter& Emitter() const;
};

}  // namespace Tavrin
