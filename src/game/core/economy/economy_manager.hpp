#pragma once

#include <string>

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "game/core/economy/money_formatter.hpp"
#include "sdk/services/utility/scriptable_data.hpp"

namespace Game {

class LeaderboardManager;

/// Keeps the three currencies: money, the net worth of the kept cars, and ad tickets. They live in the key-value
/// store. On the counters a loss shows at once and a gain counts up after a pause. Keeping them at 0 or more is the
/// callers' task. The net worth is the worth of the kept cars as the showroom counts it (`CountNetWorth`), so that
/// a keep, a sale, a part or a paint changes it only through the list of cars.
class EconomyManager : public Component {
public:
    static inline Signal<> OnMoneyChanged;
    static inline Signal<> OnTicketChanged;

    Ref<LeaderboardManager> leaderboardManager;
    Ref<Button> boostScoreButton;
    Ref<Button> noThanksButton;
    /// The score that the leaderboard ranks.
    Tavrin::IntScriptableData garageValueLeaderboard{"GarageValueLeaderboard"};

    float GlobalMoney() const;
    void SetGlobalMoney(float value);
    float NetWorth() const;
    /// Leaves the net-worth counter to the caller.
    void SetNetWorth(float value);
    int AdTicket() const;
    void SetAdTicket(int value);
    /// Spends one ticket if there is one.
    bool TrySpendTicket();

    /// Once for each installation.
    void GiveInitialMoney();
    void EarnMoney(float amount);
    /// Pays for a sale from the showroom. The net worth falls once the car has left the list.
    void SellCar(float carPrice) { Sell(carPrice); }
    /// `carPrice` is the doubled price.
    void SellCarDoublePrice(float carPrice) { Sell(carPrice); }
    /// Remembers the kept car's price for the leaderboard step. The net worth rises once the car is in the list.
    void KeepCar(float carPrice) { tempPrice_ = carPrice; }
    /// Sets the net worth to `keptCarsWorth`, shows it, and tells the showroom-value mission.
    void CountNetWorth(float keptCarsWorth);

    // These write an amount to its counter at once.
    void UpdateMoney();
    void UpdateNetWorth();
    void UpdateTicket();

    std::string GetFormattedMoney() const { return MoneyFormatter::Format(GlobalMoney()); }
    std::string GetFormattedNetWorth() const { return MoneyFormatter::Format(NetWorth()); }
    static std::string GetFormattedString(float money) { return MoneyFormatter::Format(money); }
    static std::string FormatString(float amount) { return MoneyFormatter::Format(amount); }
    static std::string FormatStringNoCurrency(float amount) { return MoneyFormatter::FormatNoCurrency(amount); }

    // The leaderboard step that follows a keep

    /// Opens the leaderboard and, after a pause, adds the price of the car kept last to the score.
    void KeepCarAndShowLeaderboard() { StartRoutine(UpdateAndShowLeaderboard()); }
    void BoostButtonClicked();
    /// Adds the price and runs the step again, so that the car counts three times in all.
    void BoostRewarded();
    void NoThanksButtonClicked() { CloseLeaderboard(); }
    void LateClosePanelAfterReward() { CloseLeaderboard(); }

    void OnStart() override;

private:
    void Sell(float carPrice);
    Routine UpdateAndShowLeaderboard();
    /// Adds to the score the prices that a leaderboard step had saved but not yet counted when the program last
    /// ended. Runs at start, before the leaderboard has read the score.
    void CountPendingLeaderboardScore();
    void ShowLeaderboardButtons(bool shown);
    /// The keep goes on, once.
    void CloseLeaderboard();

    Tween moneyCount_;
    Tween ticketCount_;
    float tempPrice_ = 0;  ///< Of the car kept last.
};

}  // namespace Game
