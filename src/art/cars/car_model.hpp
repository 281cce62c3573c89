#pragma once

#include <array>
#include <vector>

#include "art/cars/car_catalog.hpp"
#include "engine/render/mesh_view.hpp"

namespace Art {

/// For the `Material::color` of `CarModel::lamps`.
inline constexpr Color kLampsOff{0.92f, 0.92f, 0.92f, 1};
inline constexpr Color kLampsOn{1, 1, 1, 1};

struct CarOptions {
    /// Adds every rim and spoiler, hidden. The rims then stand still when the axles turn.
    bool withParts = false;
    /// From this far (see `DetailLevel`) the car is two draw calls and nothing on it moves. 0 is always.
    float farFrom = 60;
};

/// The pieces of one car in a scene. Places are children of `root`, and so follow it.
struct CarModel {
    const CarInfo* info = nullptr;
    Ref<SceneObject> root;  ///< Faces +z; its origin is on the ground.
    Ref<SceneObject> body;  ///< All but the wheels, so that it can bounce on them.
    Vec3 size{0};           ///< Width, height and length, without accessories.

    std::vector<Ref<MeshView>> paintables;  ///< Repaint through their materials' `paint` and `pattern`.
    std::vector<Ref<MeshView>> glasses;     ///< Tint through their materials' `color`.
    std::vector<Ref<MeshView>> lamps;
    std::vector<Ref<SceneObject>> lampGlows;  ///< A halo on each lamp, hidden.

    /// Each holds two wheels, which roll forward as it turns about its own z by a negative angle.
    Ref<SceneObject> frontAxle;
    Ref<SceneObject> rearAxle;

    Ref<SceneObject> driverDoor;  ///< On its hinge, on the left; shut at no rotation.
    Vec3 doorOpenAngles{0};
    Ref<SceneObject> driverSeat;
    Vec3 seatSlidBack{0};            ///< The seat's local position while the driver gets in.
    Ref<SceneObject> steeringWheel;  ///< The car's own, 0.35 across; hide it to put another in its place.
    Ref<SceneObject> wheelTarget;    ///< The steering wheel's hub; +z runs down the column.
    Ref<SceneObject> driverEye;      ///< Looks over the dashboard. Wants a near plane of at most 0.1.
    /// Points in `root`'s space that take an eye from behind the car, through the open door, to `driverEye`.
    std::array<Vec3, 5> wayIn{};

    Ref<SceneObject> rimCamera;  ///< A close view of the front left wheel.
    /// @name With `CarOptions::withParts`; the lists line up with `CarParts()`
    /// @{
    Ref<SceneObject> stockRims;
    std::vector<Ref<SceneObject>> rims;
    std::vector<Ref<SceneObject>> spoilers;  ///< Showing one takes the place of the car's own wing.
    /// @}
};

/// Adds the car of that id under `parent`, in its factory paint. This is cheap: meshes are built when a piece is
/// first active, and then shared by every car of the model. So hide `root` at once if the car is not needed yet.
CarModel BuildCar(SceneObject& parent, int id, const CarOptions& options = {});

/// Gives the shown pieces their meshes now, for a car that is measured or pictured without ever being active.
void LoadCarMeshes(const CarModel& car);

}  // namespace Art
