#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace Engine {

/// A smooth open line through a list of points, addressed by the distance along it.
class SplinePath {
public:
    struct Sample {
        Vec3 position{0.0f};
        Vec3 direction{0.0f, 0.0f, 1.0f};  ///< Of travel; unit length.
    };

    SplinePath() = default;
    explicit SplinePath(std::vector<Vec3> points);

    const std::vector<Vec3>& Points() const { return points_; }
    float Length() const { return distances_.empty() ? 0.0f : distances_.back(); }

    /// `distance` is clamped to the line.
    Sample At(float distance) const;
    /// The distance along the line at which it comes closest to `point`.
    float Project(Vec3 point) const;

private:
    Vec3 TangentAt(std::size_t index) const;
    void AddSegment(std::size_t index);

    std::vector<Vec3> points_;
    std::vector<Sample> samples_;   ///< Close enough together to be joined by straight lines.
    std::vector<float> distances_;  ///< Of each sample.
};

}  // namespace Engine
