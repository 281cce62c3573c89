#include "sdk/services/utility/poolable.hpp"

#include "engine/scene/scene_object.hpp"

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

}  // namespace Tavrin
