#pragma once

#include <map>
#include <mutex>
#include <optional>

namespace Art {

/// Values that are made on first use and then kept. Threads may share it, and make different values side by side.
template <class Key, class Value>
class OnceMap {
public:
    template <class Make>
    const Value& Get(const Key& key, const Make& make) {
        Slot& slot = SlotOf(key);
        const std::scoped_lock lock(slot.mutex);
        if (!slot.value) slot.value.emplace(make());
        return *slot.value;
    }

private:
    struct Slot {
        std::mutex mutex;
        std::optional<Value> value;
    };

    Slot& SlotOf(const Key& key) {
        const std::scoped_lock lock(mutex_);
        return slots_[key];
    }

    std::mutex mutex_;
    std::map<Key, Slot> slots_;
};

}  // namespace Art
