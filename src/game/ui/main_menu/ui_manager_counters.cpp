/*
 * Shows and hides the money and net worth counters, writes the level and car texts, and plays the
 * collecting bursts. The counters have two independent switches: ActivateMoneyCanvas changes their
 * alpha, while SetCountersActive and FlashMoneyCounter change whether they are active. A counter
 * is visible only when both agree.
 */
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/ui/effects/candy_burst.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {

void UIManager::ActivateMoneyCanvas(bool isActive) {
    Hub().economyManager->UpdateMoney();
    moneyCanvas->alpha = networthCanvas->alpha = isActive ? 1 : 0;
}

void UIManager::SetCountersActive(bool money, bool networth) {
    // A hide left over from a flash would otherwise switch off a counter that has just been asked
    // for.
    CancelInvoke(&UIManager::HideMoneyCounter);
    moneyCanvas->SetActive(money);
    networthCanvas->SetActive(networth);
}

void UIManager::FlashMoneyCounter() {
    // Active with no hide pending means that the counter is there to stay, so a flash must not put
    // a time limit on it. During an earlier flash the code goes on and starts the three seconds
    // afresh.
    if (moneyCanvas->Object().IsActiveSelf() && !IsInvoking(&UIManager::HideMoneyCounter)) return;
    moneyCanvas->SetActive(true);
    CancelInvoke(&UIManager::HideMoneyCounter);
    Invoke(&UIManager::HideMoneyCounter, 3);
}

void UIManager::EnableAndSetLevelText() {
    levelText->SetText(fmt::format("{} {}", Localized("LEVEL"), Hub().levelManager->loopingLevelIndex + 1));
    levelText->SetActive(true);
    levelTextBG->SetActive(true);
}

void UIManager::DisableLevelText() {
    levelText->SetActive(false);
    levelTextBG->SetActive(false);
}

void UIManager::ChangeCarText() {
    // The bounds are the valid indexes of modelList, since at() throws on an index outside the
    // list.
    const int model = Saved::Int("ModelIndex", 0, 0, static_cast<int>(modelList.size()) - 1);
    carText->SetText("You got a " + modelList.at(model));
}

void UIManager::AnnounceBurst() {
    Hub().soundManager->Play_MoneyCollect();
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
}

void UIManager::BurstMoney() {
    AnnounceBurst();
    candyBurstObject->Play();
}

void UIManager::BurstTicket() {
    AnnounceBurst();
    candyBurstObjectTicket->Play();
}

void UIManager::BurstTicket(int amount) {
    AnnounceBurst();
    candyBurstObjectTicket->Play(amount);
}

}  // namespace Game
