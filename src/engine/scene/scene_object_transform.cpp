/*
 * Stores each pose relative to the parent and derives the world matrix on demand. Local setters
 * end in Moved, which marks the subtree's cached matrices stale; world setters convert into the
 * parent's space and go through the local ones.
 */
#include "engine/scene/scene_object.hpp"

namespace Engine {

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    Moved();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    localRotation_ = rotation;
    Moved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Moved();
    return *this;
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
    return SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    return SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::WorldMatrix() const {
    if (worldMatrixStale_) {
        const Mat4 local = ComposeMatrix(localPosition_, localRotation_, localScale_);
        // Asking the parent first refreshes every ancestor, so a fresh matrix never sits under a
        // stale one. The early return in Moved depends on that.
        worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
        worldMatrixStale_ = false;
    }
    return worldMatrix_;
}

// Undoes the ancestors from the top down, then this object's position, rotation and scale. With
// position 10, scale 2 and no rotation, 16 in the parent becomes 3. Dividing by axis copes with a
// zero scale, where the matrix has no inverse.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    Vec3 point = glm::inverse(localRotation_) * (inParent - localPosition_);
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale_[axis] == 0 ? 0 : point[axis] / localScale_[axis];
    return point;
}

void SceneObject::Moved() {
    // Under a stale object everything is stale already.
    if (worldMatrixStale_) return;
    worldMatrixStale_ = true;
    for (const auto& child : children_) child->Moved();
}

}  // namespace Engine
