#pragma once

#include "art/cars/car_design.hpp"

namespace Art {

enum Axle { kRearAxle, kFrontAxle };

/// Degrees by which the steering column dips.
inline constexpr float kSteeringRake = 14;

/// The curved surfaces of a design, and the places that follow from them. Cheap to make: it holds no mesh.
///
/// Both shells are given for the right half, by `s` and `v`. `s` goes round: 0 is the middle of the front, 1 to 2 the
/// flank, 3 the middle of the back. `v` goes up, from 0 at the lower edge to 1 on the centre line.
class Hull {
public:
    /// `design` must outlive the hull.
    explicit Hull(const CarDesign& design);

    Vec3 BodyPoint(float s, float v) const;
    Vec3 CabinPoint(float s, float v) const;
    /// Metres round the cabin's waist from the middle of the windscreen.
    float CabinGirth(float s) const;
    /// The body's `s` at `z` on the flank.
    float BodyAround(float z) const;

    float Deck(float z) const;
    float Roof(float z) const;
    /// Heights from 0 at the sill to 1 at the deck: at `z`, at the nose, at the tail.
    float Waist(float z, float share) const;
    float Nose(float share) const { return Waist(halfLength, share); }
    float Tail(float share) const { return Waist(-halfLength, share); }

    float ArchRadius(int axle) const { return design.wheels.radii[axle] + 0.055f; }
    /// The middle of the right wheel's outer face.
    Vec3 WheelFace(int axle) const;
    bool HasArches() const;
    bool IsOpen() const { return design.cabin.kind == RoofKind::Open; }

    const CarDesign& design;
    float halfLength;
    float halfWidth;
    float cabinHalfWidth;

    Vec2 door;  ///< Its rear and front edges, along z.
    float doorBottom;
    Vec3 doorHinge;
    Vec2 cockpit;  ///< The well that holds the seats, along z.
    float cockpitHalfWidth;
    float floor;
    float dashboard;  ///< Its face, along z.
    Vec3 eye;         ///< The driver's.
    Vec3 seat;        ///< On the floor, under the driver's hips.
    Vec3 steeringWheel;
    Vec3 spoilerMount;
    float spoilerScale;

private:
    float HalfWidthAt(float z) const;
    float OverWheel(int axle, float z) const;
    void PlaceCockpit();
    void PlaceSpoiler();

    std::vector<Vec3> bodySection_;
    std::vector<Vec4> cabinSection_;
    Vec2 humps_{0};
};

}  // namespace Art
