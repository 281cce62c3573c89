#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// A named place in the scene's tree, with a transform and components. Its parent owns it; others hold a `Ref`.
class SceneObject : public Owner {
public:
    SceneObject(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    std::string tag;
    /// 0 to 31, for cameras' culling masks. A new child takes its parent's.
    int layer = 0;

    // The tree

    SceneObject& AddChild(std::string childName, Vec3 localPosition = Vec3(0));
    /// None for an object at the top of the scene.
    SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// Moves under another parent, or to the top of the scene, as its last child.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones in the interface. The index is clamped.
    void SetSiblingIndex(int index);
    /// The first descendant of that name, depth first, active or not.
    SceneObject* FindDescendant(std::string_view descendantName) const;
    bool IsWithin(const SceneObject& ancestor) const;

    // Life

    /// Takes effect at once, on the whole subtree.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself, under active ancestors.
    bool IsActive() const { return active_; }
    /// Destroys the subtree at the end of the frame; until then it lives on as it is.
    void Destroy();
    void DestroyChildren();
    /// For an object at the top of the scene.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }
    /// Marks a subtree that is drawn over the game and goes on running while it covers it.
    void SetOverlay() { overlay_ = true; }
    bool IsOverlay() const { return overlay_ || (parent_ && parent_->IsOverlay()); }
    /// The game is paused, and this is no overlay.
    bool IsPaused() const;

    // Components

    /// Its `OnCreate` waits until its fields can have been wired: see `Spawn`.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        using Inherited = void (Component::*)();
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Component& base = added;
        base.hasStart_ = !requires {
            { &T::OnStart } -> std::same_as<Inherited>;
        };
        base.hasPhysicsStep_ = !requires {
            { &T::OnPhysicsStep } -> std::same_as<Inherited>;
        };
        base.hasFrame_ = !requires {
            { &T::OnFrame } -> std::same_as<Inherited>;
        };
        base.hasLateFrame_ = !requires {
            { &T::OnLateFrame } -> std::same_as<Inherited>;
        };
        Adopt(std::move(component));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetInAncestors() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInAncestors<T>();
    }
    /// The first in this subtree, active or not.
    template <class T>
    T* GetInTree() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInTree<T>();
        return found;
    }
    /// All in this subtree, active or not, depth first.
    template <class T>
    std::vector<T*> GetAllInTree() const {
        std::vector<T*> all;
        VisitComponents([&all](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    /// Calls `send` for each created component of this object, as a guarded callback. For contacts and the like.
    void Notify(const std::function<void(Component&)>& send);

    // The transform. Without "Local", it is in world space. Setters return the object, for chaining.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
    SceneObject& SetLocalScale(Vec3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// Exact unless a rotation lies under an uneven scale.
    Vec3 WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetRotation(Quat rotation);
    SceneObject& SetEuler(Vec3 degrees) { return SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    SceneObject& LookAt(Vec3 point, Vec3 up = kUp) { return SetRotation(LookRotation(point - Position(), up)); }
    /// Turns about its own axes.
    SceneObject& Rotate(Vec3 degrees) { return SetLocalRotation(glm::normalize(localRotation_ * FromEuler(degrees))); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis that is scaled to nothing reads as 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Scene;

    SceneObject(std::string name, SceneObject* parent);
    void Adopt(std::unique_ptr<Component> component);
    void VisitComponents(const std::function<void(Component&)>& visit) const;
    std::unique_ptr<SceneObject> Detach();
    void UpdateActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void Moved();

    SceneObject* parent_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable bool worldMatrixStale_ = true;
    bool activeSelf_ = true;
    bool active_ = true;
    bool keptAcrossScenes_ = false;
    bool overlay_ = false;
};

}  // namespace Engine
