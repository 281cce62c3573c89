/*
 * Builds the runner on the start line, under one object that follows a straight spline.
 * `BuildRunner` first adds the two controllers and the follower, then passes the controllers to
 * helpers that hang wheel, camera, texts, effects and collider below and store the references. The
 * helpers depend on each other: `AddCamera` needs `wheelAndCamera`, and both the clear sight and
 * the hands need the camera it makes.
 */
#include "art/cars/body/hull.hpp"
#include "art/effects/effects.hpp"
#include "art/people/hands.hpp"
#include "art/theme/sprites.hpp"
#include "art/wheels/steering_wheels.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/clear_sight.hpp"
#include "engine/ui/widgets.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/avatar/shown_with_camera.hpp"
#include "game/core/levels/level.hpp"
#include "game/core/runner/player_collider.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/core/runner/tags.hpp"
#include "scenes/level/levels.hpp"

namespace Scenes {
namespace {

// The wheel's centre, from the runner's origin. The price tag, the texts and the nearer effects
// are placed from it too.
const Vec3 kHub{0, 1.35f, 0};
constexpr float kWheelRadius = 0.5f;
/// From the hub, before the remote zoom.
const Vec3 kEye{0, 1.75f, -3.9f};
constexpr Color kInk = Color::Hex(0x1c2244);

AvatarController::Hands AddHands(SceneObject& parent, Gender gender) {
    const Hands hands = BuildHands(parent, gender);
    return {{hands.left.animator, hands.left.gloves}, {hands.right.animator, hands.right.gloves}};
}

void AddCamera(AvatarController& avatar) {
    SceneObject& rig = *avatar.wheelAndCamera;
    avatar.cameraTransformDefault = rig.AddChild("cameraTransformDefault", kEye).SetLocalEuler({12, 0, 0});
    avatar.cameraLastPosition = rig.AddChild("cameraLastPosition");  // The revealed car places it.
    avatar.targetCamRotation = {30, 0, 0};

    // The camera is a sibling of `cameraTransformDefault`, not its child or parent, so moving it
    // leaves the default pose where it is.
    SceneObject& object = rig.AddChild("cameraTransform", kEye);
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = 65;
    camera.nearPlane = 0.1f;
    avatar.cameraTransform = avatar.cameraReference = object;
}

/// Keeps the wheel and the hands in sight, and the camera out of whatever stands on the road.
void AddClearSight(const AvatarController& avatar, const SceneObject& pieces) {
    ClearSight& sight = avatar.cameraTransform->Add<ClearSight>();
    sight.target = avatar.wheelAndCamera;
    // The wheel's 0.5 and a margin of 0.2 make a radius of 0.7.
    sight.targetRadius = kWheelRadius + 0.2f;
    sight.eyeRadius = 0.8f;
    // The children of `pieces` are the bare places; what was built on them is one level further
    // down. The list is taken once, so the pieces must stand before the runner is built.
    for (const auto& place : pieces.Children()) {
        for (const auto& piece : place->Children()) sight.props.emplace_back(*piece);
    }
}

void AddWheelAndHands(PlayerController& player, AvatarController& avatar) {
    // The tilt sits above the object that turns, so the wheel turns about its tilted axis and
    // steering leaves the rake alone.
    SceneObject& column = avatar.wheelAndCamera->AddChild("Column").SetLocalEuler({kSteeringRake, 0, 0});
    player.rotatingObject = column.AddChild("rotatingObject").SetLocalScale(kWheelRadius);
    avatar.wheelParent = player.rotatingObject->AddChild("wheelParent");
    SteeringWheels wheels = BuildSteeringWheels(*avatar.wheelParent);
    avatar.wheelModels = std::move(wheels.models);
    avatar.coatingModels = std::move(wheels.overlays);
    avatar.textureList = std::move(wheels.coatings);

    // As a child of `rotatingObject`, the hands turn with the wheel and share its scale of 0.5.
    SceneObject& hands = player.rotatingObject->AddChild("Hands");
    avatar.maleHands = AddHands(hands, Gender::Male);
    avatar.femaleHands = AddHands(hands, Gender::Female);
    avatar.idleTrigger = kHandIdleTrigger;
    avatar.releaseTrigger = kHandReleaseTrigger;
    avatar.releaseSuccessTrigger = kHandSnapTrigger;
    // This needs the camera object, so `AddCamera` has to have run.
    avatar.cameraTransform->Add<ShownWithCamera>().shown = hands;
}

void AddPriceTag(PlayerController& player) {
    // That is 2.01 above the runner's origin: 1.35 for the hub and 0.66 more.
    SceneObject& tag = player.Object().AddChild("priceTagObject", kHub + Vec3(0, 0.66f, 0.2f));
    tag.SetLocalEuler({12, 0, 0});
    Canvas& canvas = AddWorldCanvas(tag, "priceTag", {170, 60}, 0.78f);
    const TextStyle style{.size = 42, .outline = 0.1f, .outlineColor = kInk, .shadow = 0.04f};
    // The calls after `AddLabel` act on the label, not the plate: the second `Fill` sets the
    // text's margins, and the label is what goes into `totalWorthText`.
    canvas.AddPicture("priceTagRenderer", SpriteOf(Plate::Button, Tone::White))
        .Fill()
        .AddLabel("totalWorthText", "", style)
        .Fill(12, 8, 12, 2)
        .Into(player.totalWorthText);
    player.priceTagObject = tag;
    player.defaultColor = Color::Hex(0xffd232);
    player.positiveColor = Color::Hex(0x48f060);
    player.negativeColor = Color::Hex(0xff4850);
}

void AddFlyingTexts(AvatarController& avatar) {
    SceneObject& holder = avatar.Object().AddChild("FlyingTexts", kHub + Vec3(0, 1.55f, 0.4f));
    holder.SetLocalEuler({12, 0, 0}).SetLocalScale(0.45f);
    const auto add = [&holder](const char* name, float size, float y) -> Label& {
        const TextStyle style{.size = size, .outline = 0.12f, .outlineColor = kInk, .shadow = 0.05f};
        WorldLabel& label = AddWorldLabel(holder, name, "", style, kUp * y);
        // Without the depth test, the text is drawn even where something stands in front of it.
        label.depthTest = false;
        // These sizes are shrunk by the holder's 0.45: a width of 4.6 comes to 2.07, and a text of
        // size 0.8 gets a box 0.96 high, which comes to about 0.43.
        return label.Sized(4.6f, size * 1.2f);
    };
    avatar.flyingText = add("flyingText", 0.8f, 0);
    avatar.reactionText = add("reactionText", 0.5f, 0.65f);
    avatar.positiveColor = Color::Hex(0x7dff6a);
    avatar.negativeColor = Color::Hex(0xff6a6a);
    avatar.flyTime = 0.6f;
}

void AddEffects(PlayerController& player) {
    SceneObject& runner = player.Object();
    const Effect paint = BuildEffect(runner, "paint_burst", kHub + Vec3(0, 0.3f, 1.5f));
    // The effect needs at least two layers, the main colour first, since `at` throws when one is
    // missing.
    player.colorParticleMain = paint.layers.at(0);
    player.colorParticleSecondary = paint.layers.at(1);
    player.keyCollectParticle = BuildEffect(runner, "pickup", kHub + Vec3(0, 0.4f, 1.5f)).emitter;
    // Measured from the runner's origin, unlike the two effects above, which start from the hub.
    const Vec3 ahead{0, 2.8f, 9};
    player.speedParticle = BuildEffect(runner, "speed_lines", ahead).emitter;
    player.warpParticle = BuildEffect(runner, "warp", ahead).emitter;
}

void AddCollider(PlayerController& player) {
    constexpr float kHeight = 2.4f;
    SceneObject& object = player.Object().AddChild("Collider");
    object.tag = Tags::kRunner;
    object.Add<RigidBody>();
    BoxCollider& collider = object.Add<BoxCollider>();
    collider.center = kUp * (kHeight / 2);
    // `AddGateTrigger` takes this same width off the gates. If the two differed, a gate would no
    // longer be decided by the middle of the runner.
    collider.size = {Tuning().runnerWidth, kHeight, 0.3f};
    object.Add<PlayerCollider>().playerController = player;
}

}  // namespace

void BuildRunner(Level& level, const LevelPlan& plan, const SceneObject& pieces) {
    constexpr float kOverrun = 10;
    Spline& road = level.Object().AddChild("RoadLine").Add<Spline>();
    // The line runs on past the finish: a plan of length 200 gives a road line of 210.
    road.path = SplinePath({Vec3(0), kForward * (plan.length + kOverrun)});

    // These three start, and run in each frame, in the order of their adding.
    SceneObject& runner = level.Object().AddChild("Runner");
    AvatarController& avatar = runner.Add<AvatarController>();
    PlayerController& player = runner.Add<PlayerController>();
    player.follower = runner.Add<SplineFollower>();

    player.follower->spline = road;
    player.avatarReference = avatar;
    // Copied as it stands now, so the finish must already have set it.
    player.levelEndController = level.levelEndController;
    player.movementSpeed = Tuning().movementSpeed;
    player.sideMovementSpeed = Tuning().sideMovementSpeed;
    player.rotateSpeed = Tuning().rotateSpeed;
    player.leftBorder = -Tuning().border;
    player.rightBorder = Tuning().border;

    // The camera and the wheel both hang on this object, so it comes before the helpers.
    avatar.wheelAndCamera = runner.AddChild("wheelAndCamera", kHub);
    AddCamera(avatar);
    AddClearSight(avatar, pieces);
    AddWheelAndHands(player, avatar);
    AddFlyingTexts(avatar);
    AddPriceTag(player);
    AddEffects(player);
    AddCollider(player);
}

}  // namespace Scenes
