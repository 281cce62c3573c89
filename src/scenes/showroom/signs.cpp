/*
 * Makes the floor pads, signs and round obstacles that the places of the showroom share. A pad is
 * both a trigger on the area's object and a picture under a parent that may be another object; the
 * area keeps the ring that fills up.
 */
#include "scenes/showroom/signs.hpp"

#include "engine/navigation/navigation.hpp"
#include "game/core/hub/layers.hpp"
#include "game/showroom/unlock_areas/rewarded_area.hpp"

namespace Scenes {

// Mirrored by side: for a place at x 5.5 on the right, the pad lies at 2.75 in the hall, and at
// -2.75 for its counterpart on the left.
Vec3 PadPosition(const Place& place) { return {-place.side * 2.75f, 0, -2.9f}; }

Widget& AddPad(SceneObject& parent, FillArea& area, Tone tone, float width) {
    auto& trigger = area.Object().Add<SphereCollider>();
    trigger.isTrigger = true;
    trigger.center = kUp * 0.5f;
    // Smaller than the drawn pad: the default width of 2.6 gives a radius of 0.8 rather than 1.3,
    // so the walker has to step well onto it.
    trigger.radius = width / 2 - 0.5f;
    area.fillTime = ShowroomPlan().fillSeconds;

    const Shades& shades = Palette::Of(tone);
    Canvas& pad = AddWorldCanvas(parent, "pad", {100, 100}, width);
    // Uses the area's world position with its height replaced by 0.07, just above the floor. This
    // keeps the picture over the trigger even if parent stands elsewhere, as with the special car.
    pad.Object().SetPosition(area.Object().Position() * Vec3(1, 0, 1) + kUp * 0.07f).SetEuler({90, 0, 0});
    pad.AddPicture("edge", SpriteOf(Decor::Circle)).Fill().Tinted(shades.outline);
    pad.AddPicture("face", SpriteOf(Decor::Circle)).Fill(4).Tinted(shades.base);
    pad.AddPicture("track", SpriteOf(Decor::Ring)).Fill(3);
    area.fillImage = pad.AddPicture("fillImage", SpriteOf(Decor::Ring)).Fill(2).Tinted(Palette::Of(Tone::Green).base);
    // Starts empty, so the plain track ring below shows until the area fills it.
    area.fillImage->Filled(FillDirection::Clockwise, 0);
    return pad;
}

void AddRewardedPad(SceneObject& parent, RewardedArea& area) {
    Widget& pad = AddPad(parent, area, Tone::Purple);
    Kit::AddIcon(pad, "videoIcon", Icon::Video, 56).Into(area.videoIcon);
    // Both icons share the same spot, so one of them has to start hidden.
    Kit::AddIcon(pad, "ticketIcon", Icon::Ticket, 56).Hidden().Into(area.ticketIcon);
}

Canvas& AddSign(SceneObject& parent, Vec3 position) {
    Canvas& sign = AddWorldCanvas(parent, "sign", {200, 160}, 4.2f);
    sign.sortingOrder = 1;
    sign.Object().layer = Layers::kShowroomSigns;
    // The position is relative to the parent but the tilt is set in world space, so signs lean
    // alike even under a turned parent.
    sign.Object().SetLocalPosition(position).SetEuler({40, 0, 0});
    return sign;
}

Label& AddIconSign(SceneObject& parent, Vec3 position, Icon icon, Tone tone) {
    Canvas& sign = AddSign(parent, position);
    Kit::AddIcon(sign, "icon", icon, 76).At(0, 34);
    Picture& plate = sign.AddPicture("plate", SpriteOf(Plate::Card, tone)).At(0, -36);
    Kit::SizeSliced(plate, {176, 60});
    return plate.AddLabel("caption", "", Kit::Outlined(34, tone)).Fill(12, 9, 12, 7);
}

void AddRoundObstacle(SceneObject& object, float radius) {
    auto& obstacle = object.Add<NavigationObstacle>();
    // The size is given as full width and depth, hence twice the radius.
    obstacle.size = {2 * radius, 1, 2 * radius};
    obstacle.round = true;
}

}  // namespace Scenes
