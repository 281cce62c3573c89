#pragma once

#include <stdexcept>

#include "engine/scene/scene.hpp"
#include "sdk/prelude.hpp"
#include "sdk/services/foundation/type_name.hpp"

namespace Tavrin::Sdk::MediationMax {

class SingletonAlreadyExistsException : public std::logic_error {
public:
    explicit SingletonAlreadyExistsException(const Component& duplicate);
};

class OneSceneObjectBase : public Component {
public:
    static bool IsAppQuitting();
    static void MarkAppAsQuitting();

protected:
    void KeepAcrossScenes();
};

/// A component of which there is one, made on first use and kept across scenes. A second one destroys its object.
template <class T>
class OneSceneObject : public OneSceneObjectBase {
public:
    /// Null once the application is quitting.
    static T* Instance() {
        if (IsAppQuitting()) return nullptr;
        if (!instance_) Spawn([] { instance_ = AddObject(ShortTypeName(typeid(T))).Add<T>(); });
        return static_cast<T*>(instance_.Get());
    }

    void OnCreate() override {
        if (instance_ && instance_.Get() != this) {
            Object().Destroy();
            throw SingletonAlreadyExistsException(*this);
        }
        instance_ = this;
        KeepAcrossScenes();
    }

private:
    static inline Ref<OneSceneObject> instance_;
};

}  // namespace Tavrin::Sdk::MediationMax
