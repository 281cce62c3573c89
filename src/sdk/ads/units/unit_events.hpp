#pragma once

#include "sdk/ads/units/waterfall_ad_manager.hpp"

namespace Tavrin::Sdk::Ads {

/// Availability as a unit's events tell it, which follows the provider's reports and a tick a second.
struct AdAvailability {
    bool isAllowed = false;
    AdInfoPtr loadedAd;

    bool IsAvailable() const { return isAllowed && loadedAd; }
};

/// Raises a provider's events again, on a later turn of the main thread, so that the game never hears of an outcome
/// from inside its own request.
class UnitEventRelay : public Owner {
public:
    UnitEventRelay(const UnitEventRelay&) = delete;
    virtual ~UnitEventRelay() = default;

    /// Stops listening to the provider, and stops the tick.
    void Deinitialize();

protected:
    explicit UnitEventRelay(UnitContext context) : context_(std::move(context)) {}

    template <class... Args>
    void Relay(Signal<Args...>& source, std::type_identity_t<std::function<void(Args...)>> handler) {
        source.Connect(*listening_, [this, handler](Args... args) { Post([=] { handler(args...); }); });
    }

    void StartTicking();
    void ForgetLoadedAd();
    virtual void AnnounceAvailability() = 0;

    AdAvailability adAvailability;

private:
    void Post(std::function<void()> work);
    void Tick();

    UnitContext context_;
    std::optional<Owner> listening_{std::in_place};
    CancelSource ticking_;
    bool announcedAvailable_ = false;
};

class FullScreenAdEvents final : public IRewardedAdEvents, public UnitEventRelay {
public:
    explicit FullScreenAdEvents(UnitContext context) : UnitEventRelay(std::move(context)) {}

    void Initialize(IFullScreenAdProviderEvents& provider);

private:
    void AnnounceAvailability() override;
};

class BannerAdEvents final : public IBannerAdEvents, public UnitEventRelay {
public:
    explicit BannerAdEvents(UnitContext context) : UnitEventRelay(std::move(context)) {}

    Signal<bool, AdInfoPtr> AdAvailabilityChanged;

    void Initialize(IBannerAdProviderEvents& provider);
    void MarkAdAsUnloaded() { ForgetLoadedAd(); }

private:
    void AnnounceAvailability() override;
};

}  // namespace Tavrin::Sdk::Ads
