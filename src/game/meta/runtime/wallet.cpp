/*
 * Pays an amount into a wallet's currency at the end of a token's flight across the screen.
 * `UISendToWallet` looks the wallet up through `WalletManager` and passes the start point and
 * easings to `SendCurrency`. That builds one routine: grow, hop, fly, release the token, then pay.
 */
#include "game/meta/runtime/wallet.hpp"

#include "engine/core/log.hpp"
#include "sdk/services/utility/easing.hpp"
#include "sdk/services/utility/routine.hpp"
#include "sdk/services/utility/tavrin_pool.hpp"

namespace Game {
namespace {

constexpr Vec3 kHop{0, 40, 0};

}  // namespace

void Wallet::SendCurrency(int amount, Vec2 screenPoint, Tavrin::EasingFunction grow, Tavrin::EasingFunction hop,
                          Tavrin::EasingFunction fly, std::function<void()> onOver) {
    Tavrin::Routine flight;
    // Without a particle there is no token, and the routine holds only the payment, which is still
    // made.
    if (const Ref<SceneObject> token =
            currency.particle ? Tavrin::TavrinPool::Spawn(currency.particle, Object()) : nullptr) {
        const Vec3 start(Object().Get<Widget>()->FromScreen(screenPoint), 0);
        const auto mix = [](Vec3 from, Vec3 to, float t) { return from + (to - from) * t; };
        const auto scale = [token](Vec3 value) { token->SetLocalScale(value); };
        const auto move = [token](Vec3 value) { token->SetLocalPosition(value); };
        move(start);
        // A start of (100, 200) hops to (100, 240) and then flies to local zero. The three stages
        // take `stageSeconds` each.
        flight.Interpolate<Vec3>(scale, mix, Vec3(0), Vec3(1), std::move(grow), stageSeconds)
            .Interpolate<Vec3>(move, mix, start, start + kHop, std::move(hop), stageSeconds)
            .Interpolate<Vec3>(move, mix, start + kHop, Vec3(0), std::move(fly), stageSeconds)
            .Then([token] { Tavrin::TavrinPool::Release(token); });
    }
    // Started without an owner, so that hiding the wallet in mid-flight doesn't lose the amount.
    flight.Then([paid = currency, amount, onOver] {
        // Works on a copy of the currency and captures nothing of the wallet. The amount is added
        // first, so `onOver` runs after the payment.
        paid.Add(amount);
        if (onOver) onOver();
    });
    flight.Start();
}

Wallet* WalletManager::GetWallet(const CurrencyData& currency) const {
    for (const Ref<Wallet>& wallet : wallets) {
        // Matches by key, so the caller's currency may be a different object; empty references are
        // skipped and the first match wins.
        if (wallet && wallet->currency.Key() == currency.Key()) return wallet.Get();
    }
    return nullptr;
}

void UISendToWallet::Send(const CurrencyData& currency, int amount, std::function<void()> onOver) const {
    Wallet* wallet = WalletManager::Instance().GetWallet(currency);
    if (!wallet) return Log::Error("Cannot find wallet to send currency of type {}", currency.KeyName());
    using namespace Tavrin::Easing;
    wallet->SendCurrency(amount, startPosition->ScreenRect().Centre(), BackOut, BackOut, QuadraticOut,
                         std::move(onOver));
}

}  // namespace Game
