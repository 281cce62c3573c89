/*
 * Assembles the showroom: a root far from the rest of the world, its cameras, the walker, the hall
 * and the garage-value bar. HallBuilder lays the hall out along z from the door, moving a running
 * length forward with each stretch, and sorts what it builds into the controller and the returned
 * Showroom. BuildShowroom makes the controller, the walker and the joystick page first, because
 * the hall's builders need them. The guide arrows and the walkable ground come last, as they
 * depend on the finished rows.
 */
#include "scenes/showroom/showroom.hpp"

#include "art/showroom/building.hpp"
#include "art/world/idle_motion.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/hub/layers.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/garage_value/exit_arrows_script.hpp"
#include "game/showroom/podiums/area_blocker.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/showroom/podiums/showroom_hall.hpp"
#include "game/showroom/unlock_areas/unlockable_item.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "game/showroom/walker/tags.hpp"
#include "scenes/showroom/signs.hpp"

namespace Scenes {
namespace {

using namespace Hall;

/// Beyond the sight of every other camera, and the reach of every other body.
const Vec3 kOrigin{-700, 0, 0};
// In the hall's coordinates, 3.2 beyond the end of the porch, so the walker doesn't start inside
// the exit trigger.
const Vec3 kStart{0, 0, kPorchLength + 3.2f};
constexpr float kPlaceX = 5.5f;

Label& AddFloorText(SceneObject& parent, Vec3 position, float width) {
    Label& label =
        AddWorldLabel(parent, "floorText", "", Kit::Outlined(1.1f, Tone::Green), position).Sized(width, 1.4f);
    // World labels stand upright; a quarter turn lays this one on the floor.
    label.Object().SetLocalEuler({90, 0, 0});
    return label;
}

void AddArchTitle(SceneObject& arch, const std::string& key) {
    Localize(
        AddWorldLabel(arch, "title", "", Kit::Outlined(1), kArchSign).Sized(kArchSignSize.x - 0.5f, kArchSignSize.y),
        key);
}

/// Lays the hall out from the door on, and hands what it makes to the controller and the walker.
class HallBuilder {
public:
    HallBuilder(SceneObject& hall, ShowroomController& controller, CharMovement& walker, Widget& page)
        : hall_(hall), controller_(controller), walker_(walker), page_(page), ground_(hall.Add<NavigationSurface>()) {}

    // Meant to run once, since length_ and showroom_ are not reset. The plan needs at least one
    // section, because front and back are read without a check.
    Showroom Build() {
        const std::vector<SectionPlan>& sections = ShowroomPlan().sections;
        AddEntrance(sections.front());
        for (const SectionPlan& section : sections) {
            // Sections are told apart by address, which works because the loop goes over
            // references into the plan itself.
            if (&section != &sections.front()) AddGate(section);
            AddSection(section, &section == &sections.front());
        }
        SceneObject& end = NextStretch("endWall", 0);
        BuildEndWall(end, sections.back().accent);
        AddArchTitle(end, "SHOWROOM");
        // By now length_ is the full length of the hall. The box is 0.2 thick and centred at -0.1,
        // so its top lies exactly at height 0.
        ground_.AddBox({0, -0.1f, length_ / 2}, {2 * kFloorHalfWidth, 0.2f, length_});
        AddGuideArrows();
        return showroom_;
    }

private:
    // Places a new stretch where the last one ended. The exchange gives the old length as the
    // position and stores the new one: with length_ at 10, a stretch of 4 starts at 10 and leaves
    // 14 for the next. Stretches therefore have to be made in the order in which they are walked
    // through.
    SceneObject& NextStretch(std::string name, float length) {
        return hall_.AddChild(std::move(name), kForward * std::exchange(length_, length_ + length));
    }

    // Each obstacle is as wide as half the floor, and its centre is half of that beyond the edge
    // of the door. Its inner edge therefore falls exactly on the edge of the door, and the passage
    // stays free.
    static void BlockBesideDoor(SceneObject& parent, float z) {
        for (const float side : {-1.f, 1.f}) {
            auto& planter = parent.Add<NavigationObstacle>();
            planter.center = {side * (kDoorHalfWidth + kFloorHalfWidth / 2), 0, z};
            planter.size = {kFloorHalfWidth, 1, 1.2f};
        }
    }

    void AddEntrance(const SectionPlan& first) {
        SceneObject& porch = NextStretch("porch", kPorchLength);
        BuildPorch(porch, first.accent);
        BlockBesideDoor(porch, 0.6f);
        Localize(AddFloorText(porch, {0, 0.09f, 2.8f}, 4), "HALL_EXIT");

        SceneObject& exit = porch.AddChild("Exit");
        exit.tag = ShowroomTags::kEscape;
        auto& trigger = exit.Add<BoxCollider>();
        trigger.isTrigger = true;
        // As wide as the door, so leaving through it always crosses the trigger.
        trigger.size = {2 * kDoorHalfWidth, 4, 2.8f};
        auto& pulse = exit.Add<ExitArrowsScript>();
        for (int i = 0; i < std::ssize(pulse.Arrows); ++i) {
            SceneObject& arrow = BuildFloorArrow(exit, kWhite);
            // The first arrow lies at 1.6 and the next at 0.55, each 1.05 nearer the door, and the
            // half turn points them that way. The painted copy below takes its place from this one
            // and lies 0.02 lower, so that the two don't flicker in one plane.
            pulse.Arrows[i] = arrow.SetLocalPosition({0, 0.09f, 1.6f - 1.05f * i}).SetLocalEuler({0, 180, 0});
            arrow.SetLocalScale({2.4f, 1, 1.1f});
            // Painted on the mat, so that the way out also shows between two pulses.
            BuildFloorArrow(exit, kWhite.WithAlpha(0.35f))
                .SetLocalPosition(arrow.LocalPosition() - kUp * 0.02f)
                .SetLocalRotation(arrow.LocalRotation())
                .SetLocalScale({2.4f, 1, 2.2f});
        }
    }

    // Joins two sections by an arch with the title of the one ahead. The planters beside the door
    // block the way for good, while the barrier has an obstacle of its own that AreaBlocker can
    // lift.
    void AddGate(const SectionPlan& section) {
        SceneObject& gate = NextStretch("gate", kGateLength);
        BuildGate(gate, section.accent);
        SceneObject& arch = gate.AddChild("areaBlockerList", kForward * (kGateLength / 2));
        AddArchTitle(arch, section.titleKey);
        BlockBesideDoor(arch, 0);

        auto& blocker = arch.Add<AreaBlocker>();
        blocker.blockageLiftLevel = section.levelIndex;
        blocker.blockageObstacle = arch.Add<NavigationObstacle>();
        // Spans the full width of the floor, so the closed gate leaves no way round.
        blocker.blockageObstacle->size = {2 * kFloorHalfWidth, 1, 2.4f};
        blocker.blockageVisuals = BuildRopeBarrier(arch);
        blocker.blockageVisuals->name = "blockageVisuals";
        // Hangs from the rope barrier, and so vanishes along with it when the gate opens.
        blocker.levelText =
            AddIconSign(*blocker.blockageVisuals, {0, 2.7f, 0.3f}, Icon::Lock, Tone::Red).Named("levelText");
        blocker.levelText->FontSized(22).Wrapped();
        controller_.areaBlockerList.emplace_back(blocker);
    }

    void AddSection(const SectionPlan& section, bool first) {
        const int rowCount = static_cast<int>(section.rows.size());
        SceneObject& stretch = NextStretch("section", rowCount * kRowLength);
        BuildRows(stretch, rowCount, section.accent);
        // One index runs over both sides of the rows, left before right: i = 3 gives row 1 on the
        // right. This is also the order in which podiums reach the controller.
        for (int i = 0; i < 2 * rowCount; ++i) {
            const int row = i / 2;
            const float side = i % 2 ? 1 : -1;
            SceneObject& object = stretch.AddChild("place", {side * kPlaceX, 0, (row + 0.5f) * kRowLength});
            // The Place lives only for this call, but the plan it refers to stays in memory, being
            // part of ShowroomPlan.
            AddPlace({object, side, section.accent, section.rows[row][i % 2]}, first);
        }
        // In the odd rows, since the even ones have plants on the ledge.
        for (int i = 0; i < std::ssize(section.displayCars); ++i) {
            // Integer division rounds i down to an even number: cars 0 and 1 stand left and right
            // at 1.5 rows, cars 2 and 3 at 3.5. Counting from 0, these are the middles of rows 1
            // and 3, so a section needs two rows for each pair of display cars.
            const Vec3 position{(i % 2 ? 1 : -1) * kLedgeMiddle, kLedgeHeight, (i / 2 * 2 + 1.5f) * kRowLength};
            BuildDisplayCar(stretch.AddChild("displayCar", position), section.displayCars[i], section.accent);
        }
    }

    // Builds what the plan asks for and files the result. Only podiums opened by level, money or
    // video enter showroomItems, and their order there follows the plan, so rearranging the JSON
    // shifts their indices.
    void AddPlace(const Place& place, bool inFirstSection) {
        using enum PlacePlan::Kind;
        switch (place.plan.kind) {
            case Podium:
                controller_.showroomItems.emplace_back(BuildLevelPodium(place));
                break;
            case MoneyPodium:
            case VideoPodium: {
                UnlockableItem& lock = BuildLockedPodium(place);
                controller_.showroomItems.push_back(lock.linkedShowroomItem);
                // The money podiums of the first section are left out, since openByReward is set
                // only for those with a video area.
                if (inFirstSection && lock.openByReward) controller_.sectionOneRewardedShowrooms.emplace_back(lock);
                break;
            }
            case Decoration:
                BuildDecorationArea(place, page_);
                break;
            case SpecialCar:
                BuildSpecialCar(place);
                break;
            case Segway:
                BuildSegwayArea(place, page_, walker_);
                break;
            case Tuning:
                showroom_.customizationPodium = BuildCustomizationPodium(place);
                break;
        }
    }

    // Has to run after the sections, as it takes the first podium from the controller and so needs
    // at least one to be there.
    void AddGuideArrows() {
        const Vec3 from = kStart + kForward * 2.f;
        // The podium's world position is brought back into the hall's coordinates, since the
        // arrows are children of the hall. The offset then moves the target off the podium: for
        // one on the left, from x -5.5 to -2.2, and 2.6 nearer the door.
        const Vec3 to = hall_.ToLocal(controller_.showroomItems.front()->Object().Position()) + Vec3(3.3f, 0, -2.6f);
        for (int i = 0; i < std::ssize(showroom_.guideArrows); ++i) {
            SceneObject& arrow = BuildFloorArrow(hall_, Palette::Of(Tone::Yellow).base);
            // Dividing by 2.4 puts the three arrows at 0, about 0.42 and about 0.83 of the way, so
            // the last one stops short of the target instead of lying on it.
            arrow.SetLocalPosition(Lerp(from, to, i / 2.4f) + kUp * 0.4f).SetLocalRotation(LookRotation(to - from));
            arrow.SetLocalScale({1.8f, 1, 4}).SetActive(false);
            auto& motion = arrow.Add<IdleMotion>();
            motion.bobHeight = 0.25f;
            motion.bobSeconds = 0.9f;
            arrow.name = fmt::format("tutorialAnimatedArrow{}", i + 1);
            showroom_.guideArrows[i] = arrow;
        }
    }

    SceneObject& hall_;
    ShowroomController& controller_;
    CharMovement& walker_;
    Widget& page_;
    NavigationSurface& ground_;
    Showroom showroom_;
    float length_ = 0;
};

}  // namespace

Showroom BuildShowroom(GameManager& hub) {
    SceneObject& root = hub.Object().AddChild("Showroom", kOrigin);
    root.layer = Layers::kShowroom;
    SceneObject& interior = root.AddChild("hall");
    // Switched off before anything is put in it. ShowroomHall sits on the root instead, which
    // stays active, and gets the interior as part of its contents.
    interior.SetActive(false);
    auto& hall = root.Add<ShowroomHall>();
    hall.contents.emplace_back(interior);

    auto& controller = root.Add<ShowroomController>();
    hub.showroomController = controller;
    controller.showroomCamera = BuildHallCamera(root, "showroomCamera", hall, 60);
    StockCars(controller);

    const auto joystick = Kit::AddScreen(hub.Object(), "joystickCanvas", Kit::Depth::Joystick);
    // The walker comes before the hall because the segway's area takes a reference to it. Its
    // joystick and the buttons of the areas share one page.
    CharMovement& walker = BuildShowroomWalker(root, kStart, hall, *joystick.page);
    hub.showroomCharReference = walker;
    joystick->Hidden().Into(walker.joystickCanvasGroup);

    Showroom showroom = HallBuilder(interior, controller, walker, *joystick.page).Build();
    // Relies on the Into call above, which has set the walker's group by now.
    showroom.joystickCanvas = walker.joystickCanvasGroup;
    BuildGarageValueBar(hub);
    return showroom;
}

}  // namespace Scenes
