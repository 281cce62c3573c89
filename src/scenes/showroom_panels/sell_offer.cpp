/*
 * Builds the panel in which a buyer calls with an offer for a car. BuildSellOffer puts a
 * ShowroomOfferManager on the root, links it with the hub and the showroomController, gives it its
 * tuning and car icons, and then builds the hidden panel, whose widgets it stores in the manager.
 * The car's picture, the offer's text and the price start out blank. The accept and decline
 * buttons are only stored here, without a click handler.
 */
#include "art/cars/car_catalog.hpp"
#include "art/cars/car_icons.hpp"
#include "engine/storage/data_node.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/offers/showroom_offer_manager.hpp"
#include "scenes/showroom_panels/panels.hpp"

namespace Scenes::ShowroomPanels {
namespace {

void BuildPitch(Widget& content, ShowroomOfferManager& offers) {
    Picture& stage = Kit::AddCard(content, "stage", {400, 300}, Tone::Blue).Dock(Anchor::Top);
    // The rays are 520 across and the stage only 400 by 300, so a clipping widget just inside the
    // card cuts them off. The car and the text are added to the stage itself, outside that clip.
    Kit::AddRays(stage.AddWidget("clip").Fill(4, 8, 4, 4).Clipped(12), "rays", 520, kWhite.WithAlpha(0.5f));
    stage.AddPicture("carIcon", Sprite{}).At(0, -20).Sized(345, 230).Into(offers.carIcon);
    stage.AddLabel("offerText", "", Kit::Outlined(34)).At(Anchor::Top, 0, -38).Sized(376, 48).Into(offers.offerText);

    Widget& price = content.AddWidget("price").At(Anchor::Top, 0, -340).Row(10);
    Kit::AddIcon(price, "cash", Icon::CashPile, 64);
    price.AddLabel("offeredFinalPriceText", "", Kit::Coloured(52, Tone::Yellow)).Into(offers.offeredFinalPriceText);
}

}  // namespace

void BuildSellOffer(SceneObject& root, GameManager& hub) {
    auto& offers = root.Add<ShowroomOfferManager>();
    hub.showroomOfferManager = offers;
    offers.showroomController = hub.showroomController;
    const DataNode tuning = DataNode::Load("showroom/sell_offer.json");
    offers.showFrequency = tuning.Get<int>("showFrequency");
    offers.priceMultiplier = tuning.Get<float>("priceMultiplier");
    // One icon for each car in catalogue order, so an icon is found by the car's place in the
    // catalogue, not by its id.
    for (const CarInfo& car : CarCatalog()) offers.carIcons.push_back(Sprite::Of(CarIcon(car.id)));

    const auto panel =
        Kit::AddPanel(root, "callPanel", {.size = {470, 640}, .ribbon = Tone::Purple, .closeButton = ""});
    panel->Hidden().Into(offers.callPanel);
    panel.window->At(0, -50);
    Localize(*panel.title, "BUYER_CALLING");
    Widget& content = panel.content->Named("sellCarOfferPanel").Into(offers.sellCarOfferPanel);
    BuildPitch(content, offers);

    const auto accept = Kit::AddOfferButton(content, "acceptSellCarButton", {.caption = "SELL", .size = {300, 88}});
    accept->At(Anchor::Bottom, 0, 108).Into(offers.acceptSellCarButton);
    Localize(*accept.caption, "SELL");
    const auto decline = Kit::AddTextButton(content, "declineSellCarButton", "NO_THANKS");
    decline->At(Anchor::Bottom, 0, 28).Into(offers.declineSellCarButton);
    Localize(*decline.caption, "NO_THANKS");
}

}  // namespace Scenes::ShowroomPanels
