/*
 * Keys are sorted and their missing slopes filled in once, at construction, so that evaluating is
 * a binary search and one cubic Hermite piece between two neighbouring keys. NaturalSlope needs
 * the sorted order, and Evaluate reads the slopes unchecked because the constructor has set each
 * of them.
 */
#include "engine/animation/curve.hpp"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

float SlopeBetween(const Curve::Key& a, const Curve::Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Stable, so keys at the same time keep their given order. The curve jumps there, and takes
    // the value of the last one.
    std::ranges::stable_sort(keys_, {}, &Key::time);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (!keys_[i].slope) keys_[i].slope = NaturalSlope(i);
    }
}

Curve Curve::Constant(float value) { return {{0.0f, value}}; }
Curve Curve::Linear(float from, float to) { return {{0.0f, from}, {1.0f, to}}; }
Curve Curve::Smooth(float from, float to) { return {{0.0f, from, 0.0f}, {1.0f, to, 0.0f}}; }

float Curve::NaturalSlope(std::size_t index) const {
    if (keys_.size() < 2) return 0.0f;
    if (index == 0) return SlopeBetween(keys_[0], keys_[1]);
    const float before = SlopeBetween(keys_[index - 1], keys_[index]);
    if (index + 1 == keys_.size()) return before;
    // Slopes of 1 and 3 on the two sides give 2 * 3 / 4 = 1.5, nearer the gentler one.
    const float after = SlopeBetween(keys_[index], keys_[index + 1]);
    // The harmonic mean keeps a run of rising keys rising, and a peak is flat.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // The first key strictly later than `time`, so the span below is never zero.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float rest = 1.0f - t;
    // With flat ends only the first part counts: from 0 to 1 at t = 0.25 it gives 0.0625 * 2.5 =
    // 0.156.
    return a.value + (b.value - a.value) * t * t * (3.0f - 2.0f * t) +
           span * t * rest * (*a.slope * rest - *b.slope * t);
}

}  // namespace Engine
