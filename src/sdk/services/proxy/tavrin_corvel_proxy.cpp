/*
 * Keeps the current bridge and event source in two shared pointers that start with placeholders
 * and are never null, which lets the accessors dereference them unchecked.
 */
#include "sdk/services/proxy/tavrin_corvel_proxy.hpp"

#include <utility>

namespace ZizudaRovaz::TavrinCorvelProxy {
namespace {

class DummyTavrinCorvelBridge final : public ITavrinCorvelBridge {
    void ShowRewardedVideoAd(const std::string&, const std::string&) override {}
    bool IsRewardedVideoAdAvailable(const std::string&) override { return false; }
    void TrackDesignEvent(const std::string&, float) override {}
};

std::shared_ptr<ITavrinCorvelBridge> implementation = std::make_shared<DummyTavrinCorvelBridge>();
std::shared_ptr<IEvents> eventsImplementation = std::make_shared<IEvents>();

}  // namespace

// The reference belongs to the bridge held now. A later injection may destroy that object, so call
// this each time instead of storing the result.
ITavrinCorvelBridge& Instance() { return *implementation; }

IEvents& Events() { return *eventsImplementation; }

void InjectImplementation(std::shared_ptr<ITavrinCorvelBridge> bridge) {
    if (bridge) implementation = std::move(bridge);
}

void InjectEventsImplementation(std::shared_ptr<IEvents> events) {
    // Handlers connected to the previous instance stay with it and do not move to the new one.
    if (events) eventsImplementation = std::move(events);
}

}  // namespace ZizudaRovaz::TavrinCorvelProxy
