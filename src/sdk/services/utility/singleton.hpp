#pragma once

#include "engine/scene/scene.hpp"
#include "sdk/services/foundation/type_name.hpp"

namespace Tavrin {

/// The base of a component `T` that the scene holds one of.
template <class T>
class Singleton : public Engine::Component {
public:
    /// The one in the scene, active or not. When there is none, one is made on an object named after `T`.
    static T& Instance() {
        if (!instance_) instance_ = Engine::FindInScene<T>();
        if (!instance_) Engine::Spawn([] { instance_ = Engine::AddObject(FullTypeName<T>()).template Add<T>(); });
        return *instance_;
    }

private:
    static inline Engine::Ref<T> instance_;
};

}  // namespace Tavrin
