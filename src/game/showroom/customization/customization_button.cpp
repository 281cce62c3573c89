/*
 * Decides from the saves, the purse and the tickets what a press on a part will ask for, then
 * takes the payment and fits the part. A finished payment ends in `Unlock`, which marks the part
 * as owned. The whole panel is rebuilt afterwards, because a purchase can change what the other
 * buttons ask for. Buttons of the price list get their state and keys from
 * `InitializeButtonFromJson`, which must run before a press.
 */
#include "game/showroom/customization/customization_button.hpp"

#include "engine/storage/key_value_store.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/ads/ticket_or_video.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_keys.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/customization/customization_controller.hpp"
#include "game/showroom/customization/customization_ui_controller.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {
namespace {

using State = CustomizationButtonState;

/// The gifts follow the spoilers that are for sale.
constexpr int kLastSpoilerForSale = 6;

CustomizationUIController& Panel() { return *Hub().customizationController->customizationUiController; }

// A reward can arrive after the panel has let go of its car; there is then no view to refresh.
void RefreshCarView() {
    if (!Panel().carEntity) return;
    Panel().RebuildRows();
    Hub().uiManager->ResetShowroomVehicleIdCard();
}

}  // namespace

void CustomizationButton::OnStart() { button->OnClick(*this, &CustomizationButton::OnButtonClicked); }

void CustomizationButton::InitializeButtonFromJson(const CustomizationItem& item, int index, CustomizationType type,
                                                   const Ref<ShowroomCarEntity>& carEntity,
                                                   const CustomizationItemExtended& extendedItem) {
    currentCarEntity = carEntity;
    itemType = type;
    itemIndex = index;
    pType = extendedItem.purchaseType;
    itemCost = item.cost;
    // A part that the player can't afford is given for one video.
    rewardCountNeed = pType == PurchaseType::Reward ? std::max(1, ToInt(extendedItem.cost)) : 1;
    // The key is built from `itemType` and `itemIndex`, and `CurrentState` also reads `pType` and
    // `itemCost`, so all four must be set first. Rim 2 counts its progress under
    // "RewardProgress_Rim_2".
    rewardProgressKey = "RewardProgress_" + OwnedKey();
    buttonState = CurrentState();

    iconPlacement->SetSprite(item.icon);
    costText->SetText(EconomyManager::GetFormattedString(itemCost));
    selectedText->SetActive(false);
    frameImage->color = buttonState == State::Money ? defaultColor : RewardedColor;
    if (buttonState == State::Purchased) CheckSelection();
    UpdateButtonVisuals();
}

void CustomizationButton::InitializeGiftButton() {
    itemIndex = giftItemIndex;
    currentCarEntity = Panel().carEntity;
    ShowPriceContainer();
    CheckSelection();
    // Gifts open in the order of their index: with the last spoiler for sale at 6, index 7 needs
    // one gift won and index 8 needs two.
    SetActive(Saved::Int(Saved::kGiftsWon) >= itemIndex - kLastSpoilerForSale);
}

std::string CustomizationButton::OwnedKey() const { return fmt::format("{}_{}", NameOf(itemType), itemIndex); }

// Ownership is checked first, so an owned part is not sold again whatever the purse holds. A Money
// part priced 500 gives `Money` with 500 in the purse and `Reward` with 499; a Reward part prefers
// a ticket to a video.
State CustomizationButton::CurrentState() const {
    const EconomyManager& economy = *Hub().economyManager;
    if (Saved::Int(OwnedKey()) == 1) return State::Purchased;
    if (pType == PurchaseType::Reward) return HasTicket() ? State::Ticket : State::Reward;
    return economy.GlobalMoney() >= itemCost ? State::Money : State::Reward;
}

void CustomizationButton::UpdateButtonVisuals() {
    rewardProgress = Saved::Int(rewardProgressKey);
    ShowPriceContainer();
    checkImage->SetActive(buttonState == State::Purchased);
    const std::string count = fmt::format("{}/{}", rewardProgress, rewardCountNeed);
    rewardCountText->SetText(rewardCountNeed == 1 ? Localized("FREE") : count);
    ticketCountText->SetText(rewardCountNeed == 1 ? Localized("USE") : count);
}

void CustomizationButton::ShowPriceContainer() {
    buyContainer->SetActive(buttonState == State::Money);
    rewardedContainer->SetActive(buttonState == State::Reward);
    ticketContainer->SetActive(buttonState == State::Ticket);
}

void CustomizationButton::CheckSelection() {
    // Falls back to the car of the podium that the walker reached last. With no car there either,
    // the text and the check are hidden and the frame gets its default colour.
    if (!currentCarEntity) currentCarEntity = Hub().customizationController->assignedShowroomCar;
    if (!currentCarEntity) Log::Warning("[CustomizationButton] currentCarEntity is null, cannot check selection");

    const bool fitted = currentCarEntity && IsFitted();
    selectedText->SetActive(static_cast<bool>(currentCarEntity));
    selectedText->SetText(Localized(fitted ? "SELECTED" : "CHOOSE"));
    frameImage->color = fitted ? selectedColor : defaultColor;
    checkImage->SetActive(fitted);
}

bool CustomizationButton::IsFitted() const {
    const ShowroomCarEntity& car = *currentCarEntity;
    // The order must follow `CustomizationType`, whose value is the index: a Spoiler reads the
    // second entry.
    const int fitted[] = {car.selectedRimIndex, car.selectedSpoilerIndex, car.selectedWindowIndex};
    return fitted[static_cast<int>(itemType)] == itemIndex;
}

void CustomizationButton::OnButtonClicked() {
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    switch (buttonState) {
        case State::Money:
            Buy();
            break;
        case State::Reward:
            // `Progress` is handed over as a callback and refreshes the view itself, since the
            // video may end long after this press has been handled.
            Hub().adManager->ShowRewardedAdCustomization({*this, &CustomizationButton::Progress});
            break;
        case State::Ticket:
            if (Hub().economyManager->TrySpendTicket()) Progress();
            break;
        case State::Purchased:
            Fit();
            break;
    }
    Panel().RecordCustomizationRelatedAnalytics(fmt::format("{}_changed", NameOf(itemType)));
    RefreshCarView();
}

void CustomizationButton::Buy() {
    // Coins that were still flying to an unlock area may have emptied the purse since the row was built.
    EconomyManager& economy = *Hub().economyManager;
    if (economy.GlobalMoney() < itemCost) return;
    economy.SetGlobalMoney(economy.GlobalMoney() - itemCost);
    Unlock();
}

// The count is saved at each step, so a part that needs several videos can be finished later. With
// 2 saved and 3 needed, this call stores 3 and unlocks.
void CustomizationButton::Progress() {
    const int progress = Saved::Int(rewardProgressKey) + 1;
    Store().SetInt(rewardProgressKey, progress);
    if (progress >= rewardCountNeed) Unlock();
    RefreshCarView();
}

// `Fit` does nothing when the car has been left, but ownership is saved either way.
void CustomizationButton::Unlock() {
    Fit();
    Store().SetInt(OwnedKey(), 1);
}

void CustomizationButton::Fit() const {
    // A reward may arrive after the car has been left, or sold. The part is then only owned.
    if (currentCarEntity && currentCarEntity == Panel().carEntity) currentCarEntity->CustomizeItem(itemType, itemIndex);
}

}  // namespace Game
