/*
 * Keeps each offered list of bindings together with a reference to its owner and leaves a list out
 * once that owner is gone. Lookup by name goes through the same filtered and sorted view as
 * listing, so both see the same entries.
 */
#include "engine/debug/debug_bindings.hpp"

#include <algorithm>
#include <tuple>

namespace Engine {

void DebugBindings::Add(const Owner& owner, std::vector<DebugBinding> bindings) {
    // Lists of owners that are gone are dropped only here, so both readers have to skip them until
    // then.
    std::erase_if(offers_, [](const Offer& offer) { return !offer.owner; });
    offers_.push_back({owner, std::move(bindings)});
}

std::vector<const DebugBinding*> DebugBindings::All() const {
    std::vector<const DebugBinding*> all;
    for (const Offer& offer : offers_) {
        if (!offer.owner) continue;
        for (const DebugBinding& binding : offer.bindings) all.push_back(&binding);
    }
    std::ranges::stable_sort(all, {}, [](const DebugBinding* entry) { return std::tie(entry->path, entry->order); });
    return all;
}

const DebugBinding* DebugBindings::Find(std::string_view member) const {
    const auto all = All();
    const auto found = std::ranges::find(all, member, &DebugBinding::member);
    return found == all.end() ? nullptr : *found;
}

}  // namespace Engine
