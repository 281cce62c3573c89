#include "art/road/finish.hpp"

#include "art/cars/car_model.hpp"
#include "art/effects/effects.hpp"
#include "art/road/road.hpp"
#include "engine/animation/spline.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/clear_sight.hpp"
#include "game/core/levels/level.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/core/reveal/car.hpp"
#include "game/core/reveal/level_end_controller.hpp"
#include "game/core/runner/tags.hpp"
#include "scenes/level/levels.hpp"

namespace Scenes {
namespace {

/// Side on to the runner, so that the driver's door is nearest, and showing a little of its face.
const Vec3 kDisplayAngles{0, -112, 0};
/// The runner's wheel is 1 across.
constexpr float kWheelScaleInCar = 0.35f;
/// From the podium.
const Vec3 kWaitingPoint{0, 1.5f, -12};
/// Degrees by which the wheel dips there, to leave the whole car in view.
constexpr float kWaitingDip = 7;
/// From the podium's top, the middle of the largest car, and how far round that the sell-or-keep camera must see.
const Vec3 kCarMiddle{0, 1.2f, 0};
constexpr float kCarReach = 3.5f;

/// The hub's way from beside the car to just inside the door. The eye trails it by an arm's length.
std::vector<Vec3> WayIn(const CarModel& model) {
    const float side = -model.size.x / 2;
    const Vec3 sill = model.wayIn[3];
    const float y = sill.y + model.wheelTarget->LocalPosition().y - model.driverEye->LocalPosition().y;
    return {{side - 6.6f, y + 0.8f, sill.z - 1.0f},
            {side - 4.2f, y + 0.45f, sill.z - 0.8f},
            {side - 1.7f, y + 0.08f, sill.z - 0.45f},
            {side - 0.4f, y, sill.z - 0.08f},
            {sill.x + 0.05f, y, sill.z + 0.14f}};
}

/// Keeps the wheel low in the picture, however deep the driver sits behind it.
float EyePitch(const CarModel& model) {
    constexpr float kHubBelowGaze = 20;
    const Vec3 toHub = model.wheelTarget->LocalPosition() - model.driverEye->LocalPosition();
    return std::clamp(Degrees(std::atan2(-toHub.y, toHub.z)) - kHubBelowGaze, 0.0f, 10.0f);
}

void AddDriveIn(Car& car, const CarModel& model) {
    car.driverDoor = model.driverDoor;
    car.targetDoorRotation = model.doorOpenAngles;
    car.driverSeat = model.driverSeat;
    car.seatLastPosition = model.seatSlidBack;
    car.driverEye = model.driverEye->SetLocalEuler({EyePitch(model), 0, 0});
    // Level, because the runner's wheel brings its own rake.
    car.wheelTargetTransform = model.root->AddChild("wheelTargetTransform", model.wheelTarget->LocalPosition())
                                   .SetLocalScale(kWheelScaleInCar);

    auto& way = model.root->AddChild("splineComputer").Add<Engine::Spline>();
    way.path = SplinePath(WayIn(model));
    way.AddTrigger(0.5f, car, [&car] { car.CarDoorOpen(); });
    way.AddTrigger(way.Length() - 0.01f, car, [&car] { car.LockWheelIn(); });
    car.splineComputer = way;
    car.initialSplinePoint = way.Object().AddChild("initialSplinePoint").SetRotation(way.PoseAt(0).rotation);
}

Car& BuildPrizeCar(SceneObject& stand, SceneObject& waitingPoint, int id) {
    const CarModel model = BuildCar(stand, id);
    model.root->SetActive(false);
    Car& car = model.root->Add<Car>();
    car.carName = model.info->name;
    car.acceleration = model.info->acceleration;
    car.speed = model.info->topSpeed;
    car.percentage = model.info->ownership;
    car.carParent = model.root;
    car.displayRotation = kDisplayAngles;
    car.waitingPoint = waitingPoint;
    car.paintables = model.paintables;
    car.tyre1 = model.frontAxle;
    car.tyre2 = model.rearAxle;
    car.wheelSmoke = BuildEffect(*model.root, "tyre_smoke", model.rearAxle->LocalPosition()).emitter;
    car.blinkerFarRenderers = model.lamps;
    car.blinkerSemiSpheres = model.lampGlows;
    car.blinkerDefaultColor = kLampsOff;
    car.blinkerLitColor = kLampsOn;
    model.steeringWheel->SetActive(false);
    AddDriveIn(car, model);
    return car;
}

void AddGiftBox(LevelEndController& end, SceneObject& stand) {
    const GiftBoxModel box = BuildGiftBox(stand);
    box.root->SetLocalEuler(kDisplayAngles);
    end.boxAnimator = box.animator;
    end.baloonParticle = BuildEffect(stand, "balloons", {0, 0, 3.5f}).emitter;
    end.blastParticle = BuildEffect(stand, "confetti", kUp * 1.5f).emitter;
    for (const float x : {-2.2f, 2.2f})
        end.boxDropParticle.push_back(BuildEffect(stand, "poof", {x, 0.4f, -1}).emitter);
}

/// It looks at the car's face and door through a long lens, from as far as it will orbit, and sees past whatever of
/// the finish comes in the way as it circles.
void AddSellKeepCamera(Level& level, const FinishModel& finish) {
    SceneObject& stand = *finish.stand;
    constexpr float kDistance = 40;
    level.eulerAngles = {19, 32, 0};
    level.campos = stand.Position() - FromEuler(level.eulerAngles) * kForward * kDistance;
    level.levelEndController->cameraDefaultPosition =
        stand.AddChild("cameraDefaultPosition").SetPosition(level.campos).SetEuler(level.eulerAngles);

    SceneObject& object = level.Object().AddChild("sellKeepCameraTransform");
    object.SetActive(false);
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = 17;
    camera.nearPlane = 18;  // Beyond any tree that the orbit passes.
    level.sellKeepCameraTransform = object;

    ClearSight& sight = object.Add<ClearSight>();
    sight.target = stand.AddChild("carMiddle", kCarMiddle);
    sight.targetRadius = kCarReach;
    sight.props = finish.props;
}

}  // namespace

void BuildLevelFinish(Level& level, const LevelPlan& plan) {
    const FinishModel finish = BuildFinish(level.Object(), *plan.landscape);
    finish.root->SetLocalPosition(kForward * plan.length);
    Localize(*finish.banner, "FINISH");
    AddRoadTrigger(finish.root->AddChild("FinishLine"), Tags::kFinish, kRoadWidth);

    LevelEndController& end = finish.root->Add<LevelEndController>();
    level.levelEndController = end;
    end.carTargetTransform = finish.exit;
    SceneObject& stand = *finish.stand;
    SceneObject& waitingPoint = stand.AddChild("waitingPoint", kWaitingPoint).SetLocalEuler({kWaitingDip, 0, 0});
    for (int id = 0; id < kCarModelCount; ++id) {
        end.carList.emplace_back(
            [&stand, &waitingPoint, id]() -> Car& { return BuildPrizeCar(stand, waitingPoint, id); });
    }
    AddGiftBox(end, stand);
    AddSellKeepCamera(level, finish);
}

}  // namespace Scenes
