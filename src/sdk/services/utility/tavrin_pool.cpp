/*
 * Keeps one table from template to `PoolManager`, through which spawning and releasing find the
 * same pool. A spawn looks its template up, makes and registers a manager if there is none, and
 * takes an item from that manager's pool, whose new items come from `MakeCopy`. `MakeCopy` writes
 * the template into the copy's `source`, and `Release` follows that back to the pool. Managers
 * placed in a scene enter the same table from `OnCreate` and leave it in `OnDestroy`.
 */
#include "sdk/services/utility/tavrin_pool.hpp"

#include <map>

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"

namespace Tavrin {
namespace {

using Engine::SceneObject;

struct PoolTable {
    std::map<ObjectTemplatePtr, Engine::Ref<PoolManager>> pools;
};

PoolManager* FindPool(const ObjectTemplatePtr& objectTemplate) {
    PoolTable* table = Engine::FindService<PoolTable>();
    if (!table) return nullptr;
    const auto found = table->pools.find(objectTemplate);
    // An entry whose reference yields null counts as no entry, so `RegisterPool` can replace it.
    return found == table->pools.end() ? nullptr : found->second.Get();
}

PoolManager& FindOrMakePool(const ObjectTemplatePtr& objectTemplate) {
    if (PoolManager* manager = FindPool(objectTemplate)) return *manager;
    return Engine::Spawn([&]() -> PoolManager& {
        PoolManager& manager = Engine::AddObject(objectTemplate->name + " Pool").Add<PoolManager>();
        manager.Template = objectTemplate;
        // Registered here too, since `OnCreate` returns early if it runs before `Template` is set.
        // If it runs later, registering again changes nothing.
        TavrinPool::RegisterPool(objectTemplate, manager);
        return manager;
    });
}

SceneObject* Place(SceneObject* object, Engine::Vec3 position, Engine::Quat rotation) {
    if (object) object->SetPosition(position).SetRotation(rotation);
    return object;
}

}  // namespace

Pool<PoolableComponent>& PoolManager::Pool() {
    if (!pool_) {
        pool_.emplace([this](const auto& pool) -> PoolableComponent& { return MakeCopy(pool.TotalCount()); }, preload,
                      capacity);
    }
    return *pool_;
}

void PoolManager::OnCreate() {
    if (!Template) return;
    Pool();
    TavrinPool::RegisterPool(Template, *this);
}

void PoolManager::OnDestroy() {
    // A second manager for the same template was not registered, and its end must not remove the
    // first one's entry.
    if (FindPool(Template) == this) TavrinPool::UnRegisterPool(Template);
}

PoolableComponent& PoolManager::MakeCopy(int number) {
    return Engine::Spawn([&]() -> PoolableComponent& {
        SceneObject& copy = Engine::AddObject(fmt::format("{}_{}", Template->name, number));
        // Runs before the lookup, so that a template can bring its own `PoolableComponent` and
        // `poolRoot`; the defaults below fill in just what it left out.
        if (Template->build) Template->build(copy);
        PoolableComponent* poolable = copy.Get<PoolableComponent>();
        if (!poolable) poolable = &copy.Add<PoolableObject>();
        if (!poolable->poolRoot) poolable->poolRoot = Object();
        poolable->source = Template;
        return *poolable;
    });
}

void TavrinPool::Init() { Engine::Service<PoolTable>().pools.clear(); }

SceneObject* TavrinPool::Spawn(const ObjectTemplatePtr& objectTemplate) {
    if (PoolableComponent* item = FindOrMakePool(objectTemplate).Pool().Spawn()) return &item->Object();
    Engine::Log::Error("Not enough capacity in pool to instantiate : {}", objectTemplate->name);
    return nullptr;
}

SceneObject* TavrinPool::Spawn(const ObjectTemplatePtr& objectTemplate, Engine::Vec3 position, Engine::Quat rotation) {
    return Place(Spawn(objectTemplate), position, rotation);
}

SceneObject* TavrinPool::Spawn(const ObjectTemplatePtr& objectTemplate, SceneObject& parent, Engine::Vec3 position,
                               Engine::Quat rotation) {
    // The parent comes first and the pose last, so that changing the parent can't shift the copy
    // from the place asked for.
    return Place(Spawn(objectTemplate, parent, true), position, rotation);
}

SceneObject* TavrinPool::Spawn(const ObjectTemplatePtr& objectTemplate, SceneObject& parent, bool worldPositionStays) {
    SceneObject* object = Spawn(objectTemplate);
    if (object) object->SetParent(&parent, worldPositionStays);
    return object;
}

void TavrinPool::Release(const Engine::Ref<SceneObject>& instance) {
    PoolableComponent* poolable = instance ? instance->Get<PoolableComponent>() : nullptr;
    if (PoolManager* manager = poolable ? FindPool(poolable->source) : nullptr) manager->Pool().Release(*poolable);
}

void TavrinPool::RegisterPool(const ObjectTemplatePtr& objectTemplate, PoolManager& manager) {
    if (objectTemplate && !FindPool(objectTemplate)) Engine::Service<PoolTable>().pools[objectTemplate] = manager;
}

void TavrinPool::UnRegisterPool(const ObjectTemplatePtr& objectTemplate) {
    Engine::Service<PoolTable>().pools.erase(objectTemplate);
}

}  // namespace Tavrin
