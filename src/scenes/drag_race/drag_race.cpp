/*
 * Assembles a drag race under the hub and hands its parts to the controller through reference
 * fields. The tuning is loaded first, as it gives the strip's length, the opponent's speed and the
 * player's gears. Rigs, camera, lights and finish are made at once, while the scenery waits until
 * the race scene is first shown. The order counts: the camera and the screens both write into the
 * player's car, so the rigs come before them. During a race, the cars' colliders meet a trigger at
 * the finish, whose component knows the controller.
 */
#include "scenes/drag_race/drag_race.hpp"

#include "art/drag_strip/drag_strip.hpp"
#include "art/effects/effects.hpp"
#include "art/road/finish.hpp"
#include "art/sound/sounds.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/when_first_shown.hpp"
#include "engine/storage/data_node.hpp"
#include "game/core/drag_race/drag_car.hpp"
#include "game/core/drag_race/drag_race_controller.hpp"
#include "game/core/drag_race/drag_race_finish_collider.hpp"
#include "game/core/drag_race/enemy_drag_car.hpp"
#include "game/core/localization/localization_ui_text.hpp"

namespace Scenes {
namespace {

/// Out of sight of the level, and the level out of sight of it.
const Vec3 kStripOrigin{2000, 0, 0};
/// The finish arch, widened to span both lanes and to let the camera through.
constexpr float kArchScale = 1.2f;

// Gives both cars the same body, collider and smoke, so they meet the finish alike. The rig is a
// sibling of its start marker and not a child, so the marker stays put as the car drives off. The
// marker must therefore have a parent.
template <class Rig>
Rig& AddRig(SceneObject& start, std::string name, const char* tag) {
    SceneObject& object = start.Parent()->AddChild(std::move(name), start.LocalPosition());
    object.tag = tag;
    // However long a frame, its move is a drive and must meet the finish.
    object.Add<RigidBody>().topSpeed = std::numeric_limits<float>::infinity();
    object.Add<BoxCollider>().center = kUp;
    Rig& rig = object.Add<Rig>();
    rig.launchSmoke = BuildEffect(object, "launch_smoke", {0, 0.2f, -1.6f}).emitter;
    return rig;
}

// The count is checked before any row is read by its index, so Fail must not return here.
void ReadGears(DragCar& car, const DataNode& gears) {
    const std::vector<DataNode> rows = gears.Rows();
    if (rows.size() != DragCar::kGears) gears.Fail("needs five gears");
    for (int gear = 0; gear < DragCar::kGears; ++gear) {
        car.gearMaxSpeedList[gear] = rows[gear].Get<float>("maxSpeed");
        car.gearReachTimeList[gear] = rows[gear].Get<float>("reachSeconds");
        // A time of exactly 1 is refused too. With 1.2, a perfect shift still leaves 0.2 s, so the
        // time stays above zero.
        if (car.gearReachTimeList[gear] <= 1) rows[gear].Fail("needs more than the second that a perfect shift saves");
    }
}

// The opponent takes the left lane and the player the right, at equal distances from the middle of
// the strip.
void AddRigs(DragRaceController& race, const DataNode& tuning) {
    race.enemyStartPosition = race.raceScene->AddChild("enemyStartPosition", -kRight * kDragLaneOffset);
    auto& enemy = AddRig<EnemyDragCar>(*race.enemyStartPosition, "enemyCarParent", DragRaceFinishCollider::kEnemyTag);
    enemy.maxSpeed = tuning.Get<float>("opponentMaxSpeed");
    race.enemyCarReference = enemy;
    race.enemyCarParent = enemy.Object();

    race.playerStartPosition = race.raceScene->AddChild("playerStartPosition", kRight * kDragLaneOffset);
    auto& player = AddRig<DragCar>(*race.playerStartPosition, "playerCarParent", DragRaceFinishCollider::kPlayerTag);
    player.dragRaceControllerReference = race;
    ReadGears(player, tuning["gears"]);
    player.minPitch = tuning.Get<float>("minPitch");
    player.maxPitch = tuning.Get<float>("maxPitch");
    player.engineAudioSource = player.Object().Add<SoundSource>();
    player.engineAudioSource->clip = Sound("engine_loop");
    // The engine sound is prepared here but not started.
    player.engineAudioSource->SetLooping(true);
    race.playerCarReference = player;
    race.playerCarParent = player.Object();
}

// The holder carries the resting place and the tilt, so the camera under it starts with no offset
// of its own. AddRigs must have run, since the player's car receives two effects here.
void AddCamera(DragRaceController& race) {
    race.dragCameraDefaultParent =
        race.raceScene->AddChild("dragCameraDefaultParent", {0.4f, 5, -14}).SetLocalEuler({15.5f, 0, 0});
    SceneObject& object = race.dragCameraDefaultParent->AddChild("dragCameraReference");
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = 62;
    camera.nearPlane = 1;
    camera.farPlane = kDragStripSight;
    race.dragCameraReference = object;
    // Both effects are children of the camera, 12 ahead of it and well beyond its near plane of 1,
    // so they stay in view as it moves.
    race.playerCarReference->speedLines = BuildEffect(object, "speed_lines", kForward * 12.0f).emitter;
    race.playerCarReference->perfectShiftParticle = BuildEffect(object, "warp", kForward * 12.0f).emitter;
}

void AddFinish(DragRaceController& race, float length) {
    SceneObject& finish = race.raceScene->AddChild("finishTransform", kForward * length);
    auto& trigger = finish.Add<BoxCollider>();
    trigger.isTrigger = true;
    // The trigger reaches 6 to either side of the middle and is only 1 deep. A car at 60 units a
    // second moves 2 in a thirtieth of a second, so its whole path must be tested and not just
    // where it ends up.
    trigger.size = {12, 6, 1};
    race.finishColliderReference = finish.Add<DragRaceFinishCollider>();
    race.finishColliderReference->dragRaceControllerReference = race;
    race.finishTransform = finish;
    race.winParticle = BuildEffect(finish, "confetti", {0, 2, 1}).emitter;
}

}  // namespace

void BuildDragRace(GameManager& hub) {
    const DataNode tuning = DataNode::Load("drag_race.json");
    const auto length = tuning.Get<float>("length");
    auto& race = hub.Object().Add<DragRaceController>();
    hub.dragRaceController = race;

    SceneObject& scene = hub.Object().AddChild("raceScene", kStripOrigin);
    // Off before the action is added, so that the strip is not built during setup.
    scene.SetActive(false);
    race.raceScene = scene;
    scene.Add<WhenFirstShown>().action = [&scene, length] {
        BuildDragStrip(scene, length);
        const FinishArchModel arch = BuildFinishArch(scene);
        // The arch stands at the same length as the trigger from AddFinish, so the two must change
        // together.
        arch.root->SetLocalPosition(kForward * length).SetLocalScale(kArchScale);
        Localize(*arch.banner, "FINISH");
    };
    // The lights cannot wait for the first showing like the strip, because the controller takes
    // their covers now, in the order red, yellow, green.
    const StartLightCovers covers = BuildStartLights(scene);
    race.redLightBlock = covers[0];
    race.yellowLightBlock = covers[1];
    race.greenLightBlock = covers[2];

    AddRigs(race, tuning);
    AddCamera(race);
    AddFinish(race, length);
    BuildDragRaceScreens(race);
}

}  // namespace Scenes
