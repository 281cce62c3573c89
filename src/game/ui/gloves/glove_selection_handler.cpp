/*
 * Keeps which gloves are owned and which one is worn, and mirrors both in the states of the
 * buttons. `OnStart` ties the buttons to this handler, then reads the ownership list, then marks
 * the worn glove, and each of these steps needs the one before it. The ticket and the video both
 * end in `Unlock`, which saves the list and puts the glove on at once. The worn glove is stored
 * under a key of its own, apart from the list.
 */
#include "game/ui/gloves/glove_selection_handler.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/storage/stored_arrays.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_keys.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"

namespace Game {
namespace {

constexpr const char* kOwnedKey = "GlovesActivated";

AvatarController& Avatar() { return *Hub().playerControllerReference->avatarReference; }

}  // namespace

void GloveSelectionHandler::OnStart() {
    for (int i = 0; i < std::ssize(gloveButtons); ++i) gloveButtons[i]->InitializeButton(i, *this);
    LoadActivatedList();
    LoadGloves();
}

void GloveSelectionHandler::LoadActivatedList() {
    const std::vector<int> saved = StoredArrays::LoadInts(kOwnedKey).value_or(std::vector<int>());
    // Copies what both lists have room for. With five gloves, a saved list of two fills the first
    // two entries and leaves the rest as they were, and one of seven loses its last two and is
    // then written back with five.
    std::copy_n(saved.begin(), std::min(saved.size(), ActivatedList.size()), ActivatedList.begin());
    ActivatedList.at(0) = 1;  // The bare hand.
    if (saved.size() <= ActivatedList.size()) return;
    Log::Error("\"{}\" lists {} gloves, but there are {}.", kOwnedKey, saved.size(), ActivatedList.size());
    StoredArrays::SaveInts(kOwnedKey, ActivatedList);
}

void GloveSelectionHandler::LoadGloves() {
    for (std::size_t i = 0; i < gloveButtons.size(); ++i) {
        // Only owned gloves are touched here, so a locked button keeps the state it already has.
        if (ActivatedList.at(i) == 1) gloveButtons[i]->state = GloveButtonState::Active;
    }
    // `MarkAsWorn` rather than `GloveSelected`, because the choice comes from the store and
    // needn't be written back. The last index goes along as a limit, 7 for eight gloves, since
    // `MarkAsWorn` throws on an ID without a button.
    MarkAsWorn(Saved::Int(Saved::kSelectedGlove, 0, 0, static_cast<int>(gloveButtons.size()) - 1));
}

void GloveSelectionHandler::UpdateButtonVisuals() const {
    for (const auto& button : gloveButtons) button->UpdateButtonVisuals();
}

void GloveSelectionHandler::MarkAsWorn(int gloveID) {
    // Releasing the old button before marking the new one matters when both are the same: it goes
    // to Active and straight back to Selected. On the first call there is no old button.
    if (selectedButton_) selectedButton_->state = GloveButtonState::Active;
    selectedButton_ = gloveButtons.at(gloveID);
    selectedButton_->state = GloveButtonState::Selected;
    UpdateButtonVisuals();
}

void GloveSelectionHandler::GloveSelected(int gloveID) {
    MarkAsWorn(gloveID);
    Store().SetInt(Saved::kSelectedGlove, gloveID);
    Avatar().ActivateGlove(gloveID);
}

void GloveSelectionHandler::GloveTicketClicked(int gloveID) {
    if (Hub().economyManager->TrySpendTicket()) Unlock(gloveID);
}

void GloveSelectionHandler::GloveRewardClicked(int gloveID) {
    // The reward callback takes no argument, so the glove's ID has to wait in a member until
    // `RewardedGlove` reads it.
    rewardedGloveID_ = gloveID;
    Hub().adManager->ShowRewardedAdGlove({*this, &GloveSelectionHandler::RewardedGlove});
}

void GloveSelectionHandler::Unlock(int gloveID) {
    ActivatedList.at(gloveID) = 1;
    // Ownership is stored before `GloveSelected` stores the glove as worn, so the saved choice
    // doesn't run ahead of the saved list.
    StoredArrays::SaveInts(kOwnedKey, ActivatedList);
    GloveSelected(gloveID);
}

void GloveSelectionHandler::PanelActivated() {
    ShowPanel(true);
    TavrinCorvel::Bridge().TrackDesignEvent("GloveSkinButtonClicked:" + UIManager::LevelTag(), 0);
    Avatar().ActivateGloveSelectionCamera();
    // Chosen anew at each opening, so the pictures follow the current avatar. Both lists need at
    // least as many entries as there are images, or `at` throws.
    const auto& pictures = Saved::IsFemaleSelected() ? femaleGloves : maleGloves;
    for (std::size_t i = 0; i < gloveImageInButtons.size(); ++i) gloveImageInButtons[i]->SetSprite(pictures.at(i));
    UpdateButtonVisuals();
}

void GloveSelectionHandler::PanelDeactivated() {
    ShowPanel(false);
    Avatar().DeactivateGloveSelectionCamera();
}

void GloveSelectionHandler::ShowPanel(bool shown) const {
    glovePanel->SetActive(shown);
    Hub().uiManager->mainMenuContent->SetActive(!shown);
    mainMenuGroup->alpha = shown ? 0 : 1;
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
}

}  // namespace Game
