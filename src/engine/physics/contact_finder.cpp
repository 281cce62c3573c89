/*
 * Compares the pairs that touched after the last step with where the colliders are now, and
 * returns what began, went on or ended, in order of time within the step. `Update` first settles
 * the known pairs, then lets `Examine` look for new ones around the colliders that changed. The
 * events point into the list passed in, so its elements must stay in place while they are used.
 */
#include "engine/physics/contact_finder.hpp"

#include <algorithm>

namespace Engine {
namespace {

// A binary search, so the colliders must be in ascending order of id.
const TrackedCollider* Find(const TrackedColliders& colliders, std::uint64_t id) {
    const auto found = std::ranges::lower_bound(colliders, id, {}, &TrackedCollider::id);
    return found != colliders.end() && found->id == id ? &*found : nullptr;
}

/// A pair that stays together is reported after all that entered or left on the way.
ContactEvent Stay(const TrackedCollider& first, const TrackedCollider& second, Impact touch) {
    touch.fraction = 1.0f;
    return {ContactEvent::Kind::Stay, touch, &first, &second};
}

ContactEvent Exit(const TrackedCollider& first, const TrackedCollider& second, Impact last) {
    // Going back the same way, the first touch is where they parted.
    const auto parting = FirstTouch(first.volume, second.travel - first.travel, second.volume);
    // Never before the touch itself: if they met at 0.25 and the way back touches at 0.4, they
    // part at 0.6.
    last.fraction = parting ? std::max(last.fraction, 1.0f - parting->fraction) : last.fraction;
    return {ContactEvent::Kind::Exit, last, &first, &second};
}

}  // namespace

std::vector<ContactEvent> ContactFinder::Update(const TrackedColliders& colliders) {
    std::vector<ContactEvent> events;
    // Emptied here and filled again below, so a pair that lost a collider is forgotten without an
    // exit.
    const Contacts before = std::exchange(touching_, {});
    for (const auto& [ids, touch] : before) {
        const TrackedCollider* first = Find(colliders, ids.first);
        const TrackedCollider* second = Find(colliders, ids.second);
        if (!first || !second) continue;
        const bool changed = first->changed || second->changed;
        if (const auto now = changed ? FirstTouch(first->volume, Vec3(0.0f), second->volume) : touch) {
            touching_[ids] = *now;
            events.push_back(Stay(*first, *second, *now));
        } else {
            events.push_back(Exit(*first, *second, touch));
        }
    }

    // Most things stand still, so the search starts from those that don't.
    for (const TrackedCollider& mover : colliders) {
        if (!mover.changed) continue;
        for (const TrackedCollider& other : colliders) {
            // When both changed, only the lower id examines the pair: 3 finds 7, but 7 skips 3,
            // and itself.
            if (!mover.IsNear(other) || (other.changed && other.id <= mover.id)) continue;
            if (mover.body == other.body) continue;  // parts of one body, or scenery on both sides
            // Puts a collider with a body first, and the lower id if both have one. The key is
            // then the same whichever of them moved, which the lookup in `before` relies on.
            const bool moverFirst = mover.body && (!other.body || mover.id < other.id);
            Examine(moverFirst ? mover : other, moverFirst ? other : mover, before, events);
        }
    }
    // Stable, so that an enter stays ahead of its own exit when both have the same fraction.
    std::ranges::stable_sort(events, {}, [](const ContactEvent& event) { return event.touch.fraction; });
    return events;
}

void ContactFinder::Examine(const TrackedCollider& first, const TrackedCollider& second, const Contacts& before,
                            std::vector<ContactEvent>& events) {
    const std::pair ids(first.id, second.id);
    if (before.contains(ids)) return;
    // Seen from `second`, which counts as standing where it ended, `first` makes the whole
    // relative move.
    const Vec3 motion = first.travel - second.travel;
    const auto met = FirstTouch(first.volume.MovedBy(-motion), motion, second.volume);
    if (!met) return;

    events.push_back({ContactEvent::Kind::Enter, *met, &first, &second});
    if (const auto now = FirstTouch(first.volume, Vec3(0.0f), second.volume)) {
        touching_[ids] = *now;
    } else {
        // They met on the way but are apart at the end, so the pair enters and exits within one
        // step.
        events.push_back(Exit(first, second, *met));
    }
}

}  // namespace Engine
