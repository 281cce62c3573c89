#pragma once

#include "game/core/ads/ad_manager.hpp"

// At most placements one ad ticket stands in for the rewarded video, and is taken whenever the player has one.

namespace Game {

/// One of the broker's rewarded requests, such as `&AdManager::ShowRewardedAdGlove`.
using VideoRequest = void (AdManager::*)(RewardAction);

bool HasTicket();

/// Runs the reward at once for a ticket, or else once the video has been watched.
void PayWithTicketOrVideo(VideoRequest request, const RewardAction& reward);

/// Shows the icon of what a reward costs now, and hides the other. Answers whether that is a ticket.
bool ShowTicketOrVideo(SceneObject& ticketIcon, SceneObject& videoIcon);

}  // namespace Game
