// Headlamps and tail lamps. Each also says where its halo goes.

#include "art/cars/body/features.hpp"

namespace Art {
namespace {

using namespace Finish;

constexpr Vec3 kAhead{0, 0, 1};

// Bends the panel's normal towards straight ahead, or straight back for a place behind mid-car, so
// a lamp on a sloping panel still looks down the road. A normal of (0, 0.6, 0.8) at the front
// becomes about (0, 0.29, 0.96). The centre then moves out by 14% of the radius.
void PodAt(Bodywork& car, const SurfacePoint& place, float radius, const Surface& lens, const Surface& ring) {
    const Vec3 direction = glm::normalize(place.normal + kAhead * std::copysign(1.2f, place.position.z));
    car.RoundLamp(place.position + direction * radius * 0.14f, direction, radius, lens, ring);
}

/// A lamp of that size in a dark bezel, wrapped round the panel.
void Cluster(Bodywork& car, const SurfacePoint& place, Vec2 size, float corner, const Surface& lens, float tilt = 0) {
    // The bezel is 0.05 larger in both directions, which leaves a dark rim of 2.5 cm all round. It
    // must stay on the lower layer, or it would cover the lens.
    car.Sticker(place, car.Slab({0, 0}, size + 0.05f, corner + 0.02f, tilt), kLens, 4);
    car.Sticker(place, car.Slab({0, 0}, size, corner, tilt), lens, 5);
}

// Finds the place from a share of the half width and a share of the height between sill and deck
// at the nose. It also moves the halo there, so after several calls the halo belongs to the last
// one.
SurfacePoint Headlamp(Bodywork& car, float across, float height) {
    const SurfacePoint place = car.OnFront(across * car.halfWidth, car.Nose(height));
    car.headlampGlow = place.position;
    return place;
}

// The rear counterpart of Headlamp, measured at the tail and with a halo of its own.
SurfacePoint TailLamp(Bodywork& car, float across, float height) {
    const SurfacePoint place = car.OnRear(across * car.halfWidth, car.Tail(height));
    car.tailLampGlow = place.position;
    return place;
}

// The indicator below the lamp is small, so it is left out at a distance.
void RoundLamps(Bodywork& car) {
    PodAt(car, Headlamp(car, 0.66f, 0.66f), 0.155f, kHeadlamp, kChrome);
    if (!car.IsNear()) return;
    car.Sticker(car.OnFront(0.72f * car.halfWidth, car.Nose(0.33f)), car.Oval({0, 0}, {0.12f, 0.06f}), kIndicator, 4);
}

void TwinLamps(Bodywork& car) {
    PodAt(car, Headlamp(car, 0.52f, 0.64f), 0.1f, kHeadlamp, kChrome);
    // The outer lamp comes second and therefore keeps the halo.
    PodAt(car, Headlamp(car, 0.74f, 0.64f), 0.1f, kHeadlamp, kChrome);
}

/// Eyes that stand up from the front wings.
void FrogLamps(Bodywork& car) {
    // The place is taken from the deck and not through Headlamp, so this function has to set the
    // halo itself.
    const Vec3 centre = car.OnDeck(0.64f * car.halfWidth, car.halfLength - 0.36f).position + Vec3(0, -0.005f, 0.1f);
    // The pod behind the lamp narrows from a radius of 0.145 to 0.07 and ends 3 cm higher than it
    // starts.
    car.Solid(kPaint).Capsule(centre - Vec3(0, 0, 0.13f), centre - Vec3(0, -0.03f, 0.5f), 0.145f, 0.07f,
                              car.Facets(10));
    car.RoundLamp(centre, {0.05f, 0.22f, 1}, 0.15f, kHeadlamp, kChrome);
    car.headlampGlow = centre;
}

void BucketLamps(Bodywork& car) {
    const Vec3 foot = car.OnSide(car.halfLength - 0.3f, car.Nose(0.5f)).position;
    const Vec3 centre = foot + Vec3(0.1f, 0.3f, 0.16f);
    // The stalk begins 3 cm inside the flank so that no gap shows at its foot. It ends 8 cm behind
    // the lamp's centre, within the bowl, which is centred 10 cm behind it with a radius of 11 cm.
    car.Solid(kChrome)
        .Cylinder(foot - Vec3(0.03f, 0, 0), centre - Vec3(0, 0, 0.08f), 0.02f, 0.02f, 4)
        .Sphere(centre - Vec3(0, 0, 0.1f), 0.11f, car.Facets(8));
    car.RoundLamp(centre, kAhead, 0.14f, kHeadlamp, kChrome);
    car.headlampGlow = centre;
}

void SquareLamps(Bodywork& car) {
    const SurfacePoint place = Headlamp(car, 0.66f, 0.66f);
    // The dark plate runs from -0.18 to 0.24. On it the headlamp takes -0.15 to 0.11 and the
    // indicator 0.13 to 0.21; they share a layer, so the 2 cm between them must not close.
    car.Sticker(place, car.Slab({0.03f, 0}, {0.42f, 0.22f}, 0.04f), kLens, 4);
    car.Sticker(place, car.Slab({-0.02f, 0}, {0.26f, 0.16f}, 0.03f), kHeadlamp, 5);
    car.Sticker(place, car.Slab({0.17f, 0}, {0.08f, 0.16f}, 0.02f), kIndicator, 5);
}

void SlimLamps(Bodywork& car) { Cluster(car, Headlamp(car, 0.68f, 0.76f), {0.42f, 0.085f}, 0.03f, kHeadlamp, 4); }

void AlmondLamps(Bodywork& car) {
    const SurfacePoint place = Headlamp(car, 0.66f, 0.78f);
    // Both ovals have the same tilt, so the dark rim follows the lens. The lens sits 2 cm off the
    // middle, which makes that rim wider on one side.
    car.Sticker(place, car.Oval({0, 0}, {0.46f, 0.27f}, 14), kLens, 4);
    car.Sticker(place, car.Oval({-0.02f, 0}, {0.33f, 0.19f}, 14), kHeadlamp, 5);
}

void FrowningLamps(Bodywork& car) {
    const SurfacePoint place = Headlamp(car, 0.66f, 0.78f);
    // The upper edge climbs from 0.04 to 0.12 while the lower one stays almost level, and that
    // slant makes the frown. The lens repeats the shape on a smaller scale.
    car.Sticker(place, car.Softened({{-0.27f, -0.07f}, {0.2f, -0.09f}, {0.28f, 0.12f}, {-0.2f, 0.04f}}, 0.035f), kLens,
                4);
    car.Sticker(place, car.Softened({{-0.2f, -0.04f}, {0.17f, -0.05f}, {0.22f, 0.075f}, {-0.17f, 0.01f}}, 0.02f),
                kHeadlamp, 5);
}

// On a low nose the lamps lie on top, so they are drawn from above, measured in from the corner.

Outline FromCorner(Bodywork& car, Outline outline) {
    // The outlines passed in are (x, z) offsets from this point. A half width of 0.9 and a half
    // length of 2.1 put it at (0.61, 1.68). The halo is set on each call but always to the same
    // spot, so drawing several layers does no harm.
    const Vec2 corner(0.68f * car.halfWidth, car.halfLength - 0.42f);
    car.headlampGlow = car.OnDeck(corner.x, corner.y + 0.08f).position;
    for (Vec2& point : outline) point += corner;
    return outline;
}

void TeardropLamps(Bodywork& car) {
    car.Mark(View::Top, FromCorner(car, car.Oval({0, 0}, {0.27f, 0.54f}, 16)), kLens, 4);
    // The lens lies 5 cm further forward than its dark surround, which leaves the longer dark tail
    // behind it.
    car.Mark(View::Top, FromCorner(car, car.Oval({-0.015f, 0.05f}, {0.17f, 0.32f}, 16)), kHeadlamp, 5);
}

void BladeLamps(Bodywork& car) {
    car.Mark(View::Top, FromCorner(car, {{-0.3f, 0.28f}, {0.04f, 0.18f}, {0.18f, -0.26f}, {-0.1f, -0.02f}}), kLens, 4);
    // The light is an open line of constant width along the blade, not a second filled outline.
    car.Stroke(View::Top, FromCorner(car, {{-0.21f, 0.22f}, {0, 0.14f}, {0.11f, -0.14f}}), 0.055f, kHeadlamp, 5);
}

void ClawLamps(Bodywork& car) {
    car.Mark(View::Top, FromCorner(car, car.Slab({0, 0.02f}, {0.3f, 0.5f}, 0.07f, 14)), kLens, 4);
    for (const float step : {-1.f, 0.f, 1.f}) {
        // Each step moves a bar 0.135 m forward and 0.034 m towards the centre line, so the three
        // are staggered along the slanted plate.
        const Outline bar = car.Slab({-0.034f * step, 0.02f + 0.135f * step}, {0.21f, 0.06f}, 0, -8);
        car.Mark(View::Top, FromCorner(car, bar), kHeadlamp, 5);
    }
}

void PopUpLamps(Bodywork& car) {
    const Vec3 centre = car.OnDeck(0.58f * car.halfWidth, car.halfLength - 0.42f).position + Vec3(0, 0.05f, 0.06f);
    // The side profile is drawn with its length along x, from 0 back to -0.45. The quarter turn
    // lays that length along the car, with the tall end facing forward.
    car.Solid(kPaint).At(centre, {0, -90, 0}, [&] {
        car.trim.Extrude({{0, -0.1f}, {0, 0.12f}, {-0.45f, 0.02f}, {-0.45f, -0.1f}}, 0.38f, 0.015f);
    });
    // The dark face and the light stand 4 mm and 10 mm ahead of the housing's front. Their first
    // edge runs towards -x, opposite to the quads on the dashboard, because these face forward.
    car.Solid(kVoid).Quad(centre + Vec3(0, 0.03f, 0.004f), {-0.35f, 0, 0}, {0, 0.15f, 0});
    car.Solid(kHeadlamp).Quad(centre + Vec3(0, 0.035f, 0.01f), {-0.29f, 0, 0}, {0, 0.1f, 0});
    car.headlampGlow = centre;
}

void VisorLamp(Bodywork& car) {
    // Only the height is used for the bands, but the call also leaves the halo at 0.66 of the half
    // width.
    const float y = Headlamp(car, 0.66f, 0.74f).position.y;
    // Starting at -1 carries the band across the centre line without a break. The light is thinner
    // and stops at 92% of the half width, so dark glass frames it.
    car.Mark(View::Front, Between({-1, y - 0.06f}, {car.halfWidth, y + 0.06f}), kLens, 4);
    car.Mark(View::Front, Between({-1, y - 0.022f}, {car.halfWidth * 0.92f, y + 0.022f}), kHeadlamp, 5);
}

void BlockTails(Bodywork& car) {
    const SurfacePoint place = TailLamp(car, 0.64f, 0.68f);
    Cluster(car, place, {0.42f, 0.13f}, 0.04f, kTailLamp);
    // Layer 6 puts the indicator over the red lens that Cluster has drawn on layer 5.
    if (car.IsNear()) car.Sticker(place, car.Slab({-0.14f, 0}, {0.08f, 0.1f}, 0.015f), kIndicator, 6);
}

void UprightTails(Bodywork& car) {
    const SurfacePoint place = TailLamp(car, 0.76f, 0.64f);
    Cluster(car, place, {0.13f, 0.28f}, 0.04f, kTailLamp);
    if (car.IsNear()) car.Sticker(place, car.Slab({0, -0.08f}, {0.11f, 0.07f}, 0.015f), kIndicator, 6);
}

void RoundTails(Bodywork& car) { PodAt(car, TailLamp(car, 0.62f, 0.62f), 0.1f, kTailLamp, kChrome); }

// As with the twin headlamps, the second and outer lamp decides where the halo goes.
void TwinTails(Bodywork& car) {
    PodAt(car, TailLamp(car, 0.48f, 0.72f), 0.088f, kTailLamp, kCarbon);
    PodAt(car, TailLamp(car, 0.68f, 0.72f), 0.088f, kTailLamp, kCarbon);
}

void BarTail(Bodywork& car) {
    const float y = TailLamp(car, 0.64f, 0.74f).position.y;
    // Centred on the car, so 1.76 half widths reach 0.88 of the way out on either side. The light
    // reaches 0.83.
    car.Mark(View::Rear, car.Slab({0, y}, {car.halfWidth * 1.76f, 0.15f}, 0.05f), kLens, 4);
    car.Mark(View::Rear, car.Slab({0, y}, {car.halfWidth * 1.66f, 0.06f}, 0.02f), kTailLamp, 5);
}

void ArrowTails(Bodywork& car) {
    const Vec3 at = TailLamp(car, 0.64f, 0.7f).position;
    car.Mark(View::Rear, car.Slab({0, at.y}, {car.halfWidth * 1.72f, 0.24f}, 0.08f), kVoid, 4);
    // Three arrowheads 0.16 m apart, set around the place of the halo. Each has its point at the
    // larger x, so on the right half they point outwards.
    for (const float x : {at.x + 0.1f, at.x - 0.06f, at.x - 0.22f}) {
        car.Stroke(View::Rear, {{x - 0.06f, at.y + 0.07f}, {x + 0.04f, at.y}, {x - 0.06f, at.y - 0.07f}}, 0.04f,
                   kTailLamp, 5);
    }
}

}  // namespace

// Lamp functions are local to this namespace, so one that is not listed here cannot be reached
// from outside. Heads and tails share one signature and therefore one table.
FeatureTable LampFeatures() {
    return {{"roundLamps", RoundLamps},   {"twinLamps", TwinLamps},         {"frogLamps", FrogLamps},
            {"bucketLamps", BucketLamps}, {"squareLamps", SquareLamps},     {"slimLamps", SlimLamps},
            {"almondLamps", AlmondLamps}, {"frowningLamps", FrowningLamps}, {"teardropLamps", TeardropLamps},
            {"bladeLamps", BladeLamps},   {"clawLamps", ClawLamps},         {"popUpLamps", PopUpLamps},
            {"visorLamp", VisorLamp},     {"blockTails", BlockTails},       {"uprightTails", UprightTails},
            {"roundTails", RoundTails},   {"twinTails", TwinTails},         {"barTail", BarTail},
            {"arrowTails", ArrowTails}};
}

}  // namespace Art
