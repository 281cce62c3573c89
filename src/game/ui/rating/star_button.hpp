#pragma once

#include "game/ui/rating/rating_panel_controller.hpp"

namespace Game {

/// One of the rate-us panel's five stars.
class StarButton : public Component {
public:
    Ref<RatingPanelController> ratingPanelController;
    int starCount = 1;
    Ref<Button> starButton;

    void OnStart() override {
        starButton->OnClick(*this, [this] { ratingPanelController->StarButtonClicked(starCount); });
    }
};

}  // namespace Game
