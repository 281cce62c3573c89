/*
 * Builds two kinds of unlockable place in the showroom: areas with a decoration and the area with
 * the segway. Each gets an area component, a pad on the floor and an unlock button on the shared
 * page. The segway area also fills in the walker's fields, and its detailed model is built only
 * when first shown.
 */
#include "art/effects/effects.hpp"
#include "art/people/segway.hpp"
#include "art/showroom/decorations.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/when_first_shown.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/showroom/unlock_areas/unlockable_cosmetics.hpp"
#include "game/showroom/unlock_areas/unlockable_segway.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "scenes/showroom/signs.hpp"

namespace Scenes {
namespace {

Button& AddUnlockButton(Widget& page, const char* captionKey) {
    const auto button =
        Kit::AddButton(page, "unlockButton", {.caption = captionKey, .icon = Icon::Unlocked, .size = {280, 88}});
    Localize(*button.caption, captionKey);
    // The buttons of different areas share one spot on the page, so they start hidden and should
    // be shown one at a time.
    return button->At(Anchor::Bottom, 0, 170).Hidden();
}

void BuildSegwayModel(CharMovement& walker) {
    const Segway segway = BuildSegway(*walker.Segway);
    // Scaling about the axle would push the wheels into the floor, so the model is raised by the
    // extra height. At a scale of 1.5 the axle has to stand at 1.5 times its height, which is 0.5
    // times more than the parent already gives.
    segway.object->SetLocalScale(kWalkerScale).SetLocalPosition(kUp * kSegwayAxleHeight * (kWalkerScale - 1));
    walker.segwayFemaleModel = segway.femaleRider;
    walker.segwayMaleModel = segway.maleRider;
}

}  // namespace

// The decoration comes as a ghost and a solid version, and the area holds both, along with the
// confetti and the pad's fill object.
void BuildDecorationArea(const Place& place, Widget& page) {
    SceneObject& object = place.object.AddChild(place.plan.name, PadPosition(place));
    auto& area = object.Add<UnlockableCosmetics>();
    area.unlockAreaName = place.plan.name;
    const Hall::Decoration decoration = Hall::BuildDecoration(place.object, place.plan.name);
    area.silhouetteObject = decoration.ghost;
    area.unlockedObject = decoration.solid;
    area.silhouetteObject->name = "silhouetteObject";
    area.unlockedObject->name = "unlockedObject";
    area.confettiParticle = BuildEffect(place.object, "confetti", kUp).emitter;
    area.fillObject = place.object.AddChild("fillObject");
    AddRewardedPad(*area.fillObject, area);
    area.interactionCollider = object.Get<Collider>();
    area.unlockButton = AddUnlockButton(page, "HALL_UNLOCK");
    AddRoundObstacle(place.object, Hall::kDecorationRadius - 0.15f);
}

void BuildSegwayArea(const Place& place, Widget& page, CharMovement& walker) {
    // The sign of `place.side` mirrors the spot: a side of 1 gives x = -1.4, and -1 gives 1.4.
    const Vec3 spot{-place.side * 1.4f, 0, -1.2f};
    SceneObject& segway = place.object.AddChild("Segway", spot + kUp * kSegwayAxleHeight).SetLocalEuler({0, 220, 0});
    // BuildSegwayModel reads `walker.Segway`, which is set on the next line, so the action must
    // not run before then. The walker is held by reference and has to outlive this object.
    segway.Add<WhenFirstShown>().action = [&walker] { Spawn([&] { BuildSegwayModel(walker); }); };
    walker.Segway = segway;
    walker.ShowRoomContainer = place.object;
    walker.segwayRewardCanvas = place.object.AddChild("segwayRewardCanvas", spot);

    auto& area = segway.Add<UnlockableSegway>();
    area.charMovement = walker;
    area.unlockButton = AddUnlockButton(page, "HALL_RIDE");
    // The segway hides the middle of its pad, so the price goes on the sign.
    AddPad(*walker.segwayRewardCanvas, area, Tone::Purple, 3.6f);
    Canvas& sign = AddSign(*walker.segwayRewardCanvas, {0, 1, 1.7f});
    Kit::AddIcon(sign, "videoIcon", Icon::Video, 50).At(0, 42).Into(area.videoIcon);
    // Both icons occupy the same spot on the sign. The video icon is visible at first and the
    // ticket icon hidden, and the area holds both so that it can swap them.
    Kit::AddIcon(sign, "ticketIcon", Icon::Ticket, 50).At(0, 42).Hidden().Into(area.ticketIcon);
    Localize(*Kit::AddBadge(sign, "title", "", {.tone = Tone::Purple, .icon = Icon::Bolt, .height = 42}).text,
             "HALL_RIDE");
}

}  // namespace Scenes
