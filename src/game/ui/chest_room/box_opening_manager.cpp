/*
 * Runs one visit to the chest room, where keys open chests and one chest hides the prize.
 * PopulatePanel resets the panel, fills the chests and lets them appear; Open then spends a key
 * per chest and pays out. When the keys run out, a ticket or video refills them through
 * MoreKeysClicked, while opening the last chest or declining ends in NoThanksClicked. During a
 * reveal, isRevealingPrice_ holds back further openings until EndReveal.
 */
#include "game/ui/chest_room/box_opening_manager.hpp"

#include "engine/storage/key_value_store.hpp"
#include "engine/text/numbers.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_keys.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/ui/chest_room/chest_object_ui.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/utility/collections.hpp"

namespace Game {
namespace {

using Tavrin::ArrayExtensionMethods::GetRandom;

constexpr const char* kRoomSeenKey = "BoxOpeningShowed";

/// Sets the scale for good, whatever was animating it.
void SetScale(SceneObject& object, float scale) {
    Tweens::KillOwnedBy(object);
    object.SetLocalScale(scale);
}

}  // namespace

void BoxOpeningManager::OnStart() {
    MoreKeysButton->OnClick(*this, &BoxOpeningManager::ShowMoreKeysRewardedVideo);
    NoThanksButton->OnClick(*this, &BoxOpeningManager::NoThanksClicked);
}

void BoxOpeningManager::PopulatePanel(float priceMultiplier) {
    ResetChests();
    SetActive(true);
    priceMultiplier_ = priceMultiplier;
    keyCount_ = kKeysAtOnce;
    SetChests();
    UIManager::RecordRegularAnalytics("ChestPanelActivated");
}

void BoxOpeningManager::SetChests() {
    const int giftsWon = Saved::Int(Saved::kGiftsWon);
    isPricesEnded_ = giftsWon >= std::ssize(PriceSprites);
    // The saved count doubles as the index of the next gift: with five sprites, counts 0 to 4 pick
    // one, and from 5 on the prize is money.
    priceSprite_ = isPricesEnded_ ? MoneySprite : PriceSprites[giftsWon];
    PriceImage->SetSprite(priceSprite_);
    MoneyPriceText->SetText(FormatFloat(MoneyPriceAmount));
    MoneyPriceText->SetActive(isPricesEnded_);

    // Comes first, because the loop skips the chest chosen here.
    PutPrizeIn(*GetRandom(ChestObjects));
    for (const Ref<ChestObjectUI>& chest : ChestObjects) {
        if (chest != prizeChest_) PutMoneyIn(*chest);
    }
    StartRoutine(AnimateChestsComeOut());
}

void BoxOpeningManager::PutPrizeIn(ChestObjectUI& chest) {
    prizeChest_ = chest;
    // A gift carries no money, so it adds 0 to the total; a money prize of 500 at a multiplier of
    // 2 is worth 1000.
    chest.Fill(priceSprite_, isPricesEnded_ ? priceMultiplier_ * MoneyPriceAmount : 0);
}

void BoxOpeningManager::PutMoneyIn(ChestObjectUI& chest) {
    chest.Fill(MoneySprite, GetRandom(MoneyAmountList) * priceMultiplier_);
}

Routine BoxOpeningManager::AnimateChestsComeOut() {
    for (const Ref<SceneObject>& object : AnimatedUIObjects) {
        Tweens::Scale(*object, 1, 0.15f).WithEase(Ease::OutBack).Protected();
        // Each object starts 0.1 seconds after the one before and takes 0.15, so they overlap;
        // with six, the buttons come on after about 0.6 seconds.
        co_await WaitSeconds(0.1f);
    }
    SwitchButtons(true);
}

void BoxOpeningManager::SwitchPriceAndMoney(ChestObjectUI& chest) {
    // The old prize chest is refilled first, while prizeChest_ still points at it; the other order
    // would overwrite the prize just placed.
    PutMoneyIn(*prizeChest_);
    PutPrizeIn(chest);
}

void BoxOpeningManager::Open(ChestObjectUI& chest) {
    if (isRevealingPrice_) return;
    // The key is not yet taken off here, so 1 means that this opening uses the last.
    const bool lastChance = keyCount_ == 1 && !isPriceFound_;
    if (lastChance && DVR::CHESTROOM_AUTOWIN() && Saved::FirstTime(kRoomSeenKey)) SwitchPriceAndMoney(chest);

    chest.ShowContent();
    // Compared after the possible swap, which may just have made this chest the prize.
    const bool isPrize = prizeChest_.Get() == &chest;
    if (isPrize) {
        isRevealingPrice_ = isPriceFound_ = true;
        SwitchButtons(false);
        chest.RevealPrize(PriceGoPos->Position());
    }
    if (isPrize && !isPricesEnded_) {
        Store().SetInt(Saved::kGiftsWon, Saved::Int(Saved::kGiftsWon) + 1);
    } else {
        Hub().uiManager->CollectMoneyFromChests(chest.MoneyAmount());
    }
    ChestOpened(chest.MoneyAmount());
}

void BoxOpeningManager::ChestOpened(float moneyAmount) {
    ++openedChestsCount_;
    --keyCount_;
    totalMoneyEarned_ += moneyAmount;
    // The lowered count is the index of the key just used: going from 3 to 2 shrinks the key at 2.
    SceneObject& key = *KeysOwned.at(keyCount_);
    Tweens::KillOwnedBy(key);
    Tweens::Scale(key, 0, 0.1f).WithEase(Ease::OutSine);

    // Checked before the keys, so that no more are offered once nothing is left to open.
    if (openedChestsCount_ == std::ssize(ChestObjects)) {
        KeysOwnedPanel->SetActive(false);
        Invoke(&BoxOpeningManager::NoThanksClicked, 2.5f);
    } else if (keyCount_ == 0) {
        SwitchButtons(false);
        Invoke(&BoxOpeningManager::EnableMoreKeys, isRevealingPrice_ ? 3.5f : 1.0f);
    }
}

void BoxOpeningManager::EndReveal() {
    isRevealingPrice_ = false;
    if (keyCount_ > 0) SwitchButtons(true);
}

void BoxOpeningManager::SwitchButtons(bool interactable) {
    for (const Ref<ChestObjectUI>& chest : ChestObjects) {
        if (!chest->IsOpened()) chest->ChestButton->SetInteractable(interactable);
    }
}

void BoxOpeningManager::EnableMoreKeys() {
    KeysOwnedPanel->SetActive(false);
    TavrinCorvel::Analytics::RewardedAdSuggested("More_Keys_Reward");
    Tweens::Scale(MoreKeysButton->Object(), 1, 0.4f).WithEase(Ease::OutBack);
    Invoke(&BoxOpeningManager::EnableNoThanks, 2.5f);
}

void BoxOpeningManager::EnableNoThanks() { NoThanksButton->SetActive(true); }

void BoxOpeningManager::ShowMoreKeysRewardedVideo() {
    if (Hub().economyManager->TrySpendTicket()) return MoreKeysClicked();
    RecordMoreKeys("MoreKeysButton");
    Hub().adManager->ShowRewardedAdMoreChestKeys({*this, &BoxOpeningManager::MoreKeysClicked});
}

void BoxOpeningManager::RecordMoreKeys(const std::string& initialString) {
    UIManager::RecordRegularAnalytics(initialString);
}

void BoxOpeningManager::MoreKeysClicked() {
    // A reward may come after the player has stopped waiting for it and left.
    if (!Object().IsActive() || keyCount_ > 0) return;
    // The offer schedules this button 2.5 seconds ahead; left pending, it would appear during the
    // new round.
    CancelInvoke(&BoxOpeningManager::EnableNoThanks);
    KeysOwnedPanel->SetActive(true);
    SetScale(MoreKeysButton->Object(), 0);
    NoThanksButton->SetActive(false);
    for (const Ref<SceneObject>& key : KeysOwned) SetScale(*key, 1);
    SwitchButtons(true);
    keyCount_ = kKeysAtOnce;
}

void BoxOpeningManager::NoThanksClicked() {
    SetActive(false);
    Saved::FirstTime(kRoomSeenKey);
    ResetChests();
    Hub().uiManager->ActivateCarSellKeepRelatedCanvas();
}

void BoxOpeningManager::ResetChests() {
    for (const Ref<ChestObjectUI>& chest : ChestObjects) chest->Close();
    for (const Ref<SceneObject>& object : AnimatedUIObjects) SetScale(*object, 0);
    KeysOwnedPanel->SetActive(true);
    SetScale(MoreKeysButton->Object(), 0);
    NoThanksButton->SetActive(false);
    isPriceFound_ = isRevealingPrice_ = false;
    // Counts across refills, so it is cleared only with the whole panel.
    openedChestsCount_ = 0;
}

}  // namespace Game
