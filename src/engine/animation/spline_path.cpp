/*
 * Flattens a smooth curve through the points into samples close enough to join by straight lines,
 * and notes the length run up to each. This happens once, in the constructor; At then searches the
 * lengths, and Project scans the pieces. `samples_` and `distances_` grow in step, and the first
 * pair must be there before AddSegment, which continues from the back of both.
 */
#include "engine/animation/spline_path.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {
namespace {

constexpr float kSampleSpacing = 0.25f;
constexpr int kMinSamplesPerSegment = 16;
constexpr int kMaxSamplesPerSegment = 256;
constexpr float kSamePoint = 1e-4f;

// A vector this short has no dependable direction, and a zero one would divide by zero.
Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > kSamePoint ? vector / length : fallback;
}

}  // namespace

SplinePath::SplinePath(std::vector<Vec3> points) : points_(std::move(points)) {
    // A repeated point would make a segment without length, while At and Project divide by the
    // length of a piece. Only neighbours are compared, so a path may still return to an earlier
    // point.
    const auto repeats = std::ranges::unique(points_, [](Vec3 a, Vec3 b) { return glm::distance(a, b) < kSamePoint; });
    points_.erase(repeats.begin(), repeats.end());
    if (points_.empty()) return;

    samples_.push_back({points_.front(), TangentAt(0)});
    distances_.push_back(0.0f);
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) AddSegment(i);
}

Vec3 SplinePath::TangentAt(std::size_t index) const {
    const Vec3 here = points_[index];
    // A missing neighbour counts as zero, so an end points along its only segment. Arriving by 9
    // units of x and leaving by 1 of z gives (9, 0, 1) before scaling.
    const Vec3 arriving = index > 0 ? here - points_[index - 1] : Vec3(0.0f);
    const Vec3 leaving = index + 1 < points_.size() ? points_[index + 1] - here : Vec3(0.0f);
    // The longer neighbour has more say, so that a long straight stays straight up to a tight bend.
    return DirectionOr(arriving + leaving, DirectionOr(leaving, Sample{}.direction));
}

void SplinePath::AddSegment(std::size_t index) {
    const Vec3 start = points_[index];
    const Vec3 end = points_[index + 1];
    const float chord = glm::distance(start, end);
    // Handles of a cubic Bezier curve, a third of the chord from each end, which gives even speed
    // on a straight. Both segments at a point use the same tangent, so the line has no corner
    // there.
    const Vec3 startHandle = start + TangentAt(index) * (chord / 3.0f);
    const Vec3 endHandle = end - TangentAt(index + 1) * (chord / 3.0f);

    // A chord of 10 gets 40 samples; those under 4 get 16, and those from 64 up get 256.
    const int count =
        std::clamp(static_cast<int>(chord / kSampleSpacing), kMinSamplesPerSegment, kMaxSamplesPerSegment);
    // Step 0 is left out, being the last sample of the segment before or the one from the
    // constructor.
    for (int step = 1; step <= count; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(count);
        const Vec3 middle = glm::mix(startHandle, endHandle, t);
        // The last two points of de Casteljau's construction: the curve point lies between them,
        // and the line from one to the other is its tangent.
        const Vec3 behind = glm::mix(glm::mix(start, startHandle, t), middle, t);
        const Vec3 ahead = glm::mix(middle, glm::mix(endHandle, end, t), t);
        const Vec3 position = glm::mix(behind, ahead, t);
        distances_.push_back(distances_.back() + glm::distance(samples_.back().position, position));
        samples_.push_back({position, DirectionOr(ahead - behind, samples_.back().direction)});
    }
}

SplinePath::Sample SplinePath::At(float distance) const {
    if (samples_.empty()) return {};
    // The first sample strictly beyond `distance`, so the two lengths subtracted below differ.
    // With samples at 2 and 2.5, a distance of 2.1 gives t = 0.2.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    if (next == 0) return samples_.front();
    if (next == samples_.size()) return samples_.back();

    const Sample& a = samples_[next - 1];
    const Sample& b = samples_[next];
    const float t = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return {glm::mix(a.position, b.position, t), DirectionOr(glm::mix(a.direction, b.direction, t), a.direction)};
}

float SplinePath::Project(Vec3 point) const {
    float best = 0.0f;
    float bestGap = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        const Vec3 start = samples_[i - 1].position;
        const Vec3 piece = samples_[i].position - start;
        // The foot of the perpendicular as a fraction of the piece, held within its ends.
        const float t = std::clamp(glm::dot(point - start, piece) / glm::dot(piece, piece), 0.0f, 1.0f);
        const float gap = glm::distance(point, start + piece * t);
        // Strict, so the earliest of equally close places wins.
        if (gap < bestGap) {
            bestGap = gap;
            best = glm::mix(distances_[i - 1], distances_[i], t);
        }
    }
    return best;
}

}  // namespace Engine
