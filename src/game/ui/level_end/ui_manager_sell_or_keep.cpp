// The three screens of the choice: sell or keep, sell only, and sell or keep anyway.

#include "game/core/economy/money_formatter.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/ui/level_end/screen_fades.hpp"
#include "game/ui/level_end/vehicle_id_card.hpp"
#include "game/ui/level_end/won_car.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {
namespace {

constexpr float kButtonOffset = 120;
/// Beyond this a keep button would cover the middle of the sell button.
constexpr int kMostEnlargementPercent = 100;

}  // namespace

void UIManager::ArrangeKeepButtons() {
    // Puts the keep buttons at -120 and the sell buttons at 120, all at the height of
    // `sellButton`. That height is kept, so a repeated call gives the same layout. With the
    // variable off, the positions aren't touched.
    if (DVR::KEEP_BUTTON_LEFT()) {
        const float y = sellButton->AnchoredPosition().y;
        for (const auto& sell : {sellButton, sellButtonAlternative}) sell->SetAnchoredPosition({kButtonOffset, y});
        for (const auto& keep : {keepButton, keepAnywayButton}) keep->SetAnchoredPosition({-kButtonOffset, y});
    }
    // A negative size counts as 0 before the range is applied. The result is a percentage on top
    // of the normal size: 25 gives a factor of 1.25, and the limit of 100 gives 2.
    const int percent =
        InRange("KEEP_BUTTON_SIZE", std::max(DVR::KEEP_BUTTON_SIZE(), 0), {.min = 0, .max = kMostEnlargementPercent});
    for (const auto& keep : {keepButton, keepAnywayButton}) keep->Scaled(1 + static_cast<float>(percent) / 100);
}

void UIManager::ShowNonRaceUI() {
    const bool owned = Hub().showroomController->alreadyHaveCar, full = Hub().showroomController->showroomFull;
    if (owned) RecordCarAnalytics("AlreadyHaveCar");
    RecordCarAnalyticsUserHasCar("CarOffer", owned ? 1 : 0);
    ActivateMoneyCanvas(true);
    FadeOutBlackCanvas();
    if (owned || full) {
        // For an owned car nothing was set aside to be kept, and `full` still speaks of an earlier car.
        ActivateOnlySellCanvas(!owned);
    } else {
        ActivateSellAndKeepCanvas();
    }
    // All price labels are filled, whichever of the screens was opened above.
    for (const Ref<Label>& text : salePriceText) text->SetText(MoneyFormatter::Format(SalePrice()));
    vehicleCard->SetupCard();
    vehicleCard->SetActive(DVR::ID_CARD_PRESENT());
}

// `isFull` is false for a car the player already owns, which can only be sold. A full showroom
// offers to keep the car anyway if there is a podium left to unlock, and otherwise falls back to
// selling too.
void UIManager::ActivateOnlySellCanvas(bool isFull) {
    // Kept in a member because `KeepAnywayButtonCliked` unlocks this podium later, when the ticket
    // or video has been paid.
    unlockablePodium_ = Hub().showroomController->GetNextUnlockablePoduim();
    showroomIsFullText->SetActive(isFull);
    alreadyHaveText->SetActive(!isFull);
    if (!isFull || !unlockablePodium_) return ScreenFades::FadeIn(*onlySellCanvas);

    ScreenFades::FadeIn(*keepAnywayCanvas);
    TavrinCorvel::Analytics::RewardedAdSuggested("KeepAnyway_Reward");
}

void UIManager::ActivateSellAndKeepCanvas() {
    ScreenFades::FadeIn(*sellAndKeepCanvas);
    // `FadeIn` opens the whole group to touches, so the sell button is locked on its own while the
    // tutorial wants the car kept. Setting it each time also releases it once the tutorial is
    // over.
    sellButton->SetInteractable(!IsKeepTutorialPending());
    tutorialAnimatedArrowOnKeepButton->SetActive(IsKeepTutorialPending());
}

void UIManager::DisableSellAndKeepCanvas() {
    for (const auto& caption : {greatJobText, alreadyHaveText, showroomIsFullText}) caption->SetActive(false);
    // Closes all three without asking which is open. Their touches end at once, and
    // `KeepAnywayButtonCliked` relies on that: it drops a reward that comes when its canvas is no
    // longer interactable.
    for (const auto& screen : {sellAndKeepCanvas, onlySellCanvas, keepAnywayCanvas}) ScreenFades::FadeOut(*screen);
    FadeOutFreelookCanvas();
    vehicleCard->DisableCard();
}

}  // namespace Game
