/*
 * Draws a glove's button by its state and sends a press to the selection handler along with the
 * glove's index. Ticket and Reward both mean locked, and differ in how the glove is paid for.
 * UpdateButtonVisuals picks between them by whether there is a ticket, so the state may change
 * while drawing.
 */
#include "game/ui/gloves/glove_reward_button.hpp"

#include "engine/core/log.hpp"
#include "game/core/ads/ticket_or_video.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/ui/gloves/glove_selection_handler.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {

using enum GloveButtonState;

void GloveRewardButton::InitializeButton(int buttonIndex, GloveSelectionHandler& handler) {
    gloveSelectionHandler_ = handler;
    gloveID_ = buttonIndex;
    gloveButton->OnClick(*this, &GloveRewardButton::OnGlovebuttonClicked);
    // The state must already be set, since it decides what is drawn.
    UpdateButtonVisuals();
}

void GloveRewardButton::UpdateButtonVisuals() {
    const bool locked = state == Ticket || state == Reward;
    purchaseOptionVisuals->SetActive(locked);
    selectedImage->SetActive(state == Selected);
    if (!locked) return;

    const bool hasTicket = HasTicket();
    // A locked glove moves from Reward to Ticket once there is a ticket, and back when there is
    // none, so the next press takes the way of paying that is shown.
    state = hasTicket ? Ticket : Reward;
    const std::string word = hasTicket ? "USE" : "FREE";
    purchaseOptionText->SetText(useOriginalText ? word : Localized(word));
    purchaseOptionImage->SetSprite(hasTicket ? Hub().uiManager->adTicketSprite : Hub().uiManager->videoSprite);
}

void GloveRewardButton::OnGlovebuttonClicked() {
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    switch (state) {
        case Active:
            gloveSelectionHandler_->GloveSelected(gloveID_);
            break;
        case Selected:
            Log::Info("ALREADY USING THIS SKIN");
            break;
        case Ticket:
            gloveSelectionHandler_->GloveTicketClicked(gloveID_);
            break;
        case Reward:
            gloveSelectionHandler_->GloveRewardClicked(gloveID_);
            break;
    }
    // Drawn again after the handler, which may have changed the state or the tickets.
    UpdateButtonVisuals();
}

}  // namespace Game
