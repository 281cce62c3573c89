/*
 * Holds what one-instance components share whatever their type: a single quitting flag for all of
 * them, the step that lets their object outlive its scene, and the error that names a duplicate.
 */
#include "sdk/ads/lifecycle/one_scene_object.hpp"

#include "engine/scene/scene_loader.hpp"

namespace Tavrin::Sdk::MediationMax {
namespace {

struct QuitState {
    bool isQuitting = false;
};

std::string PathOf(const SceneObject* object) {
    // Recurses up to the null parent above the root, which yields the scene's name, as in
    // "Main/Ads/Banner".
    return object != nullptr ? PathOf(object->Parent()) + "/" + object->name : Service<SceneLoader>().ActiveName();
}

}  // namespace

SingletonAlreadyExistsException::SingletonAlreadyExistsException(const Component& duplicate)
    : std::logic_error(fmt::format("Singleton of type {} already exists. Destroying \"{}\"",
                                   FullTypeName(typeid(duplicate)), PathOf(&duplicate.Object()))) {}

bool OneSceneObjectBase::IsAppQuitting() { return Service<QuitState>().isQuitting; }

void OneSceneObjectBase::MarkAppAsQuitting() { Service<QuitState>().isQuitting = true; }

void OneSceneObjectBase::KeepAcrossScenes() {
    const SceneObject* parent = Object().Parent();
    // An object below another one-instance component stays attached and shares that one's
    // survival; under any other parent it is detached first.
    if (parent != nullptr && parent->GetInAncestors<OneSceneObjectBase>() == nullptr) Object().SetParent(nullptr);
    Object().KeepAcrossScenes();
}

}  // namespace Tavrin::Sdk::MediationMax
