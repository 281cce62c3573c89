/*
 * Runs a small state machine, from None to Gift to Spend and back to None. A signal that an
 * upgrade button now offers a video may set Gift, claiming the gift sets Spend, and pressing an
 * upgrade button in the ticket state ends it. step_ says where the tutorial stands, while ShowStep
 * works out from it, and from what is on the screen, which panel shows and whether
 * isSkipItTutorialActive is set.
 */
#include "game/ui/tutorials/skip_it_tutorial.hpp"

#include "game/core/ads/ticket_or_video.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {
namespace {

constexpr const char* kIntroducedKey = "AlreadyIntroducedSkipit";

bool AlreadyIntroduced() { return Saved::Int(kIntroducedKey) == 1; }

bool AreUpgradesOnScreen() {
    const UIManager& ui = *Hub().uiManager;
    return ui.mainMenuContent->IsActive() && ui.upgradeCanvas->interactable;
}

}  // namespace

void SkipItTutorial::OnCreate() {
    // Brings arrows, panels and the static flag to the None state, whatever the scene had switched
    // on.
    End();
    claimGiftButton->OnClick(*this, &SkipItTutorial::OnClaimGiftButtonClicked);
    UIManager& ui = *Hub().uiManager;
    ui.OnUpgradeButtonTurnedReward.Connect(*this, &SkipItTutorial::TryShowGiftPanel);
    ui.OnValueButtonTurnedReward.Connect(*this, &SkipItTutorial::EnableValueButtonTutorialArrow);
    ui.OnResellButtonTurnedReward.Connect(*this, &SkipItTutorial::EnableResellButtonTutorialArrow);
    ui.OnAnyUpgradeButtonClick.Connect(*this, &SkipItTutorial::DisableArrows);
}

void SkipItTutorial::TryShowGiftPanel() {
    // Read before the early returns, because PointAt relies on this value even when no gift is
    // due.
    introductionEnabled_ = DVR::SKIPIT_INTRODUCTION_ENABLED();
    if (Hub().showroomCharReference->movementEnabled) return;
    // Setting the step shows nothing yet; the panel appears when OnFrame next calls ShowStep.
    if (!introductionEnabled_ || AlreadyIntroduced()) return;
    // Counted in levels played, so that the levels of a later loop through the list are past it too.
    if (Hub().levelManager->loopingLevelIndex >= DVR::SKIPIT_INTRODUCTION_LEVEL()) step_ = Step::Gift;
}

void SkipItTutorial::PointAt(SceneObject& arrow) const {
    if (introductionEnabled_ && !AlreadyIntroduced()) arrow.SetActive(true);
}

void SkipItTutorial::OnClaimGiftButtonClicked() {
    if (!Saved::FirstTime(kIntroducedKey)) return;
    // The ticket is added further down in this same call, so OnFrame never finds Spend without it
    // merely because the claim is half done.
    step_ = Step::Spend;
    ShowStep();
    EconomyManager& economy = *Hub().economyManager;
    economy.SetAdTicket(economy.AdTicket() + 1);
    Hub().uiManager->BurstTicket(1);
}

void SkipItTutorial::DisableArrows(UpgradeButtonState state) {
    // Presses in other states leave the step alone: an upgrade bought with money during Spend does
    // not lift the blocker.
    if (state == UpgradeButtonState::Ticket) End();
}

void SkipItTutorial::OnFrame() {
    // Nothing to refresh here, since End has already hidden both panels and cleared the flag.
    if (step_ == Step::None) return;
    // With the ticket gone on something else, nothing could lift the blocker.
    if (step_ == Step::Spend && !HasTicket()) return End();
    ShowStep();
}

void SkipItTutorial::End() {
    step_ = Step::None;
    valueTutorialArrow->SetActive(false);
    resellTutorialArrow->SetActive(false);
    ShowStep();
}

// Called every frame during a step, so the panels follow the menu: when the upgrades leave the
// screen both hide, but step_ is kept and the right one returns with them.
void SkipItTutorial::ShowStep() const {
    isSkipItTutorialActive = step_ != Step::None && AreUpgradesOnScreen();
    skipItGiftPanel->SetActive(isSkipItTutorialActive && step_ == Step::Gift);
    skipItBlockerPanel->SetActive(isSkipItTutorialActive && step_ == Step::Spend);
}

}  // namespace Game
