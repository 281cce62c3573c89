#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/tracked_collider.hpp"

namespace Engine {

struct ContactEvent {
    enum class Kind { Enter, Stay, Exit };

    Kind kind;
    Impact touch;                  ///< Of `first` on `second`; its fraction is of the step.
    const TrackedCollider* first;  ///< Belongs to a body.
    const TrackedCollider* second;
};

/// Remembers which colliders touch, and works out what has changed. Internal to this folder.
class ContactFinder {
public:
    /// The events of one step, earliest first.
    std::vector<ContactEvent> Update(const TrackedColliders& colliders);

private:
    using Contacts = std::map<std::pair<std::uint64_t, std::uint64_t>, Impact>;

    void Examine(const TrackedCollider& first, const TrackedCollider& second, const Contacts& before,
                 std::vector<ContactEvent>& events);

    Contacts touching_;  ///< By the ids of the pair.
};

}  // namespace Engine
