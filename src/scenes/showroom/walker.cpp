/*
 * Builds the showroom's walker with its figures, trigger, joystick and following camera, and also
 * the hall cameras in general. BuildShowroomWalker puts the movement component on an object at the
 * start, then lets BuildFigures and BuildTriggerHandler fill in its references. Speeds and camera
 * settings come from the floor plan. The walker's camera begins as an ordinary hall camera and is
 * then adjusted to follow and to show signs.
 */
#include "art/people/walker.hpp"

#include "art/effects/effects.hpp"
#include "art/kit/kit.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/world_sprite.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/when_first_shown.hpp"
#include "game/core/hub/layers.hpp"
#include "game/showroom/podiums/showroom_hall.hpp"
#include "game/showroom/unlock_areas/money.hpp"
#include "game/showroom/walker/cam_follower.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "game/showroom/walker/showroom_player_collider.hpp"
#include "game/showroom/walker/tags.hpp"
#include "scenes/showroom/places.hpp"

namespace Scenes {
namespace {

// Only empty holders for the two figures are made at once. Their models wait until the figures are
// first shown, so the two animators are unset until then.
void BuildFigures(CharMovement& walker, ShowroomHall& hall) {
    SceneObject& figures = walker.Object().AddChild("figures").SetLocalScale(kWalkerScale);
    figures.SetActive(false);
    // Goes in front of the interior, which BuildShowroom has already added to the contents.
    hall.contents.insert(hall.contents.begin(), figures);
    walker.femaleObject = figures.AddChild("femaleObject");
    walker.maleObject = figures.AddChild("maleObject");
    figures.Add<WhenFirstShown>().action = [&walker] {
        Spawn([&] {
            walker.femaleAnimator = BuildWalker(*walker.femaleObject, Gender::Female).animator;
            walker.maleAnimator = BuildWalker(*walker.maleObject, Gender::Male).animator;
        });
    };
    walker.RidingParticle = BuildEffect(figures, "poof").emitter;
}

Money& BuildCoin(SceneObject& parent) {
    SceneObject& object = parent.AddChild("coin");
    auto& picture = object.Add<WorldSprite>();
    picture.sprite = SpriteOf(Icon::Cash);
    picture.facesCamera = true;
    picture.drawOrder = 2;
    return object.Add<Money>();
}

// Makes the walker's object the one that sets off the pads and podiums, and readies the coins it
// spends.
void BuildTriggerHandler(CharMovement& walker, SceneObject& coinParent) {
    SceneObject& object = walker.Object();
    object.tag = ShowroomTags::kPlayer;
    object.Add<RigidBody>();
    auto& collider = object.Add<CapsuleCollider>();
    collider.isTrigger = true;
    collider.center = kUp;
    collider.radius = 0.35f;
    walker.playerCollider = collider;

    auto& handler = object.Add<ShowroomPlayerCollider>();
    handler.spendTime = ShowroomPlan().secondsPerCoin;
    // Enough coins to cover 0.6 seconds of spending, rounded up: at 0.25 seconds per coin, 2.4
    // becomes 3. The plan's secondsPerCoin has to be above zero, as it is the divisor.
    handler.poolCount = CeilToInt(0.6f / handler.spendTime);
    // Coins become children of the showroom rather than of the walker, so they don't move along
    // with it. The parent is held by reference and has to outlive the handler.
    handler.pooledObject = [&coinParent]() -> Money& { return BuildCoin(coinParent); };
    handler.moneySpawnPoint = object.AddChild("moneySpawnPoint", kUp * 1.8f);
}

}  // namespace

SceneObject& BuildHallCamera(SceneObject& parent, std::string name, ShowroomHall& hall, float fieldOfView) {
    SceneObject& object = parent.AddChild(std::move(name));
    // Inactive from the start, before HallViewer is added, so that building a camera doesn't open
    // the hall.
    object.SetActive(false);
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.farPlane = 90;
    // Shows the showroom's layer alone; signs are on a layer of their own, and a camera that
    // should show them has to add it.
    camera.cullingMask = LayerBit(Layers::kShowroom);
    camera.depth = 5;
    camera.backdrop = Camera::Backdrop::Color;
    camera.backgroundColor = Color::Hex(0xbfe6ff);
    camera.fog = false;
    object.Add<HallViewer>().hall = hall;
    return object;
}

CharMovement& BuildShowroomWalker(SceneObject& parent, Vec3 start, ShowroomHall& hall, Widget& joystickPage) {
    const WalkerPlan& plan = ShowroomPlan().walker;
    SceneObject& object = parent.AddChild("walker", start);
    auto& walker = object.Add<CharMovement>();
    walker.DefaultRunSpeed = plan.speed;
    walker.ExtraSpeed = plan.segwaySpeed;
    walker.rotSpeed = plan.turnRate;
    // A fixed marker beside the walker, not a child of it, so it keeps the starting point when the
    // walker moves off.
    walker.defaultPosObject = parent.AddChild("defaultPosObject", start);
    walker.agent = object.Add<NavigationAgent>();
    // The agent gets no speed of its own; the plan's speeds go to CharMovement.
    walker.agent->speed = 0;
    walker.variableJoystick = Kit::AddJoystick(joystickPage, "variableJoystick");
    BuildFigures(walker, hall);
    BuildTriggerHandler(walker, parent);

    walker.characterCamera = BuildHallCamera(parent, "characterCamera", hall, 60);
    // Aimed ahead of the walker, since there is more to see where it is going.
    walker.characterCamera->SetLocalRotation(LookRotation(kForward * 3.5f - plan.cameraOffset));
    Camera& camera = *walker.characterCamera->Get<Camera>();
    camera.nearPlane = 2;
    // Adds to the mask that BuildHallCamera set instead of replacing it, so the hall itself stays
    // visible.
    camera.cullingMask |= LayerBit(Layers::kShowroomSigns);
    auto& follower = walker.characterCamera->Add<CamFollower>();
    follower.Target = object;
    // The same offset is used for the rotation above, so the two have to change together or the
    // aim drifts off.
    follower.FollowOffset = plan.cameraOffset;
    follower.FollowSpeed = plan.cameraLagFrames;
    return walker;
}

}  // namespace Scenes
