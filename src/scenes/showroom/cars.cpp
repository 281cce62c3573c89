/*
 * Turns the car catalogue into showroom cars. StockCars gives the controller one builder function
 * per model, along with prices, paints and coatings, and BuildShowroomCar does the work when such
 * a function is called. BuildDisplayCar makes a smaller exhibit on a stand, whose model is put off
 * until it is first shown. Model ids double as list positions throughout, so the order of the
 * catalogue matters.
 */
#include "art/cars/car_catalog.hpp"
#include "art/cars/car_icons.hpp"
#include "art/cars/car_model.hpp"
#include "art/cars/part_catalog.hpp"
#include "art/showroom/podiums.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/when_first_shown.hpp"
#include "game/showroom/cars/showroom_car.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "scenes/showroom/places.hpp"

namespace Scenes {

ShowroomCarEntity& BuildShowroomCar(SceneObject& parent, int modelId) {
    // In full detail only from a podium's own camera.
    const CarModel model = BuildCar(parent, modelId, {.withParts = true, .farFrom = 14});
    model.root->Add<ShowroomCarProperties>();
    auto& car = model.root->Add<ShowroomCarEntity>();
    // Both numbers are the model id, which holds as long as StockCars adds the builders in order
    // of id, starting from 0.
    car.carModelID = car.indexInList = modelId;
    car.carName = model.info->name;
    car.carPrice = model.info->price;
    car.ownership = model.info->ownership;
    car.defaultAcceleration = model.info->acceleration;
    car.defaultMaxSpeed = model.info->topSpeed;
    car.isF1Car = !model.info->customizable;
    car.carBody = model.body;
    car.rimCameraPosition = model.rimCamera;
    car.paintables = model.paintables;
    car.glasses = model.glasses;
    car.initialRim = model.stockRims;
    car.rimList = model.rims;
    car.spoilerList = model.spoilers;
    car.blinkerFarRenderers = model.lamps;
    car.blinkerSemiSpheres = model.lampGlows;
    // The headlamps light the plate in front of them while they flash. The first two halos are theirs.
    for (int i = 0; i < 2; ++i) {
        // `at` throws if a model has fewer than two lamp halos, so each car model needs at least
        // its two headlamps, listed first.
        SceneObject& lamp = model.lampGlows.at(i)->AddChild("blinkerPointLight", Vec3(0, 0, 0.6f));
        auto& light = lamp.Add<Light>();
        light.kind = Light::Kind::Point;
        light.color = Color::Hex(0xfff0b8);
        light.intensity = 2;
        light.range = 2.5f;
        car.blinkerPointLights.push_back(lamp);
    }
    car.blinkerDefaultColor = kLampsOff;
    car.blinkerLitColor = kLampsOn;
    return car;
}

void StockCars(ShowroomController& controller) {
    for (int id = 0; id < kCarModelCount; ++id) {
        // `id` is captured by value, as the function is called long after the loop variable is
        // gone. The builder at index 3 makes model 3, and the price at index 3 is its price.
        controller.showroomCarPrefabs.emplace_back(
            [id](SceneObject& parent) -> ShowroomCarEntity& { return BuildShowroomCar(parent, id); });
        controller.showroomCarPrices.push_back(CarCatalog().at(id).price);
    }
    const PartCatalog& parts = CarParts();
    for (const Paint& paint : parts.paints) controller.colorList.push_back(paint.color);
    // One pass fills three lists, which keeps them parallel: index i means the same coating in the
    // textures, sprites and particle colours.
    for (int i = 0; i < std::ssize(parts.coatings); ++i) {
        controller.coatingList.push_back(parts.coatings[i].texture);
        controller.coatingSpriteList.push_back(Sprite::Of(CoatingIcon(i)));
        controller.coatingParticleColors.push_back(parts.coatings[i].color);
    }
}

void BuildDisplayCar(SceneObject& stand, std::array<int, 2> models, Color accent) {
    Hall::BuildDisplayStand(stand, accent);
    SceneObject& top = stand.AddChild("top", kUp * Hall::kDisplayStandHeight).SetLocalEuler({0, 180, 0});
    SceneObject& model = top.AddChild("model").SetLocalScale(0.65f);
    // Switched off from the start, so that WhenFirstShown does its work when something shows the
    // model, not while the scene is being built.
    model.SetActive(false);
    // The model is captured by reference, as it lives in the scene, but the id is copied because
    // the `models` parameter ends with this call.
    model.Add<WhenFirstShown>().action = [&model, id = models[0]] {
        Spawn([&] { BuildCar(model, id, {.farFrom = 0}); });
        // Has to follow the build, since the loop reaches just the mesh views that exist when it
        // runs.
        for (MeshView* view : model.GetAllInTree<MeshView>()) view->castsShadow = false;
    };
    auto& display = stand.Add<ShowroomCar>();
    display.primaryCarIndex = models[0];
    // Only the primary car gets a model here; the secondary one is recorded by its index.
    display.secondaryCarIndex = models[1];
    display.model = model;
    display.dustSheet = Hall::BuildDustSheet(top, accent);
}

}  // namespace Scenes
