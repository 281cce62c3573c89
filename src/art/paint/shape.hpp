#pragma once

#include <functional>
#include <vector>

#include "art/prelude.hpp"
#include "engine/core/math.hpp"

namespace Art {

/// A flat region, described by the signed distance to its edge (negative inside).
///
/// Shapes live on a drawing's own grid: x to the right and y down, as on paper. Angles are degrees, clockwise from
/// straight up. Combine them with `|` (either), `&` (both) and `-` (cut out).
class Shape {
public:
    using Distance = std::function<float(Vec2)>;

    /// `min` and `max` are the corners of a box that holds the whole region.
    Shape(Distance distance, Vec2 min, Vec2 max) : distance_(std::move(distance)), min_(min), max_(max) {}

    static Shape Circle(Vec2 centre, float radius);
    static Shape Ellipse(Vec2 centre, Vec2 radii);
    static Shape Box(Vec2 min, Vec2 max, float cornerRadius = 0);
    /// The polygon grown by `rounding`, which rounds its corners.
    static Shape Polygon(std::vector<Vec2> corners, float rounding = 0);
    /// A closed smooth outline pulled towards `controls`. A point given twice is a sharp corner.
    static Shape Blob(const std::vector<Vec2>& controls);
    /// A stroke with round ends through `points`.
    static Shape Line(std::vector<Vec2> points, float width);
    /// A smooth stroke from the first control to the last, pulled towards those between.
    static Shape Curve(const std::vector<Vec2>& controls, float width);
    static Shape Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float width);
    static Shape Ring(Vec2 centre, float radius, float width);
    static Shape Star(Vec2 centre, int points, float outerRadius, float innerRadius, float rounding = 0);

    Shape Grown(float amount) const;
    Shape Moved(Vec2 offset) const;
    Shape Turned(float angle, Vec2 pivot) const;
    Shape Scaled(float factor, Vec2 pivot) const;
    /// This shape together with its mirror image in the vertical line through `axisX`.
    Shape Paired(float axisX) const;
    /// `count` copies spread evenly round `pivot`. The shape must stand above the pivot, inside its own sector.
    Shape Around(Vec2 pivot, int count) const;
    /// The same shape read from a table with one sample per unit, true up to `margin` outside its box. Worth making
    /// when an intricate shape is painted several times.
    Shape Sampled(float margin) const;

    float DistanceTo(Vec2 point) const { return distance_(point); }
    Vec2 Min() const { return min_; }
    Vec2 Max() const { return max_; }

private:
    Distance distance_;
    Vec2 min_;
    Vec2 max_;
};

Shape operator|(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);

/// The point `radius` away from `centre` in the direction of `angle`.
Vec2 OnCircle(Vec2 centre, float radius, float angle);

}  // namespace Art
