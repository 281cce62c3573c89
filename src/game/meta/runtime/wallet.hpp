#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/meta/runtime/currency_data.hpp"
#include "sdk/services/utility/singleton.hpp"
#include "sdk/services/utility/steps.hpp"

namespace Game {

/// The place on screen that a currency flies to. It sits on a widget.
class Wallet : public Component {
public:
    explicit Wallet(CurrencyData held) : currency(std::move(held)) {}

    CurrencyData currency;
    float stageSeconds = 0.3f;  ///< Of each of a flight's three stages.

    /// The currency's particle grows at that pixel, hops and flies here; then the amount is added and `onOver` called.
    void SendCurrency(int amount, Vec2 screenPoint, Tavrin::EasingFunction grow, Tavrin::EasingFunction hop,
                      Tavrin::EasingFunction fly, std::function<void()> onOver);
};

class WalletManager : public Tavrin::Singleton<WalletManager> {
public:
    std::vector<Ref<Wallet>> wallets;

    /// Null when no wallet holds that currency.
    Wallet* GetWallet(const CurrencyData& currency) const;
};

/// Pays into a currency's wallet from a place in the interface.
class UISendToWallet : public Component {
public:
    Ref<Widget> startPosition;

    void Send(const CurrencyData& currency, int amount, std::function<void()> onOver = {}) const;
};

}  // namespace Game
