#pragma once

#include <string>

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Makes the button on its object ask for a rewarded video of a meta-game's own placement, past the game's ad broker.
/// A request lasts until its reward, or until the button is hidden.
class RewardedVideoButton : public Component {
public:
    std::string placement;
    Signal<> rewarded;

    void OnCreate() override;
    void OnDisable() override { DropRequest(); }

private:
    void Request();
    void DropRequest();
};

}  // namespace Game
