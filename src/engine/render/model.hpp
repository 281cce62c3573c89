#pragma once

#include <functional>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace Engine {

class SceneObject;

struct ModelPart {
    MeshPtr mesh{};
    MaterialPtr material = Material::Standard();
    Mat4 transform{1.0f};
};

/// Meshes placed together, apart from any scene.
using Model = std::vector<ModelPart>;
using ModelSource = std::function<Model()>;

/// What the views under `root` show, in `root`'s own space. `root` itself may be inactive.
Model CaptureModel(const SceneObject& root);

/// A source that lets `build` fill a hidden object, captures that and destroys it.
ModelSource ModelBuiltBy(std::function<void(SceneObject& parent)> build);

/// How a model is pictured: centred, as large as fits, in daylight. Angles in degrees.
struct Portrait {
    ModelSource model{};  ///< Called when the picture is first shown.
    float yaw = 145.0f;   ///< The way the camera faces: 0 looks along +z, 180 looks at a car's nose.
    float pitch = 15.0f;  ///< Positive looks down.
    float fieldOfView = 20.0f;
    float margin = 0.04f;  ///< Share of the picture left free on each side.
    Color background{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Engine
