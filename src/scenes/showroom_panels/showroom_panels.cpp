/*
 * Puts the customization controller and all the showroom's panels on one new child of the hub. The
 * order in BuildShowroomPanels matters: the car view reads hub.customizationController and makes
 * its tiles from the part lists, so the controller is published and filled first. The hub's
 * uiManager and showroomController are used along the way and must already be set.
 */
#include "scenes/showroom_panels/showroom_panels.hpp"

#include "art/cars/car_icons.hpp"
#include "art/cars/part_catalog.hpp"
#include "game/showroom/customization/customization_controller.hpp"
#include "game/ui/ui_manager.hpp"
#include "scenes/showroom_panels/panels.hpp"

namespace Scenes {
namespace {

// Pairs each part's value with the icon for the same index, so item i of the result is parts[i]
// with iconOf(i). Any part type with a fitting member called `value` will do, and an empty list
// gives an empty result.
template <class Part>
std::vector<CustomizationItem> ItemsOf(const std::vector<Part>& parts, TexturePtr (*iconOf)(int)) {
    std::vector<CustomizationItem> items;
    for (int i = 0; i < std::ssize(parts); ++i) items.push_back({parts[i].value, Sprite::Of(iconOf(i))});
    return items;
}

void FillPartLists(CustomizationController& controller) {
    const PartCatalog& parts = CarParts();
    controller.rimList = ItemsOf(parts.rims, RimIcon);
    controller.spoilerList = ItemsOf(parts.spoilers, SpoilerIcon);
    controller.windowList = ItemsOf(parts.tints, TintIcon);
    // Runs in step with windowList, as both follow parts.tints: colour i belongs to window item i.
    // The colours are appended, so windowColorList is expected to be empty at this point.
    for (const Tint& tint : parts.tints) controller.windowColorList.push_back(tint.color);
}

void BuildWalkingButtons(SceneObject& root, UIManager& ui) {
    Widget& page = *Kit::AddScreen(root, "walkingButtons", Kit::Depth::Hud).page;
    const auto exit = Kit::AddMenuButton(page, "showroomExitButton", Icon::SteeringWheel, "EXIT", Tone::Red);
    exit->At(Anchor::TopLeft, 52, -52).Into(ui.showroomExitButton);
    Localize(*exit.caption, "EXIT");

    const auto addGender = [&page](std::string name, Icon icon, Tone tone, Ref<Button>& field) {
        const auto button = Kit::AddMenuButton(page, std::move(name), icon, "", tone);
        // Both gender buttons land on this same spot, so they are alternatives and only one of
        // them is of use at a time.
        button->At(Anchor::TopLeft, 52, -154).Into(field);
        Kit::AddIcon(*button, "switch", Icon::Refresh, 30).At(Anchor::BottomRight, -6, 10);
    };
    addGender("selectMaleButton", Icon::Male, Tone::Sky, ui.selectMaleButton);
    addGender("selectFemaleButton", Icon::Female, Tone::Pink, ui.selectFemaleButton);

    // At 92 tall and centred 168 up, the button begins at 168 - 46 = 122, above the sell row,
    // whose buttons end at 12 + 96 = 108.
    const auto view =
        Kit::AddButton(page, "viewCarButton", {.caption = "VIEW_CAR", .icon = Icon::Wrench, .size = {300, 92}});
    // Clear of where the sell buttons come up, so that a press too many sells nothing.
    Kit::Animate(*view, Kit::Motion::PopIn).At(Anchor::Bottom, 0, 168).Into(ui.viewCarButton);
    Localize(*view.caption, "VIEW_CAR");
    Kit::AddArrow(*view, "tutorialArrow").At(Anchor::Top, 0, 56).Into(ui.tutorialArrow);
}

}  // namespace

void BuildShowroomPanels(GameManager& hub, const Showroom& showroom) {
    SceneObject& root = hub.Object().AddChild("showroomPanels");
    auto& controller = root.Add<CustomizationController>();
    hub.customizationController = controller;
    controller.customizationPodium = showroom.customizationPodium;
    FillPartLists(controller);

    UIManager& ui = *hub.uiManager;
    ui.joystickCanvas = showroom.joystickCanvas->Object();
    // The showroom has to supply at least three guide arrows, as they are taken by fixed index.
    ui.tutorialAnimatedArrow1 = showroom.guideArrows[0];
    ui.tutorialAnimatedArrow2 = showroom.guideArrows[1];
    ui.tutorialAnimatedArrow3 = showroom.guideArrows[2];
    BuildWalkingButtons(root, ui);
    ShowroomPanels::BuildCarView(root, hub);
    ShowroomPanels::BuildPaintChoice(root, hub);
    ShowroomPanels::BuildSellOffer(root, hub);
}

}  // namespace Scenes
