#pragma once

namespace Engine {

class Camera;
class SceneObject;

/// How far `object` is from `camera` in the terms of `DetailLevel::fromDistance`.
float DetailDistance(const Camera& camera, const SceneObject& object);

}  // namespace Engine
