/*
 * Keeps money, net worth and tickets in the store and shows them on screen. A setter saves the new
 * value at once, while the label may climb to it later, so the store and not the label holds the
 * true amount. The Update methods end any count-up and show the stored amount directly. Earnings
 * and sales also report to the daily missions.
 */
#include "game/core/economy/economy_manager.hpp"

#include "engine/storage/key_value_store.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {
namespace {

constexpr float kInitialMoney = 5000;
constexpr float kCountSeconds = 0.8f;
constexpr float kMoneyCountDelay = 1;
constexpr float kTicketCountDelay = 0.8f;

void ShowMoney(double amount) { Hub().uiManager->moneyText->SetText(MoneyFormatter::Format(amount)); }

void ShowTickets(double count) { Hub().uiManager->ticketText->SetText(std::to_string(RoundToInt(count))); }

/// Replaces `count`, so that an earlier count-up can't overwrite a later amount. The pause before it ignores the time
/// scale, and the count-up itself follows it, as tweens do.
void Count(const Owner& owner, Tween& count, double from, double to, float delay, void (*show)(double)) {
    count.Kill();
    // A smaller amount shows at once: from 8000 to 5000 the label jumps to 5000. From 5000 to 8000
    // it holds 5000 for the delay and then climbs.
    show(std::min(from, to));
    if (to <= from) return;
    count = Tweens::DelayedCall(owner, delay, [&owner, &count, from, to, show] {
                // Takes over the handle of the pause, so one Kill stops whichever of the two is
                // running. The lambda holds `count` by reference, so it must be a member that
                // outlives the tween.
                count = Tweens::Value<float>(owner, from, to, kCountSeconds, show).Protected();
            }).Protected();
}

/// The store can't hold an infinite amount.
float Finite(float amount) {
    constexpr float kMost = std::numeric_limits<float>::max();
    // NaN is tested first because clamp would let it through.
    return std::isnan(amount) ? 0 : std::clamp(amount, -kMost, kMost);
}

}  // namespace

void EconomyManager::OnStart() {
    GiveInitialMoney();
    CountPendingLeaderboardScore();
    // Ends the count-up that the initial money may have begun, so the game opens on the full
    // amount.
    UpdateMoney();
    UpdateNetWorth();
    noThanksButton->OnClick(*this, &EconomyManager::NoThanksButtonClicked);
    boostScoreButton->OnClick(*this, &EconomyManager::BoostButtonClicked);
    UpdateTicket();
    OnTicketChanged.Emit();
}

float EconomyManager::GlobalMoney() const { return Saved::Amount("GlobalMoney"); }

void EconomyManager::SetGlobalMoney(float value) {
    // Comes before the store is written, since GlobalMoney still has to give the old amount to
    // count from.
    Count(*this, moneyCount_, GlobalMoney(), Finite(value), kMoneyCountDelay, ShowMoney);
    Store().SetFloat("GlobalMoney", Finite(value));
    OnMoneyChanged.Emit();
}

float EconomyManager::NetWorth() const { return Saved::Amount("NetWorth"); }

void EconomyManager::SetNetWorth(float value) {
    Store().SetFloat("NetWorth", Finite(value));
    // A sale's count-up is left to run: it ends on the right amount.
    if (!moneyCount_.IsAlive()) UpdateMoney();
}

int EconomyManager::AdTicket() const { return Saved::Int("AdTicket", 0, 0, std::numeric_limits<int>::max()); }

void EconomyManager::SetAdTicket(int value) {
    Count(*this, ticketCount_, AdTicket(), value, kTicketCountDelay, ShowTickets);
    Store().SetInt("AdTicket", value);
    OnTicketChanged.Emit();
}

bool EconomyManager::TrySpendTicket() {
    if (AdTicket() < 1) return false;
    SetAdTicket(AdTicket() - 1);
    return true;
}

void EconomyManager::GiveInitialMoney() {
    // Added to what is there, and not through EarnMoney, so it doesn't count towards the cash
    // mission.
    if (Saved::FirstTime("MoneyGivenAtStart")) SetGlobalMoney(GlobalMoney() + kInitialMoney);
}

void EconomyManager::EarnMoney(float amount) {
    SetGlobalMoney(GlobalMoney() + amount);
    Hub().dailyMissionManager->ProgressRunnerMission(amount, DailyMissionType::CollectCash);
}

void EconomyManager::Sell(float carPrice) {
    // A sale thus advances two missions, collected cash by its price and sold cars.
    EarnMoney(carPrice);
    Hub().dailyMissionManager->ProgressMetaMission(2, DailyMissionType::SellCar);
}

void EconomyManager::CountNetWorth(float keptCarsWorth) {
    // Replaces the old worth, so the caller passes the total of the kept cars and not a change.
    SetNetWorth(keptCarsWorth);
    UpdateNetWorth();
    Hub().dailyMissionManager->ProgressMetaMission(NetWorth(), DailyMissionType::ShowroomValue);
}

void EconomyManager::UpdateMoney() {
    moneyCount_.Kill();
    ShowMoney(GlobalMoney());
}

void EconomyManager::UpdateNetWorth() { Hub().uiManager->networthText->SetText(GetFormattedNetWorth()); }

void EconomyManager::UpdateTicket() {
    // A count-up left running would write over the number shown next.
    ticketCount_.Kill();
    ShowTickets(AdTicket());
}

}  // namespace Game
