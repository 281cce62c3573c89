/*
 * Takes components from being added to being freed, and frees the objects that hold them. An added
 * component gets a serial number and waits in added_ until CreateNewComponents wires and refreshes
 * it; one with a start or per-frame callback then passes through toStart_ and into the caller
 * lists. The stage handlers connected in the constructor start what is queued before they do their
 * own work. Destruction is asked for at one time and carried out at another: the doomed lists hold
 * references until DestroyDoomed empties them.
 */
#include "engine/scene/scene.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"

namespace Engine {
namespace {

int CountDescendants(const SceneObject& object) {
    int count = object.ChildCount();
    for (const auto& child : object.Children()) count += CountDescendants(*child);
    return count;
}

}  // namespace

Scene::Scene() : root_(new SceneObject("", nullptr)) {
    // Starting comes first in each handler made here, so a component queued during one of these
    // stages is started before the next one makes its calls.
    const auto at = [this](Stage stage, std::function<void()> work) {
        Runtime::Current().On(stage).Connect(*this, [this, work = std::move(work)] {
            StartNewComponents();
            work();
        });
    };
    at(Stage::Start, [] {});
    at(Stage::PhysicsStep, [this] { physicsCallers_.Call(&Component::OnPhysicsStep); });
    at(Stage::Frame, [this] { frameCallers_.Call(&Component::OnFrame); });
    at(Stage::Routines, [this] {
        // Invocations go first, so a routine that one of them starts is already in the list when
        // StepRoutines counts it.
        timers.RunInvocations();
        timers.StepRoutines(false);
    });
    at(Stage::LateFrame, [this] { lateCallers_.Call(&Component::OnLateFrame); });
    at(Stage::EndOfFrame, [this] { timers.StepRoutines(true); });
    // Connected without the wrapper, so destruction doesn't begin by starting components.
    Runtime::Current().On(Stage::Destruction).Connect(*this, &Scene::DestroyDoomed);
}

Scene::~Scene() = default;

// The hidden root isn't counted: two top objects, one of them with a child, give 3.
int Scene::ObjectCount() const { return CountDescendants(*root_); }

void Scene::Build(const std::function<void()>& build) {
    // Marks where this build's components begin. With 2 already queued, the build's own start at
    // index 2 and the earlier two are left alone.
    const std::size_t first = added_.size();
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        // The depth must be restored on failure too, or no later build would count as the
        // outermost and create anything.
        --buildDepth_;
        throw;
    }
    if (--buildDepth_ == 0) CreateNewComponents(first);
}

// Empty references go first, because the key reads through each one. Serials are unique, so equal
// orders fall back to the order of adding: (0, 7) comes before (1, 2), and (1, 2) before (1, 5).
void Scene::Sort(ComponentList& components) {
    std::erase(components, Ref<Component>());
    std::ranges::sort(components, {}, [](const Ref<Component>& c) { return std::pair(c->order, c->serial_); });
}

void Scene::QueueCreation(Component& component) {
    component.serial_ = ++lastSerial_;
    added_.emplace_back(component);
}

void Scene::CreateNewComponents(std::size_t first) {
    while (added_.size() > first) {
        ComponentList batch(added_.begin() + first, added_.end());
        // The batch leaves the queue before anything is refreshed, so whatever is added meanwhile
        // lands at `first` or beyond and is taken by the next turn of the loop.
        added_.resize(first);
        Sort(batch);
        // The whole batch is wired before any of it is refreshed, so that one component's callback
        // doesn't meet another still in the Added state. A component that has already left that
        // state is not put back.
        for (const auto& component : batch) {
            if (component->life_ == Component::Life::Added) component->life_ = Component::Life::Wired;
        }
        for (const auto& component : batch) component->Refresh();
    }
}

void Scene::QueueStart(Component& component) {
    if (component.hasStart_ || component.hasPhysicsStep_ || component.hasFrame_ || component.hasLateFrame_) {
        toStart_.emplace_back(component);
    }
}

void Scene::StartNewComponents() {
    ComponentList postponed;
    while (!toStart_.empty()) {
        ComponentList batch = std::exchange(toStart_, {});
        Sort(batch);
        for (const auto& component : batch) {
            // A second entry for the same component is skipped here, and one that isn't running is
            // dropped from the queue rather than postponed.
            if (component->started_ || !component->running_) continue;
            if (component->Object().IsPaused()) {
                // Kept in a separate list until the loop is over; put straight back into toStart_,
                // a paused component would keep the loop from ending.
                postponed.push_back(component);
                continue;
            }
            component->started_ = true;
            if (component->hasPhysicsStep_) physicsCallers_.Add(*component);
            if (component->hasFrame_) frameCallers_.Add(*component);
            if (component->hasLateFrame_) lateCallers_.Add(*component);
            Log::Guard([&] { component->OnStart(); });
        }
        // Creates what the OnStart calls added. If that fills toStart_ again, the loop starts
        // those components in this same pass.
        CreateNewComponents();
    }
    toStart_ = std::move(postponed);
}

// Leaves sorting to the next Call, so ten additions cost one sort. Call walks this list directly,
// so nothing may be added from inside one of its callbacks.
void Scene::Callers::Add(Component& component) {
    components.emplace_back(component);
    sorted = false;
}

void Scene::Callers::Call(void (Component::*callback)()) {
    // Sorting also clears out empty references. Between additions they stay in the list and are
    // passed over below, and a changed `order` has no effect yet.
    if (!std::exchange(sorted, true)) Sort(components);
    for (const Ref<Component>& entry : components) {
        Component* component = entry.Get();
        // Tested just before each call, since an earlier callback in the same pass may have
        // stopped this component.
        if (!component || !component->running_ || component->Object().IsPaused()) continue;
        Log::Guard([&] { (component->*callback)(); });
    }
}

// Gathers the listeners before calling any, so callbacks can change the tree without disturbing
// the walk. They are called by order and serial, not by place in the tree.
void Scene::Broadcast(const std::function<void(Component&)>& send) {
    ComponentList listeners;
    root_->VisitComponents([&](Component& component) {
        if (component.life_ == Component::Life::Created && component.Object().IsActive()) {
            listeners.emplace_back(component);
        }
    });
    Sort(listeners);
    for (const auto& component : listeners) Log::Guard([&] { send(*component); });
}

void Scene::NotifyPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyQuit() { Broadcast(&Component::OnQuit); }

void Scene::DestroyDoomed() {
    // Last words may doom more, so this repeats until both lists stay empty. A reference can be
    // empty by its turn, as when a doomed child went with its doomed parent.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const auto& component : std::exchange(doomedComponents_, {})) {
            if (component) DestroyNow(*component);
        }
        for (const auto& object : std::exchange(doomedObjects_, {})) {
            if (object) DestroyNow(*object);
        }
    }
    timers.Sweep();
}

void Scene::DestroyNow(SceneObject& object) {
    // Every component has its last word, and every routine is unwound, while the whole subtree still stands.
    for (Component* component : object.GetAllInTree<Component>()) component->End();
    timers.Sweep();
    // Dropping the returned pointer frees the subtree. The root has no parent to detach from and
    // must not come here.
    object.Detach();
}

void Scene::DestroyNow(Component& component) {
    component.End();
    timers.Sweep();
    auto& siblings = component.Object().components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Holds the component until the function returns, so its destructor runs after the list has
    // closed the gap.
    const std::unique_ptr<Component> last = std::move(*place);
    siblings.erase(place);
}

// Only objects at the top are asked whether they are kept; the flag has no effect deeper down.
// Destroy merely queues, so the list of children holds still during the loop.
void Scene::DestroyAllButKept() {
    for (const auto& object : root_->Children()) {
        if (!object->keptAcrossScenes_) object->Destroy();
    }
    DestroyDoomed();
}

// Kept objects go too. DestroyNow calls End again on each component, so End has to bear being
// called twice.
void Scene::DestroyEverything() {
    // All end before any is freed, so that no last word reaches for a manager that is already gone.
    for (Component* component : root_->GetAllInTree<Component>()) component->End();
    root_->DestroyChildren();
    DestroyDoomed();
}

}  // namespace Engine
