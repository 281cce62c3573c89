/*
 * Runs one paint option from setup to purchase. The controller fills in the paint and prices, and
 * either button previews the paint on the car. The choose button then goes on to Succeed, at once
 * for a plain option or as the callback of a ticket or video for a rewarded one. Setup must come
 * before a press, since preview and saving read the assigned fields.
 */
#include "game/showroom/offers/after_keep_item_view.hpp"

#include "game/core/ads/ticket_or_video.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/showroom/offers/after_keep_controller.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {
namespace {

constexpr float kSelectedScale = 1.1f;

}  // namespace

void AfterKeepItemView::OnStart() {
    previewButton->OnClick(*this, &AfterKeepItemView::Preview);
    chooseButton->OnClick(*this, &AfterKeepItemView::Choose);
}

void AfterKeepItemView::SetUpColor(int paintId, Color color, float carPrice) {
    itemType = ItemType::Color;
    assignedColorID = paintId;
    assignedColor = color;
    colorOptionImage->Tinted(color).SetSprite(colorSprite);
    // Both prices are equal, so ShowCost shows the same sum whether or not the option is rewarded.
    defaultCarPrice = multipliedCarPrice = carPrice;
    ShowCost();
}

void AfterKeepItemView::SetUpCoating(int paintId, const TextureSpritePair& coating, float carPrice, float coatedPrice) {
    itemType = ItemType::Texture;
    assignedColorID = paintId;
    assignedTexture = coating.texture;
    assignedTextureSprite = coating.sprite;
    // White replaces the tint that an earlier colour may have left on the image.
    colorOptionImage->Tinted(kWhite).SetSprite(coating.sprite);
    defaultCarPrice = carPrice;
    multipliedCarPrice = coatedPrice;
    ShowCost();
}

void AfterKeepItemView::ShowCost() {
    priceText->SetText(EconomyManager::GetFormattedString(isRewarded ? multipliedCarPrice : defaultCarPrice));
    // The ad is reported as suggested only if the option is rewarded and ShowTicketOrVideo returns
    // false.
    if (!isRewarded || ShowTicketOrVideo(*ticketChooseItems, *rewardedChooseItems)) return;
    TavrinCorvel::Analytics::RewardedAdSuggested("AfterKeepColor");
}

void AfterKeepItemView::SetViewAsSelected() {
    // Clears the highlight on all three options first, so that only this one keeps it.
    afterKeepController->SetViewsDefaultSize();
    SetHighlighted(true);
}

void AfterKeepItemView::SetHighlighted(bool highlighted) {
    selectedBorder->SetActive(highlighted);
    Object().SetLocalScale(highlighted ? kSelectedScale : 1);
}

void AfterKeepItemView::Preview() {
    afterKeepController->PreviewOnCar(*this);
    SetViewAsSelected();
    Log::Info("RESIZE VIEW");
}

void AfterKeepItemView::Choose() {
    Preview();
    if (!isRewarded) return Succeed();
    PayWithTicketOrVideo(&AdManager::ShowRewardedAdAfterKeepColorWithRV, {*this, &AfterKeepItemView::Succeed});
}

void AfterKeepItemView::Succeed() {
    // While a reward was on its way, the player may have tried another option, or taken one.
    if (!afterKeepController->afterKeepPanel->IsActiveSelf()) return;
    afterKeepController->PreviewOnCar(*this);
    // The net worth follows the saved paint.
    afterKeepController->SaveColorOptionOnCar(assignedColorID);
    // Closing the panel also makes the check at the top turn away a reward that arrives later.
    afterKeepController->HideUI();
}

}  // namespace Game
