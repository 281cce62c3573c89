#pragma once

#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Asks for a rating every few levels until one is given, and holds interstitials back from one level before.
class RatingPanelController : public Component {
public:
    Ref<SceneObject> ratingPanel;
    Ref<SceneObject> starContainer;
    std::vector<Ref<SceneObject>> stars;  ///< The lit ones, first to fifth.
    Ref<Button> rateButton, laterButton;
    Ref<Label> thankYouText;
    Ref<Button> closeButton;

    /// At every regular level load, before the level is counted.
    void CheckRatingPanelShouldBeActivated();
    void InitializeRatingPanel();
    void StarButtonClicked(int starCount);
    void OnRateButtonClicked();
    void LateCallThanksUI();
    void OnLaterButtonClicked();
    void OnCloseButtonClicked() const;

    void OnStart() override;

private:
    void LightStars(int count) const;
    Routine ReviewPanelRequest();

    // Levels from one showing to the next. 0 is never.
    int ratingLaunchFirstLevelDelay_ = 0;
    int ratingSessionFirstLevelDelay_ = 0;
    int ratingLaterNextLevelDelay_ = 0;

    bool gameLaunchedFirstTime_ = false;  ///< Levels played are counted, and not this run's loads.
    bool alreadyRated_ = false;
    int panelCallTime_ = 0;  ///< Level loads in this run, or since "later".
};

}  // namespace Game
