// Selling a kept car: for its price, for twice that, or for what a buyer has offered.

#include "game/core/ads/ticket_or_video.hpp"
#include "game/core/avatar/value_bands.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/showroom/unlock_areas/unlock_car_rv.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {
namespace {

constexpr float kCelebrationSeconds = 2;

}  // namespace

// Both the labels and the sales use this, so the amount shown is the amount paid. A customized
// price of 100,000 with a multiplier of 1.5 gives 150,000, and 300,000 for double.
float UIManager::ViewedCarPrice() const {
    return interactedShowroomItem->assignedCar->GetCustomizedCarPrice() * CarValueMultiplier();
}

void UIManager::SetSellText() {
    ShowSellPrices();
    TavrinCorvel::Analytics::RewardedAdSuggested("DoubleSellCar");
}

void UIManager::ShowSellPrices() {
    const float price = ViewedCarPrice();
    sellShowroomCarAmountText->SetText(EconomyManager::GetFormattedString(price));
    sellShowroomCarDoubleAmountText->SetText(EconomyManager::GetFormattedString(price * 2));
    ShowTicketOrVideo(*doubleSellTicketObject, *doubleSellVideoObject);
}

void UIManager::SellInteractedCar() {
    // Stays off until AfterSellOperations, so a second press during the celebration can't sell the
    // same car again.
    sellShowroomCarButton->SetInteractable(false);
    Hub().economyManager->SellCar(ViewedCarPrice());
    CompleteShowroomSale("SellInteractedCar", ViewedPodium());
}

void UIManager::SellInteractedCarDoublePrice() {
    // The player may have stopped waiting for the reward, and sold the car or gone on to another.
    const auto sell = [this, podium = interactedShowroomItem] {
        // Both checks are needed: the canvas may be open for another car, and the podium stays the
        // same after the view is closed.
        if (customizationCanvas->IsActiveSelf() && podium == interactedShowroomItem) SoldForDouble();
    };
    PayWithTicketOrVideo(&AdManager::ShowRewardedAdDoubleSellCar, {*this, sell});
}

void UIManager::SoldForDouble() {
    sellShowroomCarDoublePriceButton->SetInteractable(false);
    Hub().economyManager->SellCarDoublePrice(ViewedCarPrice() * 2);
    CompleteShowroomSale("SellInteractedCarDoublePrice", ViewedPodium());
}

// The offered price gets the same multiplier as a viewed car's: 200,000 at 1.5 pays 300,000.
void UIManager::SellSpecialOfferCar(float sellPrice) {
    Hub().economyManager->SellCar(sellPrice * CarValueMultiplier());
    CompleteShowroomSale("SellSpecialOfferCar", *interactedShowroomItem);
}

// The common end of all three sales, called once the money is credited. podiumInView only decides
// where the confetti plays; what is emptied and saved goes by interactedShowroomItem, which for a
// regular slot is a different podium.
void UIManager::CompleteShowroomSale(const char* eventName, ShowRoomItem& podiumInView) {
    ShowRoomItem& podium = *interactedShowroomItem;
    // The event reads the car from the podium, so it is sent before the podium is emptied.
    ShowroomCarRelatedAnalytics(eventName);
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    HideCarView();
    podium.SetIsEmpty(true);
    // A special car is recorded as sold by its own area; the others are deleted from the saved
    // cars by index.
    if (podium.isSpecialCarArea) {
        podium.unlockCarRV->SaveAsSold();
    } else {
        Hub().showroomController->DeleteCarByIndex(podium.indexInSaveData);
    }

    podiumInView.blastConfettiParticle->Play();
    BurstMoney();
    Invoke(&UIManager::AfterSellOperations, kCelebrationSeconds);
}

void UIManager::AfterSellOperations() {
    sellShowroomCarButton->SetInteractable(true);
    sellShowroomCarDoublePriceButton->SetInteractable(true);
    // The sold car stays in view through the celebration and is cleared away behind the black;
    // true tells the view change to do so.
    BlackIn([this] { ChangeViewToCharacter(true); });
}

}  // namespace Game
