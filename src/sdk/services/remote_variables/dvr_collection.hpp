#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/services/remote_variables/observable.hpp"

namespace ZizudaRovaz::Ostrand {

/// The key in capitals, without a legacy type prefix ("B_", "I_", "F_" or "S_").
std::string NormalizeKey(std::string_view key);

/// The remote variables of one type. Every key is normalised, and an entry stays where it is until `Clear`.
template <class T>
class DvrCollection {
public:
    /// True when the key is new.
    bool AddOrSet(std::string_view key, const T& value) {
        const auto [entry, added] = entries_.try_emplace(NormalizeKey(key), value);
        if (!added) entry->second.SetValue(value);
        return added;
    }

    /// Null when the key is not held.
    Observable<T>* TryGet(std::string_view key) {
        const auto entry = entries_.find(NormalizeKey(key));
        return entry == entries_.end() ? nullptr : &entry->second;
    }

    Observable<T>& GetOrCreate(std::string_view key, const T& value) {
        return entries_.try_emplace(NormalizeKey(key), value).first->second;
    }

    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::map<std::string, Observable<T>> entries_;
};

}  // namespace ZizudaRovaz::Ostrand
