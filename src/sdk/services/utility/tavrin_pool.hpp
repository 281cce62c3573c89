#pragma once

#include <optional>

#include "engine/scene/scene_object.hpp"
#include "sdk/services/utility/poolable.hpp"

namespace Tavrin {

/// The pool of one template. Put one in a scene to preload or limit it; otherwise the first spawn makes one.
class PoolManager : public Engine::Component {
public:
    ObjectTemplatePtr Template;
    int preload = 0;
    int capacity = 0;  ///< 0 is no limit.

    /// Built with the settings above on first use.
    Tavrin::Pool<PoolableComponent>& Pool();

    void OnCreate() override;
    void OnDestroy() override;

private:
    PoolableComponent& MakeCopy(int number);

    std::optional<Tavrin::Pool<PoolableComponent>> pool_;
};

/// Hands out copies of templates and takes them back for reuse. Main thread only.
namespace TavrinPool {

/// Forgets every pool.
void Init();

/// None when the template's pool has a capacity and it is used up, which is logged.
Engine::SceneObject* Spawn(const ObjectTemplatePtr& objectTemplate);
Engine::SceneObject* Spawn(const ObjectTemplatePtr& objectTemplate, Engine::Vec3 position, Engine::Quat rotation);
Engine::SceneObject* Spawn(const ObjectTemplatePtr& objectTemplate, Engine::SceneObject& parent, Engine::Vec3 position,
                           Engine::Quat rotation);
Engine::SceneObject* Spawn(const ObjectTemplatePtr& objectTemplate, Engine::SceneObject& parent,
                           bool worldPositionStays = false);

/// Ignores an object that is gone, is not out of a pool, or whose pool is gone.
void Release(const Engine::Ref<Engine::SceneObject>& instance);

/// Does nothing when the template already has a pool.
void RegisterPool(const ObjectTemplatePtr& objectTemplate, PoolManager& manager);
void UnRegisterPool(const ObjectTemplatePtr& objectTemplate);

}  // namespace TavrinPool
}  // namespace Tavrin
