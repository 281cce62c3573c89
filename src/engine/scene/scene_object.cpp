/*
 * Keeps the tree of objects, with each parent owning its children, and the activity that flows
 * down it. Detach is the one way out of a parent's list, used for moving, reordering and freeing
 * alike. Changes of activity are first marked over the whole subtree and then reported to the
 * components. Destruction is only requested here and is left to the scene.
 */
#include "engine/scene/scene_object.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"

namespace Engine {

// A child copies its parent's activity, so one added under an inactive parent starts inactive
// though its own flag is true. The parentless root starts active.
SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name(std::move(name)), layer(parent ? parent->layer : 0), parent_(parent), active_(!parent || parent->active_) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
    // The constructor is private, so std::make_unique can't reach it. Children are held by
    // pointer, so the returned reference outlasts growth of the list.
    children_.emplace_back(new SceneObject(std::move(childName), this));
    return children_.back()->SetLocalPosition(localPosition);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    SceneObject& newParent = parent ? *parent : Service<Scene>().Root();
    // Checked before anything changes, so a refused move leaves the tree as it was. An object
    // counts as within itself and is refused too.
    if (newParent.IsWithin(*this)) throw std::logic_error("\"" + name + "\" can't be put inside itself");
    // The world pose is worked out through parent_, so it has to be read before the parent
    // changes.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    newParent.children_.push_back(Detach());
    parent_ = &newParent;
    // The cached matrix still reflects the old parent, even when the local pose is to stay the
    // same.
    Moved();
    if (keepWorldPose) {
        SetPosition(position).SetRotation(rotation);
        const Vec3 inherited = newParent.WorldScale();
        // A world scale of 2 under an inherited 4 becomes a local 0.5. If any inherited axis is 0
        // there is nothing to divide by, and the local scale stays.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    for (const auto& component : components_) component->OnParentChanged(keepWorldPose);
    UpdateActivity();
}

// Leaves parent_ pointing at the old parent, which SetSiblingIndex relies on to put the object
// back. The caller owns the result, and dropping it frees the subtree.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = parent_->children_;
    // The object is already out of the list when the index is clamped: among 4 siblings, an index
    // of 9 becomes 3, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

// A match deep under the first child wins over a second child of the same name.
SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children_) {
        if (child->name == descendantName) return child.get();
        if (SceneObject* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Under an inactive parent, this records the flag but changes no effective activity, so no
// component is refreshed.
void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    UpdateActivity();
}

void SceneObject::UpdateActivity() {
    // The whole subtree changes before any callback runs, since those may rearrange it.
    std::vector<Component*> affected;
    MarkActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // Activity below depends on this object only through active_, so an unchanged value ends the
    // descent.
    if (active == active_) return;
    // Must be set before the children are visited, since they read it through parent_.
    active_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->MarkActivity(affected);
}

void SceneObject::Destroy() { Service<Scene>().DestroyLater(*this); }

void SceneObject::DestroyChildren() {
    // Destroy only queues, so children_ doesn't change under the loop and ChildCount stays as it
    // was for now.
    for (const auto& child : children_) child->Destroy();
}

bool SceneObject::IsPaused() const { return Runtime::Current().IsPaused() && !IsOverlay(); }

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    component->object_ = this;
    Service<Scene>().QueueCreation(*component);
    components_.push_back(std::move(component));
}

void SceneObject::VisitComponents(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const auto& child : children_) child->VisitComponents(visit);
}

void SceneObject::Notify(const std::function<void(Component&)>& send) {
    // The count is taken once, so components added by a callback aren't called this time. Indexing
    // lets the list grow meanwhile.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        if (component.life_ == Component::Life::Created) Log::Guard([&] { send(component); });
    }
}

}  // namespace Engine
