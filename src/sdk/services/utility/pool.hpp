#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/owner.hpp"

namespace Tavrin {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned() = 0;
    virtual void OnReleased() = 0;
};

/// Keeps released items for reuse. `T` is an `IPoolable` that something else owns; the pool forgets an item that is
/// destroyed.
template <class T>
class Pool {
public:
    using Factory = std::function<T&(const Pool&)>;

    /// Makes `preload` released items at once. A `capacity` of 0 is no limit.
    Pool(Factory factory, int preload, int capacity) : factory_(std::move(factory)), capacity_(capacity) {
        for (int i = 0; i < std::min(preload, Capacity()); ++i) {
            T& item = factory_(*this);
            released_.emplace_back(item);
            item.OnReleased();
        }
    }

    int Capacity() const { return capacity_ == 0 ? std::numeric_limits<int>::max() : capacity_; }
    int TotalCount() const { return static_cast<int>(spawned_.size() + released_.size()); }

    /// None when as many as the capacity are out.
    T* Spawn() {
        std::erase(spawned_, nullptr);
        std::erase(released_, nullptr);
        if (released_.empty()) {
            if (static_cast<int>(spawned_.size()) >= Capacity()) return nullptr;
            T& made = factory_(*this);
            released_.emplace_back(made);
        }
        T* item = released_.back().Get();
        released_.pop_back();
        spawned_.emplace_back(item);
        item->OnSpawned();
        return item;
    }

    /// Ignores an item that is not out.
    void Release(T& item) {
        if (std::erase_if(spawned_, [&item](const Engine::Ref<T>& out) { return out.Get() == &item; }) == 0) return;
        released_.emplace_back(item);
        item.OnReleased();
    }

private:
    Factory factory_;
    int capacity_;
    std::vector<Engine::Ref<T>> spawned_;
    std::vector<Engine::Ref<T>> released_;
};

}  // namespace Tavrin
