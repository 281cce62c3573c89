/*
 * Fills a lane from one participant and drives its car along the bar. `Init` must come first,
 * since it keeps the player and the goal that `OnEnable` uses to send the car to its place again
 * whenever the lane is shown. Each drive runs as a routine that waits for the end of the frame
 * before it measures the bar.
 */
#include "game/meta/time_race/ui_time_race_player.hpp"

#include "game/core/localization/localization_manager.hpp"

namespace Game {

void UI_TimeRacePlayer::Init(std::shared_ptr<const TimeRacePlayer> player, int maxLevels, int rank) {
    Player = std::move(player);
    maxLevels_ = maxLevels;
    SetRank(rank);
    SetLevels(Player->LevelsCompleted);
    nameText->SetText(Player->IsLocalPlayer ? Localized("YOU") : Player->Name);
    playerNameBackground->SetSprite(Player->IsLocalPlayer ? localPlayerNameBackground : defaultPlayerNameBackground);
    progressTrackerImage->SetSprite(Player->Sprite);
    SetRaceEndVisuals(RaceEndStates::Default);
    SetSmallerTrackLine(false);
    vfxDust->SetActive(true);
    rotationAnimation->Play();
    SetProgress(Player->Progress(maxLevels));
}

void UI_TimeRacePlayer::SetRank(int rank) {
    // Ranks beyond the sprites get no medal: with three sprites, rank 3 hides the badge.
    const bool hasMedal = rank < std::ssize(badgeSprites);
    badgeImage->SetActive(hasMedal);
    if (!hasMedal) return;
    badgeImage->SetSprite(badgeSprites[rank]);
    badgeText->SetText(std::to_string(rank + 1));
}

void UI_TimeRacePlayer::SetProgress(float progress) {
    if (Object().IsActive()) StartRoutine(DriveTo(progress));
}

Routine UI_TimeRacePlayer::DriveTo(float progress) {
    // A new lane has no width until the interface has been laid out.
    co_await EndOfFrame();
    const Vec2 from = progressTracker->AnchoredPosition();
    // Starts from the car's present position and stops at the bar's end. On a bar 400 wide, 0.3
    // leads to 120, and 1.2 to 400.
    progressTrackerAnimation->SetValues({from, 0}, {std::min(progress, 1.0f) * progressBarRect->Width(), from.y, 0});
    progressTrackerAnimation->Play();
}

void UI_TimeRacePlayer::SetSmallerTrackLine(bool isLast) {
    defaultTrackLine->SetActive(!isLast);
    lastPositionTrackLine->SetActive(isLast);
}

void UI_TimeRacePlayer::SetRaceEndVisuals(RaceEndStates state) {
    firstPlaceBackground->SetActive(state == RaceEndStates::First);
    lostRaceBackground->SetActive(state == RaceEndStates::Lost);
}

void UI_TimeRacePlayer::StopAnimations() {
    rotationAnimation->Stop();
    rotationAnimation->SetEnabled(false);
    vfxDust->SetActive(false);
}

void UI_TimeRacePlayer::OnEnable() {
    // A lane may be enabled before `Init` has given it a player.
    if (Player) SetProgress(Player->Progress(maxLevels_));
}

}  // namespace Game
