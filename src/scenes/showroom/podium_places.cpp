/*
 * Builds the podiums of the hall: those opened by level, by money or by video, the tuning podium
 * and the special car's. They share AddPodium for the car's stand, the camera and the visitor's
 * spot, and those the walker can step up to go through AddCarPodium as well. The builders then add
 * looks, signs and unlock areas, and link the components to each other. The order matters where
 * signs hang from a silhouette or a closed look, which has to exist first.
 */
#include "art/cars/car_catalog.hpp"
#include "art/effects/effects.hpp"
#include "art/showroom/building.hpp"
#include "art/showroom/podiums.hpp"
#include "art/world/idle_motion.hpp"
#include "engine/render/world_sprite.hpp"
#include "game/core/hub/layers.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/showroom/unlock_areas/money_unlockable_collider.hpp"
#include "game/showroom/unlock_areas/unlock_car_rv.hpp"
#include "game/showroom/unlock_areas/unlockable_item.hpp"
#include "game/showroom/walker/tags.hpp"
#include "scenes/showroom/signs.hpp"

namespace Scenes {
namespace {

// Relative to the place: above the podium and 0.9 towards the door, from where the walker comes.
const Vec3 kSignPosition{0, 1.6f, -0.9f};
/// The way that the view of a podium on the right looks: across the hall rather than down it, where all the cars are.
constexpr float kViewYaw = 60;
// A little above the 0.2 that AddCarPodium aims at by default.
constexpr float kFittingAimHeight = 0.3f;

// Two sprites on one object make up the icon, and the draw order keeps the gear (3) over its plate
// (2). It hangs in the direction of the pad but at 0.82 of the way, and starts hidden. Its layer
// is left out of the showroom camera's mask, so only the camera that follows the walker shows it.
SceneObject& AddGearIcon(const Place& place) {
    SceneObject& holder = place.object.AddChild("gearIconHolder", PadPosition(place) * 0.82f + kUp * 0.9f);
    holder.layer = Layers::kShowroomSigns;
    const auto addPicture = [&holder](const Sprite& sprite, float size, int order) {
        auto& picture = holder.Add<WorldSprite>();
        picture.sprite = sprite;
        picture.size = Vec2(size);
        picture.facesCamera = true;
        picture.drawOrder = order;
    };
    addPicture(SpriteOf(Plate::RoundButton, Tone::Green), 1.15f, 2);
    addPicture(SpriteOf(Icon::Gear), 0.72f, 3);
    holder.Add<IdleMotion>().bobHeight = 0.1f;
    holder.SetActive(false);
    return holder;
}

/// What every podium has, without its looks. The lower its camera aims, the more room is left under the car for a
/// panel.
ShowRoomItem& AddPodium(const Place& place, std::string name, float aimHeight) {
    SceneObject& object = place.object.AddChild(std::move(name));
    auto& podium = object.Add<ShowRoomItem>();
    podium.carPositionObject = object.AddChild("carPositionObject", kUp * Hall::kPodiumHeight);
    // Half a turn points the stand back at the door, and the 28 degrees are mirrored by side: 152
    // on the left and 208 on the right, both turned towards the aisle.
    podium.carPositionObject->SetLocalEuler({0, 180 + place.side * 28, 0});
    const Quat view = FromEuler({22, place.side * kViewYaw, 0});
    // The camera backs off 11.5 along its own line of sight, so the point at aimHeight over the
    // podium stays in the middle of the picture. At a pitch of 22 degrees that puts it about 4.3
    // above this point. Changing the angles moves the camera around the podium without losing the
    // aim.
    podium.cameraTargetPosition = object.AddChild("cameraTargetPosition", kUp * aimHeight - view * kForward * 11.5f);
    podium.cameraTargetPosition->SetLocalRotation(view);
    // Taking away the place's own x brings the visitor to the middle of the aisle, whichever side
    // the podium is on, and 1.5 nearer the door.
    podium.visitorPosition = object.AddChild("visitorPosition", {-place.object.LocalPosition().x, 0, -1.5f});
    podium.blastConfettiParticle = BuildEffect(object, "confetti", kUp).emitter;
    AddRoundObstacle(object, Hall::kPodiumRadius - 0.15f);
    return podium;
}

/// One that the walker can step up to, to view its car.
ShowRoomItem& AddCarPodium(const Place& place, std::string name, float aimHeight = 0.2f) {
    ShowRoomItem& podium = AddPodium(place, std::move(name), aimHeight);
    podium.gearIconHolder = AddGearIcon(place);
    podium.Object().tag = ShowroomTags::kPodium;
    // Places stand 5.5 from the middle of the aisle, so a width of 8 covers 1.5 to 9.5 on its own
    // side. The triggers of the left and right podium of a row therefore leave a gap of 3 between
    // them.
    auto& trigger = podium.Object().Add<BoxCollider>();
    trigger.isTrigger = true;
    // The walker must never touch those of two rows at once.
    trigger.size = {8, 4, Hall::kRowLength - 0.9f};
    return podium;
}

// Needs lock.silhouetteObject to be set, because the price sign hangs from it and so disappears
// along with the silhouette. The sign's caption becomes the area's amount text.
void AddMoneyArea(SceneObject& object, const Place& place, UnlockableItem& lock) {
    object.tag = ShowroomTags::kSpendArea;
    auto& area = object.Add<MoneyUnlockableCollider>();
    area.unlockAreaName = place.plan.name;
    area.moneyNeeded = place.plan.price;
    area.linkedUnlockableItem = lock;
    area.moneyTargetTransform = place.object.AddChild("moneyTargetTransform", kSignPosition);
    Kit::AddIcon(AddPad(object, area, Tone::Yellow), "icon", Icon::Cash, 58);
    AddIconSign(*lock.silhouetteObject, kSignPosition, Icon::Car, Tone::Yellow)
        .Named("moneyAmountText")
        .Into(area.moneyAmountText);
}

// Like AddMoneyArea, this needs the silhouette first. The openByReward flag set here is also what
// HallBuilder::AddPlace reads to pick out the rewarded podiums of the first section.
void AddVideoArea(SceneObject& object, UnlockableItem& lock) {
    lock.openByReward = true;
    auto& area = object.Add<UnlockableItemCollider>();
    area.linkedUnlockableItem = lock;
    AddRewardedPad(object, area);
    Localize(AddIconSign(*lock.silhouetteObject, kSignPosition, Icon::Car, Tone::Purple), "HALL_UNLOCK");
}

/// Stands a backdrop behind the podium, as its own camera sees it.
SceneObject& FaceView(SceneObject& backdrop, const Place& place) {
    return backdrop.SetLocalEuler({0, place.side * kViewYaw, 0});
}

}  // namespace

// Builds the open and the closed look and hands both to the podium; neither is hidden here. The
// level sign is a child of the closed look, so it shows only together with it.
ShowRoomItem& BuildLevelPodium(const Place& place) {
    ShowRoomItem& podium = AddCarPodium(place, "showroomItems");
    podium.unlockLevel = place.plan.levelIndex;
    podium.openLook = Hall::BuildPodium(place.object, place.accent);
    podium.closedLook = Hall::BuildPodiumOutline(place.object);
    podium.podiumLevelText =
        AddIconSign(*podium.closedLook, kSignPosition, Icon::Lock, Tone::Navy).Named("podiumLevelText");
    podium.podiumLevelText->FontSized(22).Wrapped();
    return podium;
}

// The podium and its lock are separate objects under the same place, and each gets a reference to
// the other. The looks belong to the lock, not to the podium, so openLook and closedLook are left
// unset here.
UnlockableItem& BuildLockedPodium(const Place& place) {
    ShowRoomItem& podium = AddCarPodium(place, "showroomItems");
    SceneObject& object = place.object.AddChild(place.plan.name);
    auto& lock = object.Add<UnlockableItem>();
    // The plan's name serves as the id of the lock, and for a money podium also as the name of its
    // area, so renaming an entry in the JSON changes both.
    lock.id = place.plan.name;
    lock.linkedShowroomItem = podium;
    podium.unlockableItemReference = lock;
    lock.confettiParticle = podium.blastConfettiParticle;
    lock.silhouetteObject = Hall::BuildPodiumOutline(object);
    lock.unlockedObject = Hall::BuildPodium(object, place.accent);
    // Starts out locked: the silhouette shows and the finished podium waits inactive.
    lock.unlockedObject->SetActive(false);
    lock.silhouetteObject->name = "silhouetteObject";
    lock.unlockedObject->name = "unlockedObject";
    SceneObject& area = object.AddChild("unlockAreaReference", PadPosition(place));
    lock.unlockAreaReference = area;
    // Has to come after the silhouette is made, since both helpers hang a sign on it. Any kind
    // other than MoneyPodium gets the video area.
    place.plan.kind == PlacePlan::Kind::MoneyPodium ? AddMoneyArea(area, place, lock) : AddVideoArea(area, lock);
    return lock;
}

// Uses AddPodium directly, so this podium has no trigger, no podium tag and no gear icon.
ShowRoomItem& BuildCustomizationPodium(const Place& place) {
    ShowRoomItem& podium = AddPodium(place, "customizationPodium", kFittingAimHeight);
    Hall::BuildPodium(place.object, place.accent);
    Hall::BuildTurntable(*podium.carPositionObject, place.accent);
    SceneObject& studio = FaceView(Hall::BuildTuningStudio(place.object, place.accent), place);
    const Vec3 overhead{0, 2.75f, Hall::kPodiumRadius + 0.1f};
    Localize(AddWorldLabel(studio, "title", "", {.size = 0.75f}, overhead).Sized(2.6f, 1), "HALL_TUNING");
    // The studio is already turned to face the podium's camera, so forward here means away from
    // that camera. The second obstacle thus covers the floor behind the podium.
    AddRoundObstacle(studio.AddChild("back", kForward), Hall::kPodiumRadius);
    return podium;
}

// The car is built here and stays assigned to this podium, which is marked as no regular slot and
// is not put in the controller's showroomItems. The unlock area refers to the podium and the car,
// and the podium refers back to the area.
void BuildSpecialCar(const Place& place) {
    const Color gold = Palette::Of(Tone::Yellow).base;
    ShowRoomItem& podium = AddCarPodium(place, "specialCarPodium", kFittingAimHeight);
    podium.regularSlot = false;
    Hall::BuildPodium(place.object, gold);
    Hall::BuildTurntable(*podium.carPositionObject, gold);
    SceneObject& stage = FaceView(Hall::BuildStarStage(place.object), place);
    AddRoundObstacle(stage.AddChild("back", kForward * 0.7f), Hall::kPodiumRadius);

    ShowroomCarEntity& car = BuildShowroomCar(*podium.carPositionObject, kSpecialCarId);
    car.isSpecialCar = true;
    // The suffix keeps the car's id apart from the area's name: a place named "Van" gives
    // "Van_Customization".
    car.specialCarID = place.plan.name + "_Customization";
    podium.assignedCar = car;

    auto& area = place.object.AddChild(place.plan.name, PadPosition(place)).Add<UnlockCarRV>();
    podium.unlockCarRV = area;
    area.unlockAreaName = place.plan.name;
    area.targetShowroomItem = podium;
    area.carReference = car;
    // Takes the mesh views that the car has at this moment; any added to it later would not be in
    // the list.
    for (MeshView* view : car.Object().GetAllInTree<MeshView>()) area.carRenderers.emplace_back(view);
    area.silhouetteMaterial = MakeMaterial({.color = Color::Hex(0x14162b), .paint = Color::Hex(0x808080)});
    area.customizationAreaHolder = BuildEffect(place.object, "sparkle", kUp * 1.5f).emitter->Object();
    // The effect may consist of several emitters. Setting the flag on the whole tree lets them
    // start together when the holder is switched on.
    for (auto* layer : area.customizationAreaHolder->GetAllInTree<ParticleEmitter>()) layer->playsWhenEnabled = true;

    // The pad and the sign are drawn under this object, while the trigger goes on the area's own
    // object. AddPad places the pad by the area's world position, so the two still coincide, and
    // hiding fillObject leaves the trigger in place.
    area.fillObject = place.object.AddChild("fillObject");
    AddRewardedPad(*area.fillObject, area);
    // Low and forward enough that, seen from the door, it stands clear of the lock sign on the podium behind.
    Canvas& sign = AddSign(*area.fillObject, {0, 2.4f, -0.9f});
    Localize(sign.AddLabel("title", "", Kit::Coloured(32, Tone::Yellow)).At(0, 0).Sized(200, 44), "HALL_SPECIAL_CAR");
    const auto views = Kit::AddBadge(sign, "views", "0/2", {.tone = Tone::Purple, .height = 44});
    views->At(0, -44);
    // The badge's text goes to the area, which can then replace the initial "0/2".
    views.text->Named("rewardWatchTimeText").Into(area.rewardWatchTimeText);
}

}  // namespace Scenes
