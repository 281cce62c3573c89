#pragma once

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Keeps a rewarded button's face true to what it will cost: a ticket while the player has one, else a video.
class RewardButtonBehaviour : public Component {
public:
    Ref<Picture> adIcon;
    Ref<Label> buttonText;
    bool useOriginalText = false;  ///< Leaves the text alone; `buttonText` may then be empty.

    void SetTicketStatus();

    void OnStart() override;
};

}  // namespace Game
