/*
 * Builds the screen for looking at one car: a close button, a vehicle card, a tray for changing
 * parts and a row of sell buttons. BuildCarView makes the screen and passes its page or tray to
 * the helpers, which store their widgets in UIManager's fields through Into. The hub's uiManager
 * and customizationController are dereferenced here, so both must be set before the call.
 */
#include "game/showroom/customization/customization_controller.hpp"
#include "game/ui/ui_manager.hpp"
#include "scenes/level_end/vehicle_card.hpp"
#include "scenes/showroom_panels/panels.hpp"

namespace Scenes::ShowroomPanels {
namespace {

void BuildSellButtons(Widget& page, UIManager& ui) {
    Widget& row = page.AddWidget("sellButtons").Dock(Anchor::Bottom, 0, 12).Row(16);
    Kit::ButtonLook look{
        .tone = Tone::Yellow, .caption = "SELL", .size = {240, 96}, .detail = "", .detailIcon = Icon::Cash};

    const auto plain = Kit::AddButton(row, "sellShowroomCarButton", look);
    plain->Into(ui.sellShowroomCarButton);
    plain.detail->Named("sellShowroomCarAmountText").Into(ui.sellShowroomCarAmountText);
    Localize(*plain.caption, "SELL");

    const auto twice = Kit::AddOfferButton(row, "sellShowroomCarDoublePriceButton", look);
    twice->Into(ui.sellShowroomCarDoublePriceButton);
    twice.detail->Named("sellShowroomCarDoubleAmountText").Into(ui.sellShowroomCarDoubleAmountText);
    twice.videoIcon->Named("doubleSellVideoObject").Into(ui.doubleSellVideoObject);
    twice.ticketIcon->Named("doubleSellTicketObject").Into(ui.doubleSellTicketObject);
    // The shared look captions both buttons SELL; this key is what sets the second one apart.
    Localize(*twice.caption, "SELL_DOUBLE");
}

void BuildNotAvailableCover(Widget& tray, UIManager& ui) {
    Picture& cover = tray.AddPicture("customizationCanvasNotAvailablePanel", SpriteOf(Plate::Card, Tone::Navy));
    cover.Fill().Blocking().Hidden().Into(ui.customizationCanvasNotAvailablePanel);
    Kit::AddIcon(cover, "lock", Icon::Lock, 84).At(Anchor::Left, 76, 2);
    // The left inset of 136 keeps the notice clear of the lock, which is 84 wide and centred at
    // 76, so it reaches to 76 + 42 = 118.
    Localize(cover.AddLabel("notice", "", Kit::Outlined(28)).Fill(136, 20, 24, 16).Wrapped(), "CANNOT_CUSTOMIZE");
}

}  // namespace

void BuildCarView(SceneObject& root, GameManager& hub) {
    UIManager& ui = *hub.uiManager;
    const auto screen = Kit::AddScreen(root, "customizationCanvas");
    screen->Hidden().Into(ui.customizationCanvas);
    Widget& page = *screen.page;

    Kit::AddCloseButton(page, "closeCustomizationButton")
        .At(Anchor::TopLeft, 46, -44)
        .Into(ui.closeCustomizationButton);
    // It covers the level number, which means nothing here.
    ui.showroomIdCard =
        BuildVehicleCard(page.AddWidget("showroomIdCard").Dock(Anchor::Top, 0, -78).Scaled(0.9f).Hidden());

    Picture& tray = Kit::AddCard(page, "tray", {516, 180}, Tone::Navy).Dock(Anchor::Bottom, 0, 118).Blocking();
    BuildCustomizationPanel(tray, *hub.customizationController);
    // The cover goes into the tray after the panel, as the later sibling, since it has to lie over
    // the buttons it blocks.
    BuildNotAvailableCover(tray, ui);
    BuildSellButtons(page, ui);
}

}  // namespace Scenes::ShowroomPanels
