/*
 * Decides at a level load whether the rating panel opens, and takes it from the chosen star to a
 * thank-you or a postponement. OnStart reads the delays and two saved flags, from which the check
 * picks a counter and a delay. The rate button starts the store's review as a routine and the
 * thanks on a timer, so neither waits for the other.
 */
#include "game/ui/rating/rating_panel_controller.hpp"

#include "engine/storage/key_value_store.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "sdk/services/store_review/store_review.hpp"

namespace Game {
namespace {

constexpr const char* kShownKey = "GameLauchedFirstTime";  // Saved games have this spelling.
constexpr const char* kRatedKey = "AlreadyRated";
constexpr float kThanksDelay = 1;

// Lowers a value above 1 by one: 4 gives 3, while 1 and 0 stay. 0 keeps its meaning of never.
int ToDelay(int remoteValue) { return remoteValue > 1 ? remoteValue - 1 : remoteValue; }

}  // namespace

void RatingPanelController::OnStart() {
    ratingLaunchFirstLevelDelay_ = ToDelay(DVR::RATING_LAUNCH_FIRST_LEVEL_DELAY());
    ratingSessionFirstLevelDelay_ = ToDelay(DVR::RATING_SESSION_FIRST_LEVEL_DELAY());
    ratingLaterNextLevelDelay_ = ToDelay(DVR::RATING_NEXT_LEVEL_DELAY());
    gameLaunchedFirstTime_ = !Store().HasKey(kShownKey);
    alreadyRated_ = Saved::Int(kRatedKey) != 0;

    ratingPanel->SetActive(false);
    closeButton->SetActive(false);
    thankYouText->SetActive(false);
    rateButton->OnClick(*this, &RatingPanelController::OnRateButtonClicked);
    laterButton->OnClick(*this, &RatingPanelController::OnLaterButtonClicked);
    closeButton->OnClick(*this, &RatingPanelController::OnCloseButtonClicked);
}

void RatingPanelController::CheckRatingPanelShouldBeActivated() {
    ++panelCallTime_;
    const int count = gameLaunchedFirstTime_ ? Hub().levelManager->loopingLevelIndex : panelCallTime_;
    const int delay = gameLaunchedFirstTime_ ? ratingLaunchFirstLevelDelay_ : ratingSessionFirstLevelDelay_;
    // A delay of 0 has to leave here, before the remainders below divide by it.
    if (alreadyRated_ || delay == 0) return;
    // With a delay of 3, counts 3 and 6 open the panel, and counts 2 and 5 set the ad manager's
    // flag one level ahead. With a delay of 1, one count does both.
    if (count != 0 && count % delay == 0) InitializeRatingPanel();
    if (count % delay + 1 == delay) Hub().adManager->ratingPanelReady = true;
}

void RatingPanelController::InitializeRatingPanel() {
    // Stored on showing, not on answering. The member read in OnStart stays as it is, so this run
    // goes on counting levels played until "later" is pressed.
    Store().SetInt(kShownKey, 1);
    rateButton->SetInteractable(false);
    LightStars(0);
    ratingPanel->SetActive(true);
}

void RatingPanelController::LightStars(int count) const {
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < count);
}

void RatingPanelController::StarButtonClicked(int starCount) {
    // In the second between rating and thanks, a star would otherwise enable the rate button
    // again.
    if (IsInvoking(&RatingPanelController::LateCallThanksUI)) return;
    LightStars(starCount);
    rateButton->SetInteractable(true);
}

void RatingPanelController::OnRateButtonClicked() {
    rateButton->SetInteractable(false);
    laterButton->SetInteractable(false);
    StartRoutine(ReviewPanelRequest());
    Invoke(&RatingPanelController::LateCallThanksUI, kThanksDelay);
    Hub().adManager->ratingPanelReady = false;
}

Routine RatingPanelController::ReviewPanelRequest() {
    Log::Info("CALLED");
    auto* reviewManager = FindService<Tavrin::IStoreReview>();
    if (!reviewManager) co_return;
    const auto request = reviewManager->RequestReviewFlow();
    while (!request.IsDone()) co_await NextFrame();
    // A failed or empty request just ends the routine; the thanks come from the timer all the
    // same.
    if (request.HasFailed() || !request.Result()) co_return;

    const Task<bool> flow = reviewManager->LaunchReviewFlow(*request.Result());
    while (!flow.IsDone()) co_await NextFrame();
    if (!flow.HasFailed() && flow.Result()) Log::Info("COMPLETED RATING");
}

void RatingPanelController::LateCallThanksUI() {
    laterButton->SetActive(false);
    rateButton->SetActive(false);
    starContainer->SetActive(false);
    thankYouText->SetActive(true);
    closeButton->SetActive(true);
    Store().SetInt(kRatedKey, 1);
    alreadyRated_ = true;
}

void RatingPanelController::OnLaterButtonClicked() {
    ratingPanel->SetActive(false);
    // Starts a new count under the "later" delay: with a delay of 4, the fourth load from now
    // opens the panel. None of this is saved, so the next run starts with the delays from OnStart.
    panelCallTime_ = 0;
    gameLaunchedFirstTime_ = false;
    ratingSessionFirstLevelDelay_ = ratingLaterNextLevelDelay_;
    Hub().adManager->ratingPanelReady = false;
}

void RatingPanelController::OnCloseButtonClicked() const { ratingPanel->SetActive(false); }

}  // namespace Game
