/*
 * Builds the panel where a paint is picked: two plain colour options and a rewarded one, side by
 * side. BuildPaintChoice puts an AfterKeepController on the root and links it with the hub's
 * showroomController in both directions, so that one must be set beforehand. AddOption then makes
 * each option out of a swatch and a choose button, and the panel starts hidden.
 */
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/offers/after_keep_controller.hpp"
#include "scenes/showroom_panels/panels.hpp"

namespace Scenes::ShowroomPanels {
namespace {

constexpr Vec2 kButtonSize{150, 64};

// The swatch is itself the preview button. Its caption serves as the price text and its selection
// mark as the border.
void BuildSwatch(Widget& option, AfterKeepItemView& view) {
    const auto tile =
        Kit::AddTile(option, "previewButton",
                     {.tone = view.isRewarded ? Tone::Yellow : Tone::Sky, .caption = "", .size = {150, 168}});
    tile->Dock(Anchor::Top).Into(view.previewButton);
    tile.icon->Named("colorOptionImage").Into(view.colorOptionImage);
    tile.caption->Named("priceText").Into(view.priceText);
    tile.selected->Named("selectedBorder").Into(view.selectedBorder);
    view.colorSprite = SpriteOf(Plate::RoundButton, Tone::White);
    if (view.isRewarded) Kit::AddIcon(*tile, "dearer", Icon::Upgrade, 44).At(Anchor::TopRight, -20, -18);
}

void BuildChooseButton(Widget& option, AfterKeepItemView& view) {
    const Kit::ButtonLook look{.caption = "CHOOSE", .size = kButtonSize};
    Kit::ButtonParts button;
    // Only a rewarded option has a video and a ticket icon. In a plain view rewardedChooseItems
    // and ticketChooseItems stay unset, so code that uses them has to go by isRewarded.
    if (view.isRewarded) {
        const auto offer = Kit::AddOfferButton(option, "chooseButton", look);
        offer.videoIcon->Named("rewardedChooseItems").Into(view.rewardedChooseItems);
        offer.ticketIcon->Named("ticketChooseItems").Into(view.ticketChooseItems);
        button = offer;
    } else {
        button = Kit::AddButton(option, "chooseButton", look);
    }
    button->Dock(Anchor::Bottom).Into(view.chooseButton);
    Localize(*button.caption, view.isRewarded ? "GET" : "CHOOSE");
}

AfterKeepItemView& AddOption(Widget& row, std::string name, AfterKeepController& controller, bool isRewarded) {
    // The height holds the swatch of 168 at the top and the button of 64 at the bottom, with 242 -
    // 168 - 64 = 10 between them. Change the three together.
    Widget& option = row.AddWidget(std::move(name)).Sized(150, 242);
    option.Object().Add<AfterKeepItem>();
    auto& view = option.Object().Add<AfterKeepItemView>();
    view.afterKeepController = controller;
    // Must be set before the two helpers run, since both choose their look by it.
    view.isRewarded = isRewarded;
    BuildSwatch(option, view);
    BuildChooseButton(option, view);
    return view;
}

}  // namespace

void BuildPaintChoice(SceneObject& root, GameManager& hub) {
    auto& controller = root.Add<AfterKeepController>();
    controller.showroomController = hub.showroomController;
    hub.showroomController->afterKeepController = controller;

    const auto screen = Kit::AddScreen(root, "afterKeepPanel");
    screen->Hidden().Into(controller.afterKeepPanel);
    const auto title = Kit::AddRibbon(*screen.page, "title", "", Tone::Pink, 400);
    Kit::Animate(*title, Kit::Motion::PopIn).At(Anchor::Top, 0, -116);
    Localize(*title.text, "PICK_A_PAINT");

    Widget& row =
        Kit::Animate(screen.page->AddWidget("options"), Kit::Motion::PopIn).Dock(Anchor::Bottom, 0, 32).Row(22);
    controller.colorView1 = AddOption(row, "colorView1", controller, false);
    controller.colorView2 = AddOption(row, "colorView2", controller, false);
    controller.textureView = AddOption(row, "textureView", controller, true);
}

}  // namespace Scenes::ShowroomPanels
