/*
 * Measures how far each pixel lies from the nearest covered place and from the nearest uncovered
 * one, and stores the difference as alpha at half the size. DistanceFieldOf must seed both grids
 * before it spreads them and spread them before it reads them. Distances stay squared until that
 * reading, where the roots are taken.
 */
#include "engine/text/distance_field.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

// Stands for a cell without a seed. It is finite because Crossing subtracts cells: two equal large
// values cancel to 0, where two infinities would give NaN.
constexpr float kFar = 1e10f;

/// Squared distances on a grid, spread out from their seeds one axis at a time (Felzenszwalb and Huttenlocher).
class SquaredDistances {
public:
    SquaredDistances(int width, int height)
        : width_(width),
          height_(height),
          cells_(static_cast<std::size_t>(width) * height),
          line_(std::max(width, height)),
          starts_(line_.size() + 1),
          roots_(line_.size()) {}

    float& At(int x, int y) { return cells_[static_cast<std::size_t>(y) * width_ + x]; }

    // Columns go first and rows then build on their results, since squared distances add up by
    // axis. A seed 3 across and 4 down gives 16 after the columns and 9 + 16 = 25 after the rows.
    void Spread() {
        for (int x = 0; x < width_; ++x) SpreadAlong(&At(x, 0), width_, height_);
        for (int y = 0; y < height_; ++y) SpreadAlong(&At(0, y), 1, width_);
    }

private:
    /// Replaces a line of cells with the lower envelope of the parabolas rooted at each.
    void SpreadAlong(float* cells, std::ptrdiff_t stride, int count) {
        // The envelope needs the old values while the results overwrite the cells, so it works
        // from this copy.
        for (int i = 0; i < count; ++i) line_[i] = cells[i * stride];
        int last = 0;
        roots_[0] = 0;
        starts_[0] = -kFar;
        starts_[1] = kFar;
        for (int i = 1; i < count; ++i) {
            // A parabola that the new one overtakes before its own start is nowhere lowest, so it
            // is dropped and the crossing is taken again with the one before it.
            float crossing = Crossing(roots_[last], i);
            while (last > 0 && crossing <= starts_[last]) crossing = Crossing(roots_[--last], i);
            roots_[++last] = i;
            starts_[last] = crossing;
            starts_[last + 1] = kFar;
        }
        for (int i = 0, parabola = 0; i < count; ++i) {
            while (starts_[parabola + 1] < static_cast<float>(i)) ++parabola;
            const int root = roots_[parabola];
            cells[i * stride] = line_[root] + static_cast<float>((i - root) * (i - root));
        }
    }

    float Crossing(int left, int right) const {
        // Roots 0 and 4 with the values 0 and 8 cross at (8 + 16) / 8 = 3, where both reach 9.
        return (line_[right] - line_[left] + static_cast<float>(right * right - left * left)) /
               static_cast<float>(2 * (right - left));
    }

    int width_;
    int height_;
    std::vector<float> cells_;
    std::vector<float> line_;
    std::vector<float> starts_;
    std::vector<int> roots_;
};

/// A partly covered pixel says how far the edge is from its centre, which keeps curves smooth.
float SeedFor(float coverage) {
    if (coverage <= 0.0f) return kFar;
    // A coverage of 0.25 puts the edge 0.25 from the centre and seeds 0.0625; from 0.5 up the
    // centre itself is inside and seeds 0.
    const float distance = std::max(0.0f, 0.5f - coverage);
    return distance * distance;
}

}  // namespace

Image DistanceFieldOf(const Image& shape, int spread) {
    SquaredDistances toInside(shape.Width(), shape.Height());
    SquaredDistances toOutside(shape.Width(), shape.Height());
    for (int y = 0; y < shape.Height(); ++y) {
        for (int x = 0; x < shape.Width(); ++x) {
            const float coverage = static_cast<float>(shape.At(x, y).a) / 255.0f;
            toInside.At(x, y) = SeedFor(coverage);
            toOutside.At(x, y) = SeedFor(1.0f - coverage);
        }
    }
    toInside.Spread();
    toOutside.Spread();

    const auto depthAt = [&](int x, int y) { return std::sqrt(toOutside.At(x, y)) - std::sqrt(toInside.At(x, y)); };
    Image field(shape.Width() / 2, shape.Height() / 2);
    for (int y = 0; y < field.Height(); ++y) {
        for (int x = 0; x < field.Width(); ++x) {
            const float sum = depthAt(2 * x, 2 * y) + depthAt(2 * x + 1, 2 * y) + depthAt(2 * x, 2 * y + 1) +
                              depthAt(2 * x + 1, 2 * y + 1);
            const float depth = sum / 8.0f;  // The mean of four, in pixels twice as large.
            // With a spread of 16, a depth of 8 gives 0.5 + 8 / 32 = 0.75.
            field.At(x, y) = Pixel::From({1.0f, 1.0f, 1.0f, std::clamp(0.5f + depth / (2.0f * spread), 0.0f, 1.0f)});
        }
    }
    return field;
}

}  // namespace Engine
