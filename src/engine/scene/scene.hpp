#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/runtime.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/timers.hpp"

namespace Engine {

/// The service that owns every scene object and takes their components through their lives.
class Scene : public Owner {
public:
    Scene();
    ~Scene();

    /// The hidden parent of the objects at the top of the scene. Never move it.
    SceneObject& Root() { return *root_; }
    int ObjectCount() const;

    /// Runs `build`, then creates the components that it added; inside another build, that waits for the outermost.
    void Build(const std::function<void()>& build);

    Timers timers;

private:
    friend class Component;
    friend class Runtime;
    friend class SceneLoader;
    friend class SceneObject;
    using ComponentList = std::vector<Ref<Component>>;

    /// The components that have one of the per-frame callbacks, in the order of calling.
    struct Callers {
        ComponentList components;
        bool sorted = true;

        void Add(Component& component);
        void Call(void (Component::*callback)());
    };

    static void Sort(ComponentList& components);

    void QueueCreation(Component& component);
    void CreateNewComponents(std::size_t first = 0);
    void QueueStart(Component& component);
    void StartNewComponents();
    void Broadcast(const std::function<void(Component&)>& send);
    void NotifyPause(bool paused);
    void NotifyQuit();
    void DestroyLater(SceneObject& object) { doomedObjects_.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
    void DestroyDoomed();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void DestroyAllButKept();
    void DestroyEverything();

    std::unique_ptr<SceneObject> root_;
    ComponentList added_;
    ComponentList toStart_;
    Callers physicsCallers_;
    Callers frameCallers_;
    Callers lateCallers_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    ComponentList doomedComponents_;
    std::uint64_t lastSerial_ = 0;
    int buildDepth_ = 0;
};

/// A new object at the top of the scene.
inline SceneObject& AddObject(std::string name) { return Service<Scene>().Root().AddChild(std::move(name)); }

/// Runs a builder, then sends `OnCreate` and `OnEnable` to what it made, and returns what it returned. Components
/// added outside a `Spawn` get theirs at the next stage of the frame.
template <class Builder, class Result = std::invoke_result_t<Builder&>>
Result Spawn(Builder&& build) {
    if constexpr (std::is_void_v<Result>) {
        Service<Scene>().Build([&] { build(); });
    } else {
        using Held = std::conditional_t<std::is_reference_v<Result>,
                                        std::reference_wrapper<std::remove_reference_t<Result>>, Result>;
        std::optional<Held> result;
        Service<Scene>().Build([&] { result.emplace(build()); });
        return std::move(*result);
    }
}

/// The first `T` in the scene, active or not. It walks the whole tree: not for every frame.
template <class T>
T* FindInScene() {
    return Service<Scene>().Root().GetInTree<T>();
}

}  // namespace Engine
