#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scene_object.hpp"

namespace Tavrin {
namespace ArrayExtensionMethods {

/// -1 when the predicate holds for no element.
template <std::ranges::forward_range Sequence, class Predicate>
int FirstIndex(const Sequence& sequence, Predicate predicate) {
    const auto found = std::ranges::find_if(sequence, predicate);
    return found == std::end(sequence) ? -1 : static_cast<int>(std::distance(std::begin(sequence), found));
}

/// -1 when no element equals the item.
template <std::ranges::forward_range Sequence, class Item>
int IndexOfItem(const Sequence& sequence, const Item& item) {
    return FirstIndex(sequence, [&item](const auto& element) { return element == item; });
}

/// For a sequence that may be absent, which is logged.
template <std::ranges::forward_range Sequence, class Item>
int IndexOfItem(const Sequence* sequence, const Item& item) {
    if (sequence) return IndexOfItem(*sequence, item);
    Engine::Log::Error("IndexOfItem Caused: source collection is null");
    return -1;
}

template <std::ranges::range Sequence, class Action>
Sequence& ForEach(Sequence& sequence, Action action) {
    std::ranges::for_each(sequence, action);
    return sequence;
}

/// Throws when the list is empty.
template <std::ranges::random_access_range List>
const auto& GetRandom(const List& list) {
    return list.at(Engine::Random::Range(0, static_cast<int>(list.size())));
}

template <std::ranges::random_access_range List>
List& Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i + 1 < count; ++i) std::ranges::swap(list[i], list[Engine::Random::Range(i, count)]);
    return list;
}

}  // namespace ArrayExtensionMethods

namespace TransformExtensionMethods {

/// The children go at the end of the frame.
inline void DestroyChildren(Engine::SceneObject& parent) { parent.DestroyChildren(); }

}  // namespace TransformExtensionMethods
}  // namespace Tavrin
