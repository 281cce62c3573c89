// What fast and showy cars carry.

#include "art/cars/body/features.hpp"

namespace Art {
namespace {

using namespace Finish;

/// A plate that stands along the car at `x`; its outline is in (z, y).
void Fin(MeshBuilder& builder, float x, const Outline& outline, float thickness, float leanDegrees = 0,
         float footY = 0) {
    // The outer frame leans the plate about the height `footY`; the inner one first lowers it by
    // as much, so without a lean the two shifts cancel. The turn of -90 about y lays the outline's
    // first axis along z.
    builder.At({x, footY, 0}, {0, 0, -leanDegrees}, [&] {
        // Plates up to 0.04 thick pass 0 as the last argument: 0.12 gives 0.048, while 0.035 and
        // 0.04 itself give 0.
        builder.At({0, -footY, 0}, {0, -90, 0},
                   [&] { builder.Extrude(outline, thickness, thickness > 0.04f ? thickness * 0.4f : 0); });
    });
}

/// A hood with a dark mouth that faces forward.
void Scoop(Bodywork& car, Vec3 centre, Vec3 radii, const Surface& surface) {
    car.fittings.Use(surface).Pebble(centre, radii, 0.5f, car.Facets(12));
    // The mouth sits 0.8 of the hood's length radius forward and is 0.24 of it deep, so it reaches
    // 1.04 and pokes out of the front. Its top stays at 0.75 of the hood's height, which leaves a
    // lip above.
    car.fittings.Use(kVoid).Pebble(centre + radii * Vec3(0, 0.25f, 0.8f), radii * Vec3(0.74f, 0.5f, 0.24f), 0.5f,
                                   car.Facets(8));
}

// The spot on the centre line where both the blower and the bonnet scoop stand, 42% of the way
// from the cabin's front foot to the nose. With the foot at 0.8 and the nose at 2, z is 1.304.
Vec3 Bonnet(const Bodywork& car) {
    const float z = glm::mix(car.design.cabin.base.y, car.halfLength, 0.42f);
    return {0, car.Waist(z, 1.02f), z};
}

void Blower(Bodywork& car) {
    const Vec3 foot = Bonnet(car);
    car.fittings.Use(kSteel).RoundedBox(foot + Vec3(0, 0.06f, 0), {0.42f, 0.24f, 0.6f}, 0.05f);
    car.fittings.Use(kChrome).Pebble(foot + Vec3(0, 0.26f, 0.02f), {0.24f, 0.09f, 0.26f}, 0.5f, car.Facets(12));
    // The throats are 0.112 wide at a spacing of 0.13, so a gap of 0.018 stays between them. They
    // end 0.3 ahead of the foot, just past the chrome cover's 0.28.
    for (const float x : {-0.13f, 0.f, 0.13f}) {
        const Vec3 throat = foot + Vec3(x, 0.26f, 0.2f);
        car.fittings.Use(Lacquer(0xe82828)).Cylinder(throat, throat + Vec3(0, 0, 0.1f), 0.056f, 0.056f, car.Facets(8));
    }
}

void SidePipes(Bodywork& car) {
    const Vec2 axles = car.design.wheels.axles;
    const float y = car.design.body.sill + 0.02f, x = car.halfWidth + 0.05f;
    // `axles.x` is the rear axle and `axles.y` the front one, so the pipe runs backwards from
    // `from` to `to` and keeps 0.1 clear of both arches.
    const float from = axles.y - car.ArchRadius(kFrontAxle) - 0.1f, to = axles.x + car.ArchRadius(kRearAxle) + 0.1f;
    MeshBuilder& builder = car.fittings.Use(kChrome);
    builder.Mirrored([&] {
        builder.Capsule({x, y, from - 0.15f}, {x, y, to}, 0.05f, 0.062f, car.Facets(8));
        // At most three ports, and none within 0.15 of the door's front edge. With `from` at 0.9
        // and that edge at 0.5 the limit is 0.65, so ports stand at 0.9 and 0.74. The first one
        // ends at `from - 0.16`, just inside the pipe's start.
        for (float z = from; z > std::max(from - 0.4f, car.door.y + 0.15f); z -= 0.16f) {
            const Vec3 port = car.OnSide(z, car.Waist(z, 0.6f)).position;
            builder.Tube({port - Vec3(0.04f, 0, 0), {x, port.y - 0.06f, z - 0.03f}, {x, y, z - 0.16f}}, 0.036f,
                         car.Facets(6));
        }
    });
}

void TailFins(Bodywork& car) {
    // The deck's height is taken 0.6 ahead of the tail, and the fin's lower points lie below it so
    // that its foot is buried in the body.
    const float x = car.halfWidth * 0.8f, tail = -car.halfLength, y = car.Deck(tail + 0.6f);
    Fin(car.Solid(kPaint), x, {{tail + 1.7f, y - 0.08f}, {tail - 0.04f, y + 0.32f}, {tail + 0.2f, y - 0.2f}}, 0.12f);
    car.Solid(kTailLamp).Capsule({x, y + 0.1f, tail + 0.12f}, {x, y + 0.1f, tail - 0.06f}, 0.085f, 0.04f,
                                 car.Facets(8));
}

void RollHoops(Bodywork& car) {
    const float z = car.cockpit.x - 0.07f, y = car.Deck(z) - 0.04f;
    // The root of the sine squares the arch's shoulders: at 30 degrees the height is 0.71 of the
    // full one instead of 0.5. The clamp keeps a sine that rounds to just below zero at 180
    // degrees from turning into NaN.
    const auto hoop = SamplePath(car.Facets(8), [&](float t) {
        const Vec2 around = OnCircle(180 * t);
        return Vec3(-car.eye.x + 0.18f * around.x, y + 0.33f * std::sqrt(std::max(around.y, 0.f)), z);
    });
    car.fittings.Mirrored([&] { car.fittings.Use(kChrome).Tube(hoop, 0.032f, car.Facets(6)); });
}

/// Fairings that run back from behind each seat.
void Nacelles(Bodywork& car) {
    const float z = car.cockpit.x - 0.2f, x = -car.eye.x;
    // The fairing tapers from 0.22 to 0.06 over its 0.85 of length, and its far end is set 0.03
    // lower so that it fades into the deck.
    car.Solid(kPaint).Capsule({x, car.Deck(z), z}, {x, car.Deck(z - 0.85f) - 0.03f, z - 0.85f}, 0.22f, 0.06f,
                              car.Facets(12));
}

void RollCage(Bodywork& car) {
    const float x = car.cabinHalfWidth, top = car.design.cabin.height + 0.14f, z = car.cockpit.x - 0.05f;
    const Vec3 front(x * 0.84f, top - 0.03f, car.design.cabin.roof.y - 0.15f), rear(x * 0.84f, top, z);
    MeshBuilder& builder = car.fittings.Use(car.Accent());
    const auto bar = [&](Vec3 from, Vec3 to) { builder.Capsule(from, to, 0.04f, 0.04f, car.IsNear() ? 6 : 4); };
    builder.Mirrored([&] {
        bar(car.CabinPoint(0.76f, 0), front);
        bar(front, rear);
        // Both rear legs end 0.1 below the deck, which hides their open feet.
        bar(rear, {x, car.Deck(z) - 0.1f, z});
        bar(rear, {x * 0.8f, car.Deck(z - 0.6f) - 0.1f, z - 0.6f});
    });
    // The cross bars already span both sides, so they stay outside `Mirrored`, which would draw
    // them twice.
    bar(front, front * Vec3(-1, 1, 1));
    bar(rear, rear * Vec3(-1, 1, 1));
}

void SharkFin(Bodywork& car) {
    // The fin stands on the centre line from 0.2 ahead of the roof's rear end to 0.45 ahead of the
    // tail. Its front corner is sunk 0.03 into the roof to leave no gap.
    const float from = car.design.cabin.roof.x + 0.2f, to = 0.45f - car.halfLength, top = car.design.cabin.height;
    Fin(car.fittings.Use(car.Accent()), 0,
        {{from, top - 0.03f}, {to + 0.1f, top + 0.06f}, {to, car.Deck(to) - 0.05f}, {from - 0.3f, car.Deck(from)}},
        0.035f);
}

void Canards(Bodywork& car) {
    for (const float height : {0.35f, 0.62f}) {
        const Vec3 root = car.OnSide(car.halfLength - 0.3f, car.Nose(height)).position;
        // The blade is 0.16 wide but centred just 0.02 outwards, so 0.06 of it stays inside the
        // body and holds it there.
        car.Solid(kCarbon).At(root, {14, -24, 0}, [&] { car.trim.Box({0.02f, 0, 0}, {0.16f, 0.014f, 0.28f}); });
    }
}

void Turbines(Bodywork& car) {
    const Vec3 nozzle(0.4f * car.halfWidth, car.Tail(0.7f), -car.halfLength - 0.16f);
    const auto turn = [&](const Surface& surface, const std::vector<Vec2>& profile) {
        // The frame points backwards, so the second number of a profile grows towards the rear:
        // the chrome shell starts 0.9 ahead of the nozzle, inside the body, and the flame ends
        // 0.26 behind it.
        car.Solid(surface).Within(FrameAlong(nozzle, {0, 0, -1}), [&] { car.trim.Lathe(profile, car.Facets(14)); });
    };
    turn(kChrome, {{0.1f, -0.9f}, {0.25f, -0.45f}, {0.25f, -0.15f}, {0.2f, 0}, {0.16f, -0.02f}});
    turn(Glowing(car.design.accent), {{0.165f, -0.03f}, {0.1f, 0.1f}, {0, 0.26f}});
    const float tail = -car.halfLength, y = car.Deck(tail + 0.6f);
    Fin(car.Solid(kPaint), 0.8f * car.halfWidth,
        {{tail + 1.35f, y}, {tail + 0.3f, y + 0.55f}, {tail, y + 0.58f}, {tail + 0.3f, y - 0.1f}}, 0.06f, 18, y);
    // The glowing tip overlaps the painted fin and is 0.01 thicker, so it shows on both faces. It
    // must share the fin's lean and foot height, or the two would part.
    Fin(car.Solid(Glowing(car.design.accent)), 0.8f * car.halfWidth,
        {{tail + 0.42f, y + 0.5f}, {tail + 0.3f, y + 0.58f}, {tail - 0.03f, y + 0.61f}, {tail + 0.02f, y + 0.5f}},
        0.07f, 18, y);
}

void FormulaWings(Bodywork& car) {
    const float nose = car.halfLength, tail = -car.halfLength;
    // A positive pitch lowers the front edge. The rear plane of each pair is steeper and higher,
    // like a flap.
    const auto plane = [&](Vec3 centre, Vec2 size, float pitch, const Surface& surface) {
        car.fittings.Use(surface).At(centre, {pitch, 0, 0}, [&] {
            car.fittings.Box(Vec3(0), {size.x, 0.03f, size.y});
        });
    };
    plane({0, 0.13f, nose - 0.16f}, {1.9f, 0.34f}, 4, kCarbon);
    plane({0, 0.21f, nose - 0.38f}, {1.9f, 0.2f}, 24, car.Accent());
    // The end plate stands at 0.96 because the wing is 1.9 wide: its inner face at 0.945 closes
    // over the wing's end at 0.95. The rear plates at 0.66 do the same for a width of 1.3.
    Fin(car.Solid(kPaint), 0.96f, {{nose + 0.04f, 0.09f}, {nose, 0.2f}, {nose - 0.5f, 0.34f}, {nose - 0.5f, 0.09f}},
        0.03f);
    plane({0, 0.98f, tail + 0.3f}, {1.3f, 0.32f}, 8, kCarbon);
    plane({0, 1.1f, tail + 0.1f}, {1.3f, 0.22f}, 32, car.Accent());
    Fin(car.Solid(kPaint), 0.66f, {{tail + 0.52f, 0.78f}, {tail + 0.52f, 1.1f}, {tail - 0.04f, 1.22f}, {tail, 0.72f}},
        0.03f);
    Fin(car.fittings.Use(kCarbon), 0,
        {{tail + 0.55f, 0.4f}, {tail + 0.4f, 0.98f}, {tail + 0.25f, 0.98f}, {tail + 0.25f, 0.4f}}, 0.04f);
    // This box covers x from 0 to 0.06, the right-hand half of a lamp on the centre line; what
    // goes through `Solid` is given for positive x.
    car.Solid(kTailLamp).Box({0.03f, 0.36f, tail}, {0.06f, 0.1f, 0.06f});
    // Both glows move to the centre line and replace whatever points were set before.
    car.headlampGlow = {0, 0.3f, nose};
    car.tailLampGlow = {0, 0.36f, tail};
}

void FormulaPods(Bodywork& car) {
    const float mouth = car.door.x - 0.02f;
    MeshBuilder& builder = car.fittings;
    builder.Use(kCarbon).Box({0, 0.11f, -0.1f}, {1.6f, 0.03f, 1.9f});
    builder.Mirrored([&] {
        builder.Use(kPaint).Pebble({0.5f, 0.36f, mouth - 0.42f}, {0.3f, 0.21f, 0.46f}, 0.55f, car.Facets(12));
        // The dark inlet reaches as far forward as the pod, `mouth + 0.04`, but lies further out,
        // where the pod's face has curved back, and so stays visible.
        builder.Use(kVoid).Pebble({0.6f, 0.4f, mouth - 0.03f}, {0.14f, 0.1f, 0.07f}, 0.55f, car.Facets(8));
    });
    const Vec3 airbox(0, 0.96f, car.cockpit.x - 0.14f);
    builder.Use(kPaint).Capsule(airbox, {0, 0.6f, airbox.z - 0.95f}, 0.17f, 0.08f, car.Facets(12));
    // This lower hump takes its paint from the `Use` on the line above, so the two must stay in
    // this order.
    builder.Capsule(airbox - Vec3(0, 0.26f, 0.06f), {0, 0.5f, airbox.z - 0.95f}, 0.24f, 0.1f, car.Facets(12));
    // The hole reaches 0.18 ahead of the airbox's centre, just past the capsule's radius of 0.17;
    // any further back and the paint would cover it.
    builder.Use(kVoid).Ellipsoid(airbox + Vec3(0, 0.03f, 0.125f), {0.1f, 0.085f, 0.055f}, car.Facets(8));
}

}  // namespace

// Pairs a feature's name with the function that draws it. An entry takes nothing but the car, so
// the two scoops, which share `Scoop`, are wrapped to supply their place, size and surface.
FeatureTable RacingFeatures() {
    return {{"bonnetScoop",
             [](Bodywork& car) {
                 Scoop(car, Bonnet(car) + Vec3(0, 0.02f, 0), {0.24f, 0.085f, 0.32f}, kCarbon);
             }},
            {"roofScoop",
             [](Bodywork& car) {
                 const Vec2 roof = car.design.cabin.roof;
                 // 0.4 of the way from the roof's rear end to its front: a roof from -0.8 to 0.4
                 // puts the scoop at -0.32.
                 Scoop(car, {0, car.design.cabin.height + 0.03f, glm::mix(roof.x, roof.y, 0.4f)},
                       {0.16f, 0.055f, 0.28f}, kPaint);
             }},
            {"blower", Blower},
            {"sidePipes", SidePipes},
            {"tailFins", TailFins},
            {"rollHoops", RollHoops},
            {"nacelles", Nacelles},
            {"rollCage", RollCage},
            {"sharkFin", SharkFin},
            {"canards", Canards},
            {"turbines", Turbines},
            {"formulaWings", FormulaWings},
            {"formulaPods", FormulaPods}};
}

}  // namespace Art
