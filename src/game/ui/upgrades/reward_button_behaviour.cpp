/*
 * Redraws a button's text and icon from a single reading of HasTicket, once at the start and again
 * whenever the ticket signal is raised.
 */
#include "game/ui/upgrades/reward_button_behaviour.hpp"

#include "game/core/ads/ticket_or_video.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {

void RewardButtonBehaviour::OnStart() {
    EconomyManager::OnTicketChanged.Connect(*this, &RewardButtonBehaviour::SetTicketStatus);
    // The signal reports later changes only, so the first face has to be drawn here.
    SetTicketStatus();
}

void RewardButtonBehaviour::SetTicketStatus() {
    const bool hasTicket = HasTicket();
    if (!useOriginalText) buttonText->SetText(Localized(hasTicket ? "USE" : "FREE"));
    adIcon->SetSprite(hasTicket ? Hub().uiManager->adTicketSprite : Hub().uiManager->videoSprite);
}

}  // namespace Game
