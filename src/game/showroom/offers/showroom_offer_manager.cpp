/*
 * Counts showroom entries and, when enough have passed, offers to buy a random car at a raised
 * price. The walker is held still until the player answers. Decline shows an ad and closes the
 * offer; Accept closes it and asks for a rewarded ad, whose callback changes the view and
 * schedules the sale. The offered car and its boosted price are kept in members across these
 * steps.
 */
#include "game/showroom/offers/showroom_offer_manager.hpp"

#include "engine/text/numbers.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/avatar/value_bands.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/utility/collections.hpp"

namespace Game {
namespace {

constexpr float kSecondsBeforeSale = 0.5f;

}  // namespace

void ShowroomOfferManager::OnStart() {
    acceptSellCarButton->OnClick(*this, &ShowroomOfferManager::Accept);
    declineSellCarButton->OnClick(*this, &ShowroomOfferManager::Decline);
}

void ShowroomOfferManager::ShowroomEntered() {
    // Returns before the count, so entries made while offers are disabled don't bring the next one
    // closer.
    if (!DVR::ENABLE_OFFER_PANEL()) return;
    DisableOfferPanel();
    sellCarOfferPanel->SetActive(false);
    // With a showFrequency of 3, the first two entries return here and the third goes on.
    if (++showroomEnteredCount < showFrequency) return;

    // Reset even if there turns out to be no car to sell; the next chance then comes after another
    // full round of entries.
    showroomEnteredCount = 0;
    canOfferSellCar = !showroomController->generatedCarList.empty();
    if (canOfferSellCar) ShowSellCarOffer();
}

void ShowroomOfferManager::ShowSellCarOffer() {
    TavrinCorvel::Analytics::RewardedAdSuggested("ShowroomSellCarOffer_Reward");
    callPanel->SetActive(true);
    sellCarOfferPanel->SetActive(true);

    offeredCar_ =
        Tavrin::ArrayExtensionMethods::GetRandom(showroomController->generatedCarList)->Get<ShowroomCarEntity>();
    carIcon->SetSprite(carIcons.at(offeredCar_->carModelID));
    // Kept without the value multiplier, which is applied only for the label. A car at 1000 with a
    // priceMultiplier of 2 passes 2000 to the sale, while a value multiplier of 1.5 makes the
    // label show 3000.
    carBoostedPrice = offeredCar_->GetCustomizedCarPrice() * priceMultiplier;
    offerText->SetText(Localized("SELL_FOR_MORE", {FormatFloat(priceMultiplier)}));
    // What the sale will pay, as the sell buttons of the car view show it.
    offeredFinalPriceText->SetText(EconomyManager::GetFormattedString(carBoostedPrice * CarValueMultiplier()));
    TurnToOfferedCar();
    Hub().showroomCharReference->movementEnabled = false;
}

void ShowroomOfferManager::TurnToOfferedCar() const {
    Hub().uiManager->interactedShowroomItem = showroomController->showroomItems.at(offeredCar_->placedPodiumIndex);
}

void ShowroomOfferManager::Accept() {
    // Must come before the ad: it turns movement back on, and OnRewarded drops the sale if
    // movement is off.
    Close();
    Hub().adManager->ShowRewardedSellCarOffer({*this, &ShowroomOfferManager::OnRewarded});
}

void ShowroomOfferManager::Decline() {
    Hub().adManager->ShowInterAd("DeclineSellOffer");
    Close();
}

void ShowroomOfferManager::Close() {
    DisableOfferPanel();
    Hub().showroomCharReference->movementEnabled = true;
}

void ShowroomOfferManager::OnRewarded() {
    // The walker is free while the reward is on its way. It may have reached another podium by now, or have stopped
    // walking to view a car, or have left; and the offered car may have been sold.
    if (!offeredCar_ || !offeredCar_->Object().IsActive() || !Hub().showroomCharReference->movementEnabled) return;
    // The sale is passed only a price, so the interacted item is set again in case it has changed
    // since the offer.
    TurnToOfferedCar();
    Hub().uiManager->ChangeViewBeforeSell();
    Invoke(&ShowroomOfferManager::CompleteSale, kSecondsBeforeSale);
}

void ShowroomOfferManager::CompleteSale() { Hub().uiManager->SellSpecialOfferCar(carBoostedPrice); }

}  // namespace Game
