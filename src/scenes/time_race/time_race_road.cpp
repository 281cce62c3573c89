/*
 * Builds the race's road and the widgets on it. AddRoad draws an empty road with a finish line.
 * BuildLane lays one player's row over a road and stores the widgets in that row's
 * UI_TimeRacePlayer, while BuildToast puts a smaller road on a card that slides in and out.
 * BuildToast reads the manager's `timeRaceUI` and `progressTrackerSprites`, so both must be set
 * before it runs.
 */
#include "art/kit/kit.hpp"
#include "game/meta/time_race/time_race_manager.hpp"
#include "game/meta/time_race/ui_time_race_panel.hpp"
#include "game/meta/time_race/ui_time_race_toast_notification.hpp"
#include "scenes/time_race/time_race.hpp"

namespace Scenes::TimeRace {
namespace {

constexpr Color kAsphalt{0.29f, 0.32f, 0.44f};
// Side of one chequer square. The finish line is two squares wide, 22 units.
constexpr float kChequer = 11;

Picture& AddPaint(Widget& parent, std::string name, Color color) {
    return parent.AddPicture(std::move(name), SpriteOf(Decor::Square)).Tinted(color);
}

/// Puffs that drift back from the exhaust and shrink away.
Widget& AddDust(Widget& car) {
    // The holder has no size, so the puffs' positions are offsets from a single point at the car's
    // left.
    Widget& dust = car.AddWidget("vfxDust").At(Anchor::Left, 4, -10).Sized(0);
    for (const float seconds : {0.45f, 0.6f, 0.8f}) {
        SceneObject& puff =
            dust.AddPicture("puff", SpriteOf(Decor::Circle)).Sized(16).Tinted(kWhite.WithAlpha(0.55f)).Object();
        const auto loop = [](Tweener& tweener, TweenData step) {
            tweener.animations = {std::move(step)};
            tweener.loopType = TweenLoopTypes::Looping;
            tweener.playOnEnable = true;
        };
        // The distance grows with the duration, so the puffs all drift at the same speed, 40 units
        // left and 14 up per second: the 0.45 s puff travels 18 units left, the 0.8 s one 32. The
        // unequal periods keep the loops out of step.
        loop(puff.Add<PositionTweener>(), {Vec3(0), {-40 * seconds, 14 * seconds, 0}, seconds, Curve::Linear()});
        // Grows from 0.3 to full size in the first 35% of the loop, then shrinks to nothing, so
        // the jump back to the start happens while the puff can't be seen.
        loop(puff.Add<ScaleTweener>(), {Vec3(0), Vec3(1), seconds, Curve{{0, 0.3f}, {0.35f, 1}, {1, 0}}});
    }
    return dust;
}

void BuildCar(UI_TimeRacePlayer& lane, Widget& row) {
    Widget& bar =
        row.AddWidget("progressBarRect").At(Anchor::Bottom, 0, 25).Tall(0).FillX(92, 92).Into(lane.progressBarRect);
    // Anchored at the bar's left end, so the tracker's x is its distance along the bar.
    Widget& tracker = bar.AddWidget("progressTracker").At(Anchor::Left).Sized(70).Into(lane.progressTracker);
    lane.progressTrackerAnimation = tracker.Object().Add<PositionTweener>();
    // Only the duration is given. The end points keep their defaults, and unlike the rocking below
    // this tweener isn't told to play on enable.
    lane.progressTrackerAnimation->animations = {{.duration = 0.9f}};
    AddDust(tracker).Into(lane.vfxDust);

    Picture& car = tracker.AddPicture("progressTrackerImage").Fill().KeepingAspect().Into(lane.progressTrackerImage);
    // The rocking sits on the image and not on the tracker, so the dust, a sibling of the image,
    // doesn't tilt with it. It swings between 0 and 3 degrees, 0.18 s each way.
    auto& rocking = car.Object().Add<RotationTweener>();
    rocking.animations = {{Vec3(0), {0, 0, 3}, 0.18f}};
    rocking.loopType = TweenLoopTypes::PingPong;
    rocking.playOnEnable = true;
    lane.rotationAnimation = rocking;
}

void BuildLaneLines(UI_TimeRacePlayer& lane, Widget& row) {
    Widget& dashes =
        row.AddWidget("defaultTrackLine").Dock(Anchor::BottomLeft, 10, -1).Row(16).Into(lane.defaultTrackLine);
    for (int i = 0; i < 8; ++i) AddPaint(dashes, "dash", kWhite.WithAlpha(0.55f)).Sized(28, 3);
    AddPaint(row, "lastPositionTrackLine", kWhite.WithAlpha(0.25f))
        .Dock(Anchor::Bottom)
        .Tall(2)
        .FillX()
        .Into(lane.lastPositionTrackLine);
}

}  // namespace

// Returns the kerb and not the clipped asphalt, so what callers add to the road may stick out over
// its edge, as the toast's 62-unit badges do on a road 58 high.
Picture& AddRoad(Widget& parent, Vec2 size, float finishInset) {
    Picture& kerb = parent.AddPicture("road", SpriteOf(Decor::Rounded)).Sized(size.x, size.y).Tinted(Palette::Ink());
    Picture& asphalt = AddPaint(kerb, "asphalt", kAsphalt).Fill(3).Clipped(11);
    Picture& line =
        AddPaint(asphalt, "finishLine", kWhite).Dock(Anchor::Right, -finishInset).Wide(2 * kChequer).FillY();
    // One dark square per row, alternating between the left and right half, with the white line
    // showing in the other half. A height of 58 gives six rows, as 5 * 11 = 55 is still below it;
    // they reach 66, and the clipped asphalt cuts off the surplus.
    for (int row = 0; row * kChequer < size.y; ++row) {
        AddPaint(line, "chequer", Palette::Ink())
            .Dock(Anchor::TopLeft, row % 2 * kChequer, -row * kChequer)
            .Sized(kChequer);
    }
    return kerb;
}

UI_TimeRacePlayer& BuildLane(Widget& road) {
    Widget& row = road.AddWidget("lane").At(0, 0).Tall(kLaneHeight).FillX();
    auto& lane = row.Object().Add<UI_TimeRacePlayer>();
    // The order of the calls is the drawing order: the backgrounds come first and the car last, so
    // it passes over the medal, the name and the level count.
    AddPaint(row, "firstPlaceBackground", Palette::Of(Tone::Yellow).base.WithAlpha(0.6f))
        .Fill()
        .Into(lane.firstPlaceBackground);
    AddPaint(row, "lostRaceBackground", Palette::Of(Tone::Red).base.WithAlpha(0.55f))
        .Fill()
        .Into(lane.lostRaceBackground);
    BuildLaneLines(lane, row);

    lane.badgeSprites = {SpriteOf(Icon::MedalGold), SpriteOf(Icon::MedalSilver), SpriteOf(Icon::MedalBronze)};
    Picture& medal =
        Kit::AddIcon(row, "badgeImage", Icon::MedalGold, 54).At(Anchor::Left, 29, -1).Into(lane.badgeImage);
    medal.AddLabel("badgeText", "", Kit::Outlined(22)).At(0, 5).Into(lane.badgeText);

    lane.defaultPlayerNameBackground = SpriteOf(Plate::Pill, Tone::Navy);
    lane.localPlayerNameBackground = SpriteOf(Plate::Pill, Tone::Green);
    Widget& plate = row.AddWidget("namePlate").Dock(Anchor::TopLeft, 58, -4).Sized(104, 26);
    Kit::AddCapsule(plate, "playerNameBackground", lane.defaultPlayerNameBackground).Into(lane.playerNameBackground);
    plate.AddLabel("nameText", "", Kit::Outlined(18)).Fill(9, 1, 9, 1).Into(lane.nameText);
    row.AddLabel("levelsText", "", Kit::Outlined(30)).At(Anchor::Right, -26).Sized(44, 44).Into(lane.levelsText);
    BuildCar(lane, row);
    return lane;
}

void BuildToast(TimeRaceManager& manager) {
    Widget& page = *Kit::AddScreen(manager.Object(), "timeRaceToast", Kit::Depth::Notice).page;
    Picture& card = Kit::AddCard(page, "toastNotification", {500, 112}, Tone::Orange).At(Anchor::Top);
    auto& toast = card.Object().Add<UI_TimeRaceToastNotification>();
    manager.timeRaceUI->toastNotification = toast;
    toast.fillDuration = 1.5f;
    // Stays at 0 for the first 40% of the 1.5 s, which is 0.6 s. Started together with the slide,
    // the filling begins only after the card has arrived at 0.4 s.
    toast.fillCurve = Curve{{0, 0}, {0.4f, 0}, {1, 1}};

    const Vec3 away{0, 200, 0};
    const Vec3 shown{0, -72, 0};
    // In, hold and out take 2.9 s together. The way in is 272 units long, and the 1.04 in its
    // curve carries the card about 11 units too far before it settles. The hold ends at 2.6 s,
    // well after a 1.5 s fill.
    card.Object().Add<PositionTweener>().animations = {
        {away, shown, 0.4f, Curve{{0, 0}, {0.7f, 1.04f}, {1, 1}}}, {shown, shown, 2.2f}, {shown, away, 0.3f}};

    Kit::AddIcon(card, "flag", Icon::ChequeredFlag, 64).At(Anchor::Right, -44, 2);
    Picture& road = AddRoad(card, {402, 58}, 10).Dock(Anchor::BottomLeft, 14, 16);
    // The insets leave 402 - 38 - 44 = 320 units for the badges to travel.
    Widget& bar = road.AddWidget("progressRect").At(0, 0).Tall(0).FillX(38, 44).Into(toast.progressRect);
    // The `<=` is deliberate in effect: it makes one badge more than there are tracker sprites, so
    // three sprites give four badges.
    for (std::size_t place = 0; place <= manager.progressTrackerSprites.size(); ++place) {
        bar.AddPicture("badges").At(Anchor::Left).Sized(62).KeepingAspect().Into(toast.badges);
    }
    // A holder without size marks the spot on the bar, and the icon hangs 40 units above it, so
    // moving the holder along the bar carries the arrow with it. Added after the badges, it is
    // drawn over them.
    Widget& arrow = bar.AddWidget("localPlayerArrow").At(Anchor::Left).Sized(0).Into(toast.localPlayerArrow);
    Kit::AddIcon(arrow, "arrow", Icon::GuideArrow, 40).At(0, 40);
}

}  // namespace Scenes::TimeRace
