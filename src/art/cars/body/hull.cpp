/*
 * Turns a car design into two curved shells and the measures other parts are placed by. The
 * constructor blends the section tables, sizes the humps over the wheels, then places cockpit,
 * door and spoiler from the same height and width curves that shape the shells. BodyPoint and
 * CabinPoint work alike: `v` picks a row of the blended section, PlanPoint turns `s` into a share
 * of the width and a z, and Deck, Roof and HalfWidthAt give the metres at that z. Nothing is
 * cached beyond the constructor, so each point is computed afresh.
 */
#include "art/cars/body/hull.hpp"

#include <array>

#include "art/geometry/curves.hpp"

namespace Art {
namespace {

// From the sill to the centre line: share of the width, share of the height, metres drawn in at the ends.
const std::array<Vec3, 10> kRoundBody{{{0.92, 0, 0.09},
                                       {0.975, 0.1, 0.01},
                                       {0.98, 0.3, 0},
                                       {0.997, 0.52, 0},
                                       {1, 0.7, 0.025},
                                       {0.97, 0.84, 0.07},
                                       {0.9, 0.94, 0.14},
                                       {0.74, 0.985, 0.24},
                                       {0.4, 1.01, 0.33},
                                       {0, 1.02, 0.36}}};
const std::array<Vec3, 10> kBoxyBody{{{0.97, 0, 0.04},
                                      {0.99, 0.1, 0},
                                      {0.985, 0.3, 0},
                                      {1, 0.54, 0},
                                      {1, 0.76, 0.005},
                                      {0.99, 0.9, 0.02},
                                      {0.955, 0.972, 0.06},
                                      {0.85, 0.997, 0.13},
                                      {0.45, 1.008, 0.24},
                                      {0, 1.015, 0.3}}};

// From the deck to the centre line: share of the width, of the height and of the ends' lean, metres drawn in.
const std::array<Vec4, 8> kRoundCabin{{{1.01, -0.16, -0.13, 0},
                                       {0.98, 0.12, 0.09, 0},
                                       {0.935, 0.38, 0.33, 0},
                                       {0.88, 0.63, 0.59, 0},
                                       {0.82, 0.83, 0.84, 0},
                                       {0.72, 0.94, 1.02, 0.02},
                                       {0.42, 0.99, 1.15, 0.08},
                                       {0, 1, 1.2, 0.14}}};
const std::array<Vec4, 8> kBoxyCabin{{{1, -0.16, -0.13, 0},
                                      {0.99, 0.12, 0.11, 0},
                                      {0.97, 0.38, 0.37, 0},
                                      {0.945, 0.63, 0.63, 0},
                                      {0.92, 0.85, 0.86, 0},
                                      {0.86, 0.965, 1, 0.04},
                                      {0.6, 0.997, 1.04, 0.16},
                                      {0, 1, 1.05, 0.3}}};

constexpr float kCabinCorner = 0.42f;

// A `t` of 0 gives `from` and 1 gives `to`. Both tables share kCount, so key i of one always meets
// key i of the other, and a key added to one table must be added to its partner.
template <class Key, std::size_t kCount>
std::vector<Key> Blended(const std::array<Key, kCount>& from, const std::array<Key, kCount>& to, float t) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < kCount; ++i) keys.push_back(glm::mix(from[i], to[i], t));
    return keys;
}

/// A point of an outline seen from above, as (share of the half width, z): straight sides, and ends that are
/// quarters of a superellipse, `corners` deep.
Vec2 PlanPoint(float s, Vec2 ends, Vec2 corners) {
    // Shrinks both corners alike when they would fill more than 95% of the length, so some
    // straight flank is left between them. Ends of -1 and 1 with corners of 1.5 and 1 give 0.95 *
    // 2 / 2.5 = 0.76, hence 1.14 and 0.76, and 0.1 m of flank.
    corners *= std::clamp(0.95f * (ends.y - ends.x) / (corners.x + corners.y), 0.01f, 1.f);
    const float rear = ends.x + corners.x, front = ends.y - corners.y;
    if (s >= 1 && s <= 2) return {1, glm::mix(front, rear, s - 1)};
    // The back quarter reuses the front one by counting `s` down from 3, so 0 and 3 both land on
    // the centre line.
    const Vec2 ray = glm::abs(OnCircle(90 * (s < 1 ? s : 3 - s)));
    // Scales the ray until the cubes of its parts add up to 1, which is fuller than a circle: at
    // 45 degrees both parts are 0.794 instead of 0.707.
    const Vec2 corner = ray / std::cbrt(ray.x * ray.x * ray.x + ray.y * ray.y * ray.y);
    return {corner.y, s < 1 ? front + corner.x * corners.y : rear - corner.x * corners.x};
}

}  // namespace

// The initialisers run in the order the header declares the members, so halfWidth has to stay
// declared ahead of cabinHalfWidth, which reads it.
Hull::Hull(const CarDesign& design)
    : design(design),
      halfLength(design.body.length / 2),
      halfWidth(design.body.width / 2),
      cabinHalfWidth(halfWidth * design.cabin.width),
      bodySection_(Blended(kRoundBody, kBoxyBody, design.body.boxiness)),
      cabinSection_(Blended(kRoundCabin, kBoxyCabin, design.cabin.boxiness)) {
    for (const int axle : {kRearAxle, kFrontAxle}) {
        // How far the deck falls short of the tyre's top plus 0.17 m. A radius of 0.35 under a
        // deck at 0.7 needs 0.17 more; a higher deck gives a negative number, which counts as 0.
        const float needed = 2 * design.wheels.radii[axle] + 0.17f - Deck(design.wheels.axles[axle]);
        humps_[axle] = design.body.hump + (HasArches() ? std::max(needed, 0.f) : 0);
    }
    PlaceCockpit();
    PlaceSpoiler();
}

// Works as a chain: the dashboard fixes the belt height, that fixes floor and eye, and seat,
// steering wheel, well and door follow. A step moved ahead of its source would read a member that
// is not set yet.
void Hull::PlaceCockpit() {
    const CabinDesign& cabin = design.cabin;
    // The driver sits behind the front wheels even where the cabin reaches over them.
    dashboard = std::min({cabin.roof.y + 0.32f, cabin.base.y - 0.36f, design.wheels.axles.y - 0.25f});
    const float belt = Deck(dashboard);
    const bool singleSeater = cabinHalfWidth < 0.55f;
    cockpitHalfWidth = cabinHalfWidth - 0.08f;
    floor = std::max(design.body.sill + 0.08f, belt - 0.7f);
    // A single seater puts the eye at exactly 0 across, and the interior tests for that value to
    // leave out the passenger's side. The height is capped below the cabin's top, except in an
    // open single seater, where the cap lies 0.1 m above it.
    eye = {singleSeater ? 0 : -0.48f * cockpitHalfWidth,
           std::min(belt + 0.36f, cabin.height - (IsOpen() && !singleSeater ? 0.22f
                                                  : IsOpen()                ? -0.1f
                                                                            : 0.17f)),
           dashboard - 0.76f};
    seat = {eye.x, floor, eye.z};
    steeringWheel = {eye.x, belt - 0.05f, dashboard - 0.2f};
    // Each further row lengthens the well by 0.8 m to the rear, but never past 0.1 m inside the
    // cabin's base. With the eye at -0.2 and two rows the rear edge is at -1.4.
    cockpit = {std::max(eye.z - 0.4f - 0.8f * (cabin.seatRows - 1), cabin.base.x + 0.1f), dashboard + 0.16f};

    const Vec2 axles = design.wheels.axles;
    // The stretch the door may use: clear of both arches, or of the wheels themselves where the
    // body has no arches.
    const Vec2 between = HasArches()
                             ? Vec2(axles.x + ArchRadius(kRearAxle) + 0.07f, axles.y - ArchRadius(kFrontAxle) - 0.09f)
                             : axles + Vec2(0.6f, -1) * design.wheels.radii;
    door.y = std::min(between.y, dashboard + 0.08f);
    // The front edge is settled first because the length is measured back from it, to 1.18 m at
    // most.
    door.x = std::max({between.x, door.y - 1.18f, cockpit.x + 0.1f});
    doorBottom = floor + 0.04f;
    doorHinge = {-HalfWidthAt(door.y), Waist(door.y, 0.5f), door.y};
}

void Hull::PlaceSpoiler() {
    if (design.spoilerOnRoof) {
        const float z = design.cabin.roof.x + 0.16f;
        spoilerMount = {0, Roof(z) - 0.025f, z};
        spoilerScale = cabinHalfWidth * glm::mix(0.92f, 1.05f, design.cabin.boxiness);
    } else {
        // The mount is 0.36 m ahead of the tail and sunk 5 mm into the deck, so no gap shows below
        // it.
        const float z = 0.36f - halfLength;
        spoilerMount = {0, Deck(z) - 0.005f, z};
        spoilerScale = std::max(HalfWidthAt(z) * 1.04f, 0.62f);
    }
}

// Maps the tail to 0, the middle to 0.5 and the nose to 1. The clamp makes a z beyond either end
// take the height of that end.
float Hull::Deck(float z) const { return Spline(design.body.deck, std::clamp(0.5f + 0.5f * z / halfLength, 0.f, 1.f)); }

float Hull::Roof(float z) const {
    const Vec2 roof = design.cabin.roof;
    // The floor of 0.85 keeps a short roof flatter. One 1 m long reaches only 0.5 / 0.85 = 0.59 at
    // its edge, so a fully round cabin drops 0.06 * 0.35 = 0.02 m there, not 0.06.
    const float offCentre = (z - (roof.x + roof.y) / 2) / std::max((roof.y - roof.x) / 2, 0.85f);
    return design.cabin.height - glm::mix(0.06f, 0.02f, design.cabin.boxiness) * offCentre * offCentre;
}

float Hull::Waist(float z, float share) const { return glm::mix(design.body.sill, Deck(z), share); }

float Hull::OverWheel(int axle, float z) const {
    // A bell curve, 1 at the axle and about 0.37 at the wheel's radius plus 0.24 m. It has no hard
    // edge, so humps and flares fade into the panels.
    const float away = (z - design.wheels.axles[axle]) / (design.wheels.radii[axle] + 0.24f);
    return std::exp(-away * away);
}

float Hull::HalfWidthAt(float z) const {
    const float along = z / halfLength;
    // The comparison picks the taper: index 0 towards the tail, 1 towards the nose. The square
    // makes it nothing at mid-car and the full share at the end.
    return halfWidth * (1 - design.body.taper[along > 0] * along * along) +
           design.body.flare * (OverWheel(kRearAxle, z) + OverWheel(kFrontAxle, z));
}

Vec3 Hull::WheelFace(int axle) const {
    const RoadWheelDesign& wheels = design.wheels;
    const float z = wheels.axles[axle];
    return {wheels.track > 0 ? wheels.track / 2 : HalfWidthAt(z) + 0.012f, wheels.radii[axle], z};
}

// A track of 0 means the wheels follow the body's width. Otherwise arches are needed only if the
// wheel's inner face lies more than 5 cm inside the flank: a track of 1.8 and a width of 0.25 put
// it at 0.65, inside a half width of 0.8 but outside one of 0.4.
bool Hull::HasArches() const {
    return design.wheels.track == 0 || design.wheels.track / 2 - design.wheels.width < halfWidth - 0.05f;
}

Vec3 Hull::BodyPoint(float s, float v) const {
    const Vec3 section = Spline(bodySection_, v);
    const Vec2 plan = PlanPoint(s, Vec2(-1, 1) * (halfLength - section.z), design.body.rounding);
    const float across = plan.x * section.x, z = plan.y;
    const float hump = humps_.x * OverWheel(kRearAxle, z) + humps_.y * OverWheel(kFrontAxle, z);
    // The hump grows with the distance from the centre line, so the wings rise over the wheels
    // while the middle of the deck keeps its height.
    const float top = Deck(z) + hump * glm::smoothstep(0.15f, 0.75f, across);
    return {across * HalfWidthAt(z), glm::mix(design.body.sill, top, section.y), z};
}

float Hull::BodyAround(float z) const {
    Vec2 range(0, 3);
    for (int step = 0; step < 14; ++step) {
        const float middle = (range.x + range.y) / 2;
        // Bisection: z falls as `s` grows, so a point behind the target moves the upper bound and
        // any other moves the lower. Fourteen halvings of 3 leave an error below 0.0002.
        range[PlanPoint(middle, Vec2(-1, 1) * halfLength, design.body.rounding).y < z] = middle;
    }
    return range.x;
}

Vec3 Hull::CabinPoint(float s, float v) const {
    const CabinDesign& cabin = design.cabin;
    const Vec4 section = Spline(cabinSection_, v);
    // The lean runs from base to roof for both ends at once, and a lean above 1 carries them past
    // the roof's own ends. The last term draws both inwards.
    const Vec2 ends = glm::mix(cabin.base, cabin.roof, section.z) + Vec2(1, -1) * section.w;
    const Vec2 plan = PlanPoint(s, ends, Vec2(kCabinCorner * glm::mix(1.f, 0.55f, cabin.boxiness)));
    const float z = plan.y, along = z / halfLength;
    const float width = cabinHalfWidth * (1 - design.body.taper[along > 0] * along * along);
    // The lowest keys have a negative share of the height, which puts the shell's edge below the
    // deck and closes the joint between cabin and body.
    return {plan.x * section.x * width, glm::mix(Deck(z) - 0.04f, Roof(z), section.y), z};
}

float Hull::CabinGirth(float s) const {
    const float end = cabinHalfWidth + 0.2f;
    // The flank is measured between `s` 1 and 2, and the ends are taken as half the cabin's width
    // plus 0.2 m. A half width of 0.7 and a flank of 1.5 give 1.65 at `s` 1.5 and 3.3 at `s` 3.
    const float flank = std::max(CabinPoint(1, 0.35f).z - CabinPoint(2, 0.35f).z, 0.4f);
    return end * std::min(s, 1.f) + flank * std::clamp(s - 1, 0.f, 1.f) + end * std::max(s - 2, 0.f);
}

}  // namespace Art
