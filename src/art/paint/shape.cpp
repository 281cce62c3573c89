/*
 * Builds flat shapes as a distance function paired with a bounding box. The factories write the
 * function directly or reduce the outline to points: Blob and Star end in Polygon, Curve in Line.
 * The modifiers and operators leave their operands alone and return a new shape whose function
 * holds a copy of the old one, so a long chain is walked again at each query. Modifiers that move
 * a shape do it backwards, by carrying the query point into the old shape's place. Function and
 * box must change together, since nothing derives one from the other later.
 */
#include "art/paint/shape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace Art {
namespace {

// Straight pieces that stand in for one quadratic bend.
constexpr int kCurveSteps = 6;
constexpr float kFar = std::numeric_limits<float>::max();

// Projects the point onto the segment and clamps to its ends. From (0,0) to (4,0), the point (5,3)
// gives t = 20/16, clamped to 1, so the result is 1 + 9 = 10. The floor under the divisor lets a
// segment of no length act as a single point.
float SquaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float t = std::clamp(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-8f), 0.0f, 1.0f);
    const Vec2 away = point - from - along * t;
    return glm::dot(away, away);
}

// The box starts inside out, so the first point sets both corners. An empty list would leave it
// that way.
Shape Enclosing(const std::vector<Vec2>& points, Shape::Distance distance) {
    Vec2 min(kFar);
    Vec2 max(-kFar);
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {std::move(distance), min, max};
}

/// Appends a quadratic curve without its start, which is the end of the curve before it.
void AppendBend(std::vector<Vec2>& points, Vec2 from, Vec2 control, Vec2 to) {
    // When the control lies on an end the curve is a straight line, and one step that lands on
    // `to` draws it exactly.
    const int steps = from == control || control == to ? 1 : kCurveSteps;
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        points.push_back(glm::mix(glm::mix(from, control, t), glm::mix(control, to, t), t));
    }
}

// With y down, a positive angle turns clockwise on paper: a quarter turn takes (0,-1), straight
// up, to (1,0), right.
Vec2 Turn(Vec2 offset, float sine, float cosine) {
    return {offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
}

std::vector<Vec2> Corners(const Shape& shape) {
    return {shape.Min(), shape.Max(), {shape.Min().x, shape.Max().y}, {shape.Max().x, shape.Min().y}};
}

}  // namespace

Vec2 OnCircle(Vec2 centre, float radius, float angle) {
    return centre + radius * Vec2(std::sin(glm::radians(angle)), -std::cos(glm::radians(angle)));
}

Shape Shape::Circle(Vec2 centre, float radius) {
    return {[=](Vec2 point) { return glm::length(point - centre) - radius; }, centre - radius, centre + radius};
}

Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
    // First-order estimate: exact on the edge and close enough near it.
    const auto distance = [=](Vec2 point) {
        const Vec2 unit = (point - centre) / radii;
        const float level = glm::length(unit);
        // The level is 1 on the edge, and dividing by the gradient's length turns it into units.
        // With radii (4,2) and a point 6 to the right of the centre, the level is 1.5 and the
        // result 1.5 * 0.5 / 0.375 = 2. The gradient has no direction at the centre, so the
        // smaller radius stands in there.
        return level < 1e-4f ? -std::min(radii.x, radii.y) : level * (level - 1) / glm::length(unit / radii);
    };
    return {distance, centre - radii, centre + radii};
}

Shape Shape::Box(Vec2 min, Vec2 max, float cornerRadius) {
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 core = (max - min) * 0.5f - cornerRadius;
    const auto distance = [=](Vec2 point) {
        // Measures from a core shrunk by the corner radius, which is then taken off again to round
        // the corners. The first term below counts outside the core, the second inside it. For a
        // box from (0,0) to (10,6) with radius 1, the centre gives 0 - 2 - 1 = -3, its depth below
        // the nearest side.
        const Vec2 beyond = glm::abs(point - centre) - core;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
    };
    return {distance, min, max};
}

// Needs at least one corner, because the walk starts from the last one to close the outline.
// Squared distances are compared, so one root at the end is enough.
Shape Shape::Polygon(std::vector<Vec2> corners, float rounding) {
    const auto distance = [corners](Vec2 point) {
        float nearest = kFar;
        bool inside = false;
        Vec2 from = corners.back();
        for (const Vec2& to : corners) {
            nearest = std::min(nearest, SquaredDistanceToSegment(point, from, to));
            // Counts crossings of a ray to the right; an odd number means inside. Taking one end
            // as strict and the other not makes a corner shared by two edges count properly, and
            // level edges never pass, so the division below cannot be by zero.
            const bool straddles = (from.y > point.y) != (to.y > point.y);
            if (straddles && point.x < from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y)) {
                inside = !inside;
            }
            from = to;
        }
        return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
    };
    return Enclosing(corners, distance).Grown(rounding);
}

Shape Shape::Blob(const std::vector<Vec2>& controls) {
    std::vector<Vec2> outline;
    const size_t count = controls.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 control = controls[i];
        // Each bend runs between the midpoints on either side of its control. For A, B, B, C the
        // midpoint of the two Bs is B itself, so both bends become straight lines that meet there
        // in a sharp corner. Adding `count` before subtracting keeps the unsigned index from
        // wrapping at 0.
        AppendBend(outline, (controls[(i + count - 1) % count] + control) * 0.5f, control,
                   (controls[(i + 1) % count] + control) * 0.5f);
    }
    return Polygon(std::move(outline));
}

Shape Shape::Line(std::vector<Vec2> points, float width) {
    const auto distance = [points](Vec2 point) {
        float nearest = kFar;
        for (size_t i = 1; i < points.size(); ++i) {
            nearest = std::min(nearest, SquaredDistanceToSegment(point, points[i - 1], points[i]));
        }
        return std::sqrt(nearest);
    };
    // The distance is 0 along the path and never negative; growing it by half the width is what
    // gives the stroke an inside.
    return Enclosing(points, distance).Grown(width / 2);
}

Shape Shape::Curve(const std::vector<Vec2>& controls, float width) {
    std::vector<Vec2> points{controls.front()};
    for (size_t i = 1; i + 1 < controls.size(); ++i) {
        // Inner bends stop halfway to the next control, so neighbours join smoothly; the last one
        // goes all the way to the final control.
        const bool last = i + 2 == controls.size();
        AppendBend(points, points.back(), controls[i], last ? controls.back() : (controls[i] + controls[i + 1]) * 0.5f);
    }
    return Line(std::move(points), width);
}

Shape Shape::Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float width) {
    // Works on an arc centred on straight up, where folding x with abs leaves one end to test.
    // From 0 to 180 degrees the half span is 90, so `end` lies level to the right, and points
    // below the centre measure to it instead of to the circle.
    const Vec2 end = OnCircle({0, 0}, radius, (toAngle - fromAngle) / 2);
    const auto upright = [=](Vec2 point) {
        const Vec2 offset(std::abs(point.x - centre.x), point.y - centre.y);
        const bool pastEnd = end.x * offset.y > end.y * offset.x;
        return pastEnd ? glm::length(offset - end) : std::abs(glm::length(offset) - radius);
    };
    // The empty box here is a placeholder: only the turned distance is kept, and the next line
    // gives it the box of the full circle.
    const Shape turned = Shape(upright, centre, centre).Turned((fromAngle + toAngle) / 2, centre);
    return Shape(turned.distance_, centre - radius, centre + radius).Grown(width / 2);
}

Shape Shape::Ring(Vec2 centre, float radius, float width) {
    return Circle(centre, radius + width / 2) - Circle(centre, radius - width / 2);
}

Shape Shape::Star(Vec2 centre, int points, float outerRadius, float innerRadius, float rounding) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, starting with a tip straight up. Five points make ten
        // corners, 36 degrees apart.
        const float angle = 180.0f * static_cast<float>(i) / static_cast<float>(points);
        corners.push_back(OnCircle(centre, i % 2 == 0 ? outerRadius : innerRadius, angle));
    }
    return Polygon(std::move(corners), rounding);
}

// Lowering the distance moves the edge outwards, and a negative amount moves it inwards. Outside a
// sharp corner equal distances form an arc, which is why growing rounds it.
Shape Shape::Grown(float amount) const {
    return {[inner = distance_, amount](Vec2 point) { return inner(point) - amount; }, min_ - amount, max_ + amount};
}

Shape Shape::Moved(Vec2 offset) const {
    return {[inner = distance_, offset](Vec2 point) { return inner(point - offset); }, min_ + offset, max_ + offset};
}

// The new box holds the old box's turned corners, not the shape itself, so it can be loose: a
// circle of radius 1 turned by 45 degrees gets a half width of about 1.41.
Shape Shape::Turned(float angle, Vec2 pivot) const {
    const float sine = std::sin(glm::radians(angle));
    const float cosine = std::cos(glm::radians(angle));
    std::vector<Vec2> corners = Corners(*this);
    for (Vec2& corner : corners) corner = pivot + Turn(corner - pivot, sine, cosine);
    return Enclosing(corners,
                     [=, inner = distance_](Vec2 point) { return inner(pivot + Turn(point - pivot, -sine, cosine)); });
}

Shape Shape::Scaled(float factor, Vec2 pivot) const {
    // The result is multiplied by the factor to stay in the drawing's units. The factor must be
    // above 0, or the division fails or the box's corners change places.
    return {[=, inner = distance_](Vec2 point) { return inner(pivot + (point - pivot) / factor) * factor; },
            pivot + (min_ - pivot) * factor, pivot + (max_ - pivot) * factor};
}

Shape Shape::Paired(float axisX) const {
    const auto mirrored = [inner = distance_, axisX](Vec2 point) { return inner({2 * axisX - point.x, point.y}); };
    // Mirroring swaps left and right, so the new minimum comes from the old maximum. About axis 5,
    // a box from 1 to 4 becomes one from 6 to 9.
    return *this | Shape(mirrored, {2 * axisX - max_.x, min_.y}, {2 * axisX - min_.x, max_.y});
}

Shape Shape::Around(Vec2 pivot, int count) const {
    float reach = 0;
    for (const Vec2& corner : Corners(*this)) reach = std::max(reach, glm::length(corner - pivot));
    const float sector = glm::radians(360.0f) / static_cast<float>(count);
    const auto distance = [=, inner = distance_](Vec2 point) {
        const Vec2 offset = point - pivot;
        // Finds the nearest copy and turns the point back into the first one's sector. With four
        // copies, a point at 100 degrees rounds to copy 1 and is read at 10. The inner shape is
        // asked once, whatever the count.
        const float back = -sector * std::round(std::atan2(offset.x, -offset.y) / sector);
        return inner(pivot + Turn(offset, std::sin(back), std::cos(back)));
    };
    return {distance, pivot - reach, pivot + reach};
}

Shape Shape::Sampled(float margin) const {
    const Vec2 origin = glm::floor(min_ - margin);
    const Vec2 extent = glm::max(glm::ceil(max_ + margin) - origin, 1.0f);
    // A point clamped to the far side still reads the sample after it, hence two more than the
    // extent. An extent of 6 gives samples 0 to 7, and x = 6 reads 6 and 7.
    const int columns = static_cast<int>(extent.x) + 2;
    const int rows = static_cast<int>(extent.y) + 2;
    // Shared, so copies of the shape and shapes built on it use one table.
    const auto table = std::make_shared<std::vector<float>>();
    table->reserve(static_cast<size_t>(columns * rows));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) table->push_back(distance_(origin + Vec2(x, y)));
    }
    const auto distance = [=](Vec2 point) {
        const float x = std::clamp(point.x - origin.x, 0.0f, extent.x);
        const float y = std::clamp(point.y - origin.y, 0.0f, extent.y);
        const int column = static_cast<int>(x);
        const int row = static_cast<int>(y);
        const float* cell = table->data() + row * columns + column;
        const float across = x - static_cast<float>(column);
        return glm::mix(glm::mix(cell[0], cell[1], across), glm::mix(cell[columns], cell[columns + 1], across),
                        y - static_cast<float>(row));
    };
    return {distance, min_, max_};
}

Shape operator|(const Shape& a, const Shape& b) {
    return {[a, b](Vec2 point) { return std::min(a.DistanceTo(point), b.DistanceTo(point)); },
            glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max())};
}

Shape operator&(const Shape& a, const Shape& b) {
    // If the boxes do not meet, the new box has a minimum above its maximum.
    return {[a, b](Vec2 point) { return std::max(a.DistanceTo(point), b.DistanceTo(point)); },
            glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())};
}

Shape operator-(const Shape& a, const Shape& b) {
    // Negating `b` swaps its inside and outside. Cutting never enlarges `a`, so its box still
    // holds the result.
    return {[a, b](Vec2 point) { return std::max(a.DistanceTo(point), -b.DistanceTo(point)); }, a.Min(), a.Max()};
}

}  // namespace Art
