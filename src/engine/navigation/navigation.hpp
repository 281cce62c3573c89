#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/navigation_mesh.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// Something that shapes the navigation mesh while it is enabled. It is measured in its object's space, when
/// the mesh is next needed after a shape has come or gone; merely moving it changes nothing.
class NavigationShape : public Component {
public:
    virtual void AddTo(NavigationGeometry& geometry) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// Ground to walk on, and fixed walls: whatever stands taller than a step.
class NavigationSurface : public NavigationShape {
public:
    void AddBox(Vec3 center, Vec3 size);

    void AddTo(NavigationGeometry& geometry) const override;

private:
    NavigationGeometry local_;
};

/// An upright box that agents walk around, however low it is. Disable it to lift it.
class NavigationObstacle : public NavigationShape {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};     ///< At least a cell thick.
    bool round = false;  ///< The cylinder inside the box instead.

    void AddTo(NavigationGeometry& geometry) const override;
};

/// The service that keeps the scene's one navigation mesh.
class Navigation {
public:
    NavigationSettings settings;

    /// Built on demand from the enabled shapes, and only if they differ from last time. The reference holds
    /// until the next call.
    const NavigationMesh& Mesh();

private:
    friend class NavigationShape;

    std::vector<Ref<NavigationShape>> shapes_;
    bool shapesChanged_ = true;
    NavigationGeometry builtFrom_;
    NavigationSettings builtWith_;
    std::unique_ptr<NavigationMesh> mesh_;
};

}  // namespace Engine
