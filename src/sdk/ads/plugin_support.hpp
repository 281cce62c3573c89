#pragma once

#include <stdexcept>
#include <string>

#include "sdk/ads/ad_providers.hpp"
#include "sdk/services/foundation/thread_info.hpp"

// What makes outside plug-ins safe to lean on: their callbacks reach the main thread, and no wait on them is endless.

namespace Tavrin::Sdk::Ads {

/// A plug-in's callback. The plug-in may raise it on any thread; its handlers run on the main one.
template <class... Args>
class PluginCallback : public Signal<const Args&...>, public Owner {
public:
    void Raise(Args... args) {
        ThreadInfo::RunOnMainThread([self = Ref<PluginCallback>(*this), args...] {
            if (self) self->EmitGuarded(Log::Exception, args...);
        });
    }
};

class PluginTimeoutError : public std::runtime_error {
public:
    PluginTimeoutError(const char* step, Seconds limit)
        : std::runtime_error(fmt::format("{} got no answer within {} s.", step, limit.count())) {}
};

/// The plug-in's answer, or `PluginTimeoutError`.
template <class T>
Task<T> AnswerWithin(Task<T> answer, Seconds limit, const char* step) {
    const bool answered = co_await FinishesWithin(answer, limit);
    if (!answered) throw PluginTimeoutError(step, limit);
    co_return answer.Result();
}

}  // namespace Tavrin::Sdk::Ads

namespace Tavrin::Sdk::MediationMax {
using namespace Ads;
}
