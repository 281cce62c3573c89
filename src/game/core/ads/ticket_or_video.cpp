/*
 * Lets an ad ticket pay for a reward in place of a video. The icons only preview the choice; the
 * ticket is taken in PayWithTicketOrVideo, where TrySpendTicket both decides and pays.
 */
#include "game/core/ads/ticket_or_video.hpp"

#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"

namespace Game {

bool HasTicket() { return Hub().economyManager->AdTicket() > 0; }

void PayWithTicketOrVideo(VideoRequest request, const RewardAction& reward) {
    if (Hub().economyManager->TrySpendTicket()) return reward();
    std::invoke(request, *Hub().adManager, reward);
}

bool ShowTicketOrVideo(SceneObject& ticketIcon, SceneObject& videoIcon) {
    const bool forTicket = HasTicket();
    ticketIcon.SetActive(forTicket);
    videoIcon.SetActive(!forTicket);
    return forTicket;
}

}  // namespace Game
