/*
 * Keeps an area's ticket and video signs in step with how it can be paid for, and collects that
 * payment. Showroom entry and ticket changes both lead to UpdateAreaPurchaseMethod, which leaves
 * in ticketedArea the answer that PayWithTicket later relies on. An optionally free area either
 * fills and asks for payment once per stay, or offers a button that grants directly.
 */
#include "game/showroom/unlock_areas/rewarded_area.hpp"

#include "engine/tween/tweens.hpp"
#include "game/core/ads/ticket_or_video.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace Game {

void RewardedArea::OnStart() {
    UIManager::ShowroomEntered.Connect(*this, &RewardedArea::UpdateAreaPurchaseMethod);
    EconomyManager::OnTicketChanged.Connect(*this, &RewardedArea::UpdateAreaPurchaseMethod);
    // Areas start when the hall first opens, by which time that entry has been announced.
    UpdateAreaPurchaseMethod();
}

void RewardedArea::UpdateAreaPurchaseMethod() { ticketedArea = ShowTicketOrVideo(*ticketIcon, *videoIcon); }

bool RewardedArea::PayWithTicket() const { return ticketedArea && Hub().economyManager->TrySpendTicket(); }

void OptionallyFreeArea::OnStart() {
    // Set before the base start, whose refresh reads it to choose the signs. Without a ready
    // configuration it stays as it was, true by default, so the area charges.
    if (Ostrand::Config::Initialized()) unlockWithFill = CostsVideo();
    unlockButton->clicked.Connect(*this, &OptionallyFreeArea::UnlockButtonClicked);
    RewardedArea::OnStart();
}

void OptionallyFreeArea::UpdateAreaPurchaseMethod() {
    RewardedArea::UpdateAreaPurchaseMethod();
    if (unlockWithFill) return;
    ticketIcon->SetActive(false);
    videoIcon->SetActive(false);
}

void OptionallyFreeArea::OnFilled() {
    if (std::exchange(interactionCompleted, true)) return;
    PayWithTicket() ? Grant() : RequestVideo();
}

void OptionallyFreeArea::OnLeft() {
    interactionCompleted = false;
    if (unlockButton) unlockButton->SetActive(false);
}

void OptionallyFreeArea::UnlockButtonClicked() {
    unlockButton->SetActive(false);
    Grant();
}

void PopIn(SceneObject& object) {
    // Must be the resting scale, because it is read here as the tween's goal before the object
    // drops to zero.
    const Vec3 scale = object.LocalScale();
    object.SetLocalScale(0).SetActive(true);
    // Protected, or leaving for the next level at once would leave it at that size for good.
    Tweens::Scale(object, scale, 0.8f).WithEase(Ease::OutBounce).Protected();
}

}  // namespace Game
