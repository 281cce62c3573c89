#pragma once

#include <vector>

#include "game/ui/effects/flight_player.hpp"

namespace Game {

/// Chooses the moving preview of the bonus-level offer. In spite of the name, the clips take turns.
class RandomVideoSelector : public Component {
public:
    Ref<FlightPlayer> player;
    std::vector<CameraFlight> videoList;
    int selectedVideoIndex = 0;  ///< The next one.

    void SelectRandomVideo() {
        player->SetClip(videoList.at(selectedVideoIndex));
        selectedVideoIndex = (selectedVideoIndex + 1) % static_cast<int>(videoList.size());
    }
};

}  // namespace Game
