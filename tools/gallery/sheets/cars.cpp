/*
 * Draws sheets with one cell for each car of the catalogue, in several poses and from several
 * sides, and one sheet of part icons. `EveryCar` walks the catalogue and hands each id to a build
 * function; those functions start from `Shown` and then change the car, while the families at the
 * end pair them with shots.
 */
#include <fmt/format.h>

#include "art/cars/car_icons.hpp"
#include "art/cars/car_model.hpp"
#include "art/cars/part_catalog.hpp"
#include "gallery/gallery.hpp"

namespace Gallery {
namespace {

using Art::CarModel;
using Art::CarParts;

// Passed as `farFrom` to keep a car in its near form; the far sheets pass 0 instead.
constexpr float kNeverFar = 1e6f;

// Loads the meshes right after building, so that they are there when the camera is fitted and the
// picture taken.
CarModel Shown(SceneObject& stage, int id, Art::CarOptions options = {.farFrom = kNeverFar}) {
    CarModel car = Art::BuildCar(stage, id, options);
    Art::LoadCarMeshes(car);
    return car;
}

void EveryCar(const std::string& name, const std::function<void(SceneObject&, int id)>& build, const Shot& shot) {
    Sheet sheet(name, {.columns = 5, .cellWidth = 400, .cellHeight = 250});
    for (const Art::CarInfo& car : Art::CarCatalog()) {
        sheet.Add(
            fmt::format("{} {}", car.id, car.name), [&](SceneObject& stage) { build(stage, car.id); }, shot);
    }
    sheet.Save();
}

void Plain(SceneObject& stage, int id) { Shown(stage, id); }

/// Deals the parts and finishes out over the cars, so that each is seen on several.
CarModel Customized(SceneObject& stage, int id, float farFrom) {
    const CarModel car = Shown(stage, id, {.withParts = true, .farFrom = farFrom});
    if (!car.info->customizable) return car;
    // Wraps the id around the list's length: from a list of 5, cars 2 and 7 get the same entry.
    const auto pick = [id](const auto& list) { return list[id % list.size()]; };
    // The stock rims must go, or they would be drawn together with the picked ones.
    car.stockRims->SetActive(false);
    pick(car.rims)->SetActive(true);
    pick(car.spoilers)->SetActive(true);
    for (const auto& glass : car.glasses) glass->OwnMaterial().color = pick(CarParts().tints).color;
    for (const auto& panel : car.paintables) {
        // Alternates in blocks of six ids: 0 to 5 get a paint, 6 to 11 a coating over white, 12 to
        // 17 a paint again.
        const bool coated = id / 6 % 2 == 1;
        panel->OwnMaterial().paint = coated ? kWhite : pick(CarParts().paints).color;
        if (coated) panel->OwnMaterial().pattern = pick(CarParts().coatings).texture;
    }
    // Loads again because the picked parts were switched on after `Shown` had loaded the car.
    Art::LoadCarMeshes(car);
    return car;
}

void DoorOpen(SceneObject& stage, int id) {
    const CarModel car = Shown(stage, id);
    car.driverDoor->SetLocalEuler(car.doorOpenAngles);
    for (const auto& glow : car.lampGlows) glow->SetActive(true);
}

/// Moves the car so that its driver's eye is at the origin.
void FromTheSeat(SceneObject& stage, int id) {
    const CarModel car = Shown(stage, id);
    // Moving the car instead of the camera lets one shot, with its eye at zero, serve every car.
    car.root->SetLocalPosition(-car.driverEye->LocalPosition());
}

/// Moves the car so that the camera for its rims is at the origin, facing +z.
void AtTheRim(SceneObject& stage, int id) {
    const CarModel car = Customized(stage, id, kNeverFar);
    const Quat turn = glm::inverse(car.rimCamera->LocalRotation());
    // A point p of the car lands at turn * p plus the position, so turn * -p brings the rim camera
    // to zero. The inverse rotation makes its view run along +z, where the shot looks.
    car.root->SetLocalRotation(turn).SetLocalPosition(turn * -car.rimCamera->LocalPosition());
}

const Family kCars("cars", "Every car from the front", [] { EveryCar("cars", Plain, {.yaw = 138, .pitch = 14}); });

const Family kCarSides("car-sides", "Every car from behind, from the side and from afar", [] {
    EveryCar("cars-rear", Plain, {.yaw = 38, .pitch = 18});
    EveryCar("cars-side", Plain, {.yaw = 90, .pitch = 2});
    EveryCar("cars-far", [](SceneObject& stage, int id) { Shown(stage, id, {.farFrom = 0}); },
             {.yaw = 215, .pitch = 35});
});

const Family kCarInsides("car-insides", "Every car through its open door and from its driver's seat", [] {
    EveryCar("cars-door", DoorOpen, {.yaw = 62, .pitch = 14});
    EveryCar("cars-seat", FromTheSeat, {.fieldOfView = 65, .eye = Vec3(0), .lookAt = {0.1f, -0.2f, 1}, .sky = true});
});

const Family kCarParts("car-parts", "Rims, spoilers, tints and coatings: their icons, and fitted", [] {
    Sheet sheet("car-parts", {.columns = 6, .cellWidth = 220, .cellHeight = 220});
    // The icon functions take the part's index in its list, so each list must be paired with its
    // own function.
    const auto addIcons = [&](const auto& parts, TexturePtr (*icon)(int)) {
        for (int i = 0; i < std::ssize(parts); ++i) sheet.Add(parts[i].name, icon(i));
    };
    addIcons(CarParts().rims, Art::RimIcon);
    addIcons(CarParts().spoilers, Art::SpoilerIcon);
    addIcons(CarParts().coatings, Art::CoatingIcon);
    addIcons(CarParts().tints, Art::TintIcon);
    // The label relies on the special car being the last in the catalogue.
    sheet.Add(Art::CarCatalog().back().name, Art::CarIcon(Art::kSpecialCarId));
    sheet.Save();
    EveryCar("cars-customized", [](SceneObject& stage, int id) { Customized(stage, id, kNeverFar); },
             {.yaw = 52, .pitch = 16});
    EveryCar("cars-rim", AtTheRim, {.fieldOfView = 40, .eye = Vec3(0), .lookAt = kForward});
    EveryCar("cars-customized-far", [](SceneObject& stage, int id) { Customized(stage, id, 0); },
             {.yaw = 125, .pitch = 28});
});

}  // namespace
}  // namespace Gallery
