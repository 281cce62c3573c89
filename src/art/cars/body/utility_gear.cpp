// What working and holiday cars carry.

#include "art/cars/body/features.hpp"

namespace Art {
namespace {

using namespace Finish;

/// The stretch of roof that gear may take, along z. The back is left to a spoiler.
Vec2 RoofSpace(const Bodywork& car) {
    const Vec2 roof = car.design.cabin.roof;
    // Gives the rear end first, then the front. A roof from -1 to 0.3 yields -0.88 to 0.14, or
    // -0.5 to 0.14 with a spoiler on it.
    return {roof.x + (car.design.spoilerOnRoof ? 0.5f : 0.12f), roof.y - 0.16f};
}

/// Bars across the roof. Returns the middle of the bed they make.
Vec3 RoofBars(Bodywork& car) {
    const Vec2 space = RoofSpace(car);
    const float y = car.design.cabin.height + 0.07f, x = car.cabinHalfWidth * 0.62f;
    for (const float t : {0.15f, 0.85f}) {
        const float z = glm::mix(space.x, space.y, t);
        // The feet are sunk 0.02 into the roof, which may curve, while the bars themselves stay
        // level.
        const Vec3 foot = car.OnRoof(x + 0.04f, z).position - Vec3(0, 0.02f, 0);
        car.fittings.Use(kPlastic).Tube({foot, {x, y, z}, {0, y, z}, {-x, y, z}, foot * Vec3(-1, 1, 1)}, 0.022f, 4);
    }
    // The bed lies 0.02 above the bars' axis, a hair under their upper edge at 0.022, so loads
    // touch them without a gap.
    return {0, y + 0.02f, (space.x + space.y) / 2};
}

void Parcel(Bodywork& car, Vec3 foot, Vec3 size, float yaw, std::uint32_t color, std::uint32_t strap) {
    MeshBuilder& builder = car.fittings;
    // `foot` is the middle of the underside. Raising the frame by half the height lets parcels be
    // stacked by adding heights.
    builder.At(foot + Vec3(0, size.y / 2, 0), {0, yaw, 0}, [&] {
        builder.Use({.color = Rgb(color), .gloss = 0.3f});
        car.IsNear() ? builder.RoundedBox(Vec3(0), size, 0.035f) : builder.Box(Vec3(0), size);
        // The strap is 0.012 larger than the parcel in height and length, so it stands out by
        // 0.006 on each of those faces.
        builder.Use(Matt(strap)).Box(Vec3(0), {0.07f, size.y + 0.012f, size.z + 0.012f});
    });
}

void Luggage(Bodywork& car) {
    const Vec3 bed = RoofBars(car);
    Parcel(car, bed, {0.8f, 0.2f, 0.66f}, 4, 0xa8683a, 0x5a3418);
    // The lift of 0.2 is the height of the parcel below; change the two together.
    Parcel(car, bed + Vec3(0.05f, 0.2f, 0), {0.5f, 0.16f, 0.4f}, -18, 0xd8484a, 0xf0e0c0);
}

void Ladder(Bodywork& car) {
    const Vec3 bed = RoofBars(car) + Vec3(0, 0.03f, 0.15f);
    // The extra 0.3, with the shift of 0.15 above, leaves the ladder's rear end at the end of the
    // roof space and lets all the overhang show at the front.
    const float length = RoofSpace(car).y - RoofSpace(car).x + 0.3f;
    MeshBuilder& builder = car.fittings.Use(Lacquer(0xffc21c));
    builder.Mirrored([&] { builder.Box(bed + Vec3(0.22f, 0, 0), {0.05f, 0.07f, length}); });
    // Seven rungs. With a length of 1.48 they are 0.2 apart and the last lies 0.6 from the middle,
    // short of the rails' end at 0.74.
    for (int rung = -3; rung <= 3; ++rung) builder.Box(bed + Vec3(0, 0, rung * length / 7.4f), {0.44f, 0.04f, 0.05f});
}

void Surfboard(Bodywork& car) {
    const Vec3 centre = RoofBars(car) + Vec3(0, 0.04f, 0.28f);
    MeshBuilder& builder = car.fittings;
    builder.Use(Lacquer(0xff7a3c)).Ellipsoid(centre, {0.3f, 0.045f, 1.1f}, car.Facets(16));
    // The stripe is thicker than the board, 0.052 against 0.045, so it shows through the surface,
    // and slightly shorter, so the tips keep the board's colour.
    builder.Use(kIvory).Ellipsoid(centre, {0.09f, 0.052f, 1.09f}, car.Facets(12));
    // The turn lays the outline's first axis along the board, and its tip at -0.12 sweeps the fin
    // backwards. Its foot starts at mid-thickness, inside the board.
    builder.At(centre - Vec3(0, 0, 0.75f), {0, -90, 0}, [&] {
        builder.Extrude({{0.14f, 0}, {-0.12f, 0.24f}, {-0.1f, 0}}, 0.025f);
    });
}

void ExpeditionRack(Bodywork& car) {
    const Vec3 bed = RoofBars(car);
    const Vec2 size(car.cabinHalfWidth * 1.36f, RoofSpace(car).y - RoofSpace(car).x);
    std::vector<Vec3> rail;
    for (const Vec2& corner : RoundedRectOutline(size, 0.1f, 1)) rail.push_back(bed + Vec3(corner.x, 0.1f, corner.y));
    // Repeating the first corner closes the rail into a loop.
    rail.push_back(rail.front());
    car.fittings.Use(kPlastic).Tube(rail, 0.024f, 4).Box(bed, {size.x, 0.03f, size.y});
    // These side panels fill the height of 0.1 between the tray and the rail. They take their
    // plastic from the line above, so they must come before the parcels, which change the surface.
    car.fittings.Mirrored([&] { car.fittings.Box(bed + Vec3(size.x / 2, 0.05f, 0), {0.03f, 0.1f, size.y * 0.5f}); });
    Parcel(car, bed + Vec3(0.24f, 0, 0), {0.42f, 0.24f, 0.7f}, 0, 0xd8b878, 0x5a4a2a);
    Parcel(car, bed + Vec3(-0.28f, 0, -0.1f), {0.34f, 0.2f, 0.44f}, 0, 0xe03a30, 0x2a2a2a);
}

void RoofRails(Bodywork& car) {
    const Vec2 space = RoofSpace(car);
    const auto rail = SamplePath(6, [&](float t) {
        // The two ends dip 0.02 into the roof and the points between rise 0.06 above it, so one
        // tube makes both the rail and its feet.
        const float lift = t == 0 || t == 1 ? -0.02f : 0.06f;
        return car.OnRoof(car.cabinHalfWidth * 0.66f, glm::mix(space.x - 0.2f, space.y, t)).position + Vec3(0, lift, 0);
    });
    car.fittings.Mirrored([&] { car.fittings.Use(kChrome).Tube(rail, 0.025f, car.Facets(6)); });
}

void PopTop(Bodywork& car) {
    const Vec2 space = RoofSpace(car);
    const float length = space.y - space.x - 0.1f, width = car.cabinHalfWidth * 1.3f;
    MeshBuilder& builder = car.fittings;
    // The frame sits at the rear of the roof space, where the lid is hinged, and its x runs
    // forward along the car.
    builder.At({0, car.design.cabin.height - 0.016f, space.x}, {0, -90, 0}, [&] {
        builder.Use(Matt(0xffd27a)).Extrude({{0, 0}, {length, 0}, {length - 0.06f, 0.4f}, {0, 0.06f}}, width - 0.1f);
        // The tilt follows the canvas, which rises by 0.34, from 0.06 to 0.4. A length of 1.3
        // gives about 14.7 degrees. Change the canvas heights and this number has to follow.
        builder.At({0, 0.09f, 0}, {0, 0, glm::degrees(std::atan(0.34f / length))}, [&] {
            // The lid is 0.14 longer and 0.1 wider than the canvas, so it hangs over on all sides.
            builder.Use(kPaint).RoundedBox({length / 2, 0, 0}, {length + 0.14f, 0.09f, width}, 0.045f);
        });
    });
}

// A point on the roof's skin, 0.22 behind the front of the roof space; the product pins x to
// exactly 0.
Vec3 RoofTop(const Bodywork& car) { return car.OnRoof(0, RoofSpace(car).y - 0.22f).position * Vec3(0, 1, 1); }

void TaxiSign(Bodywork& car) {
    const Vec3 centre = RoofTop(car) + Vec3(0, 0.09f, 0);
    // The closing `Use` sets the plastic for the squares drawn next.
    car.fittings.Use(Glowing(0xfff2b0)).RoundedBox(centre, {0.62f, 0.22f, 0.2f}, 0.05f).Use(kPlastic);
    for (int square = -2; square <= 2; ++square) {
        // Odd squares sit 0.06 higher than even ones, exactly their own height, which makes a
        // chequer; -1 counts as odd, since its remainder is not zero. A depth of 0.21 against the
        // sign's 0.2 brings them out on both faces.
        car.fittings.Box(centre + Vec3(square * 0.085f, square % 2 ? 0.04f : -0.02f, 0), {0.085f, 0.06f, 0.21f});
    }
}

void Beacons(Bodywork& car) {
    const Vec3 centre = RoofTop(car) + Vec3(0, 0.07f, 0);
    car.fittings.Use(kPlastic)
        .Box(centre - Vec3(0, 0.07f, 0), {1, 0.08f, 0.2f})
        .Use(kChrome)
        .Box(centre, {0.2f, 0.11f, 0.2f});
    for (const float side : {-1.f, 1.f}) {
        car.fittings.Use(Glowing(side < 0 ? 0xff2838 : 0x2a7aff))
            .Pebble(centre + Vec3(side * 0.32f, 0.02f, 0), {0.23f, 0.08f, 0.12f}, 0.45f, 8);
    }
}

void RoofLamps(Bodywork& car) {
    const float z = car.design.cabin.roof.y - 0.1f, y = car.design.cabin.height + 0.1f;
    car.fittings.Use(kPlastic).Box({0, y - 0.12f, z - 0.05f}, {1.05f, 0.09f, 0.08f});
    for (const float x : {0.14f, 0.42f}) {
        // Lamps are placed at positive x alone, while the bar beneath them is drawn at its full
        // width.
        car.RoundLamp({x, y, z}, {0, 0, 1}, 0.11f, kHeadlamp, kPlastic);
        car.Solid(kPlastic).Cylinder({x, y, z - 0.13f}, {x, y, z - 0.11f}, 0.07f, 0.08f, 6);
    }
}

void SpotLamps(Bodywork& car) {
    for (const float x : {0.12f, 0.34f}) {
        const Vec3 centre = car.OnFront(x, car.Nose(0.68f)).position + Vec3(0, 0.02f, 0.08f);
        car.RoundLamp(centre, {0, 0, 1}, 0.105f, kIndicator, kPlastic);
    }
}

void BullBar(Bodywork& car) {
    const float z = car.halfLength + 0.1f, low = car.Nose(0.05f), high = car.Nose(0.9f), x = 0.36f;
    MeshBuilder& builder = car.fittings.Use(kPlastic);
    builder.Mirrored([&] {
        // The tube climbs out of the nose and ends on the centre line, where it meets its mirror
        // image. The straight bar below spans both sides by itself and stays outside `Mirrored`.
        builder.Tube(
            {{x, low, z - 0.2f}, {x, low + 0.06f, z}, {x, high - 0.07f, z}, {x - 0.08f, high, z}, {0, high, z}}, 0.038f,
            car.Facets(6));
    });
    builder.Cylinder({-x, car.Nose(0.4f), z}, {x, car.Nose(0.4f), z}, 0.03f, 0.03f, car.Facets(6));
}

void CargoBed(Bodywork& car) {
    const Vec2 ends(0.16f - car.halfLength, car.design.cabin.base.x - 0.1f);
    const float deck = car.Deck(ends.y), x = car.halfWidth * 0.78f, top = car.design.cabin.height - 0.04f;
    // The floor lies 0.3 below the deck, but never less than 0.07 above the top of the rear
    // wheels. With a deck at 0.95 and a wheel radius of 0.36, 0.79 wins over 0.65.
    const float bottom = std::max(deck - 0.3f, 2 * car.design.wheels.radii.x + 0.07f);
    car.SinkWell(ends, x, bottom, Matt(0x3a3e4a), kPlastic);
    MeshBuilder& builder = car.fittings.Use(kChrome);
    builder.Mirrored([&] {
        // The hoop's shoulder is also the upper end of the brace, which runs 0.7 back and ends
        // just under the deck.
        const Vec3 shoulder(x * 0.86f, top - 0.1f, ends.y - 0.06f);
        builder.Tube({{x, deck, shoulder.z}, shoulder, {x * 0.7f, top, shoulder.z}, {0, top, shoulder.z}}, 0.045f,
                     car.Facets(6));
        builder.Cylinder(shoulder, {x, deck - 0.03f, shoulder.z - 0.7f}, 0.04f, 0.04f, car.Facets(6));
    });
}

void SpareWheel(Bodywork& car) {
    const Vec3 centre(0, car.Tail(0.78f), -car.halfLength - 0.1f);
    MeshBuilder& builder = car.fittings;
    // In this frame y points backwards, away from the car, so the hub's -0.2 reaches into the tail
    // and its 0.1 faces the viewer behind.
    builder.Within(FrameAlong(centre, {0, 0, -1}), [&] {
        builder.Use(kRubber).Torus(Vec3(0), 0.27f, 0.125f, car.Facets(16), car.Facets(6));
        builder.Use(kPaint).Cylinder({0, -0.2f, 0}, {0, 0.1f, 0}, 0.24f, 0.22f, car.Facets(12));
    });
}

void Snorkel(Bodywork& car) {
    // The tube is 0.045 thick from its axis, so an offset of 0.06 keeps it off the cabin. It is
    // drawn on one side and not mirrored.
    const Vec3 out(0.06f, 0, 0);
    const Vec3 top = car.CabinPoint(0.56f, 0.66f) + out, foot = car.CabinPoint(0.56f, 0.05f) + out;
    car.fittings.Use(kPlastic)
        .Tube({foot + Vec3(0, -0.06f, 0.3f), foot + Vec3(0, 0.05f, 0.04f), top}, 0.045f, car.Facets(6))
        .Box(top + Vec3(0, 0.04f, 0.04f), {0.12f, 0.12f, 0.2f});
}

void WindUpKey(Bodywork& car) {
    MeshBuilder& builder = car.fittings.Use(kGold);
    builder.At(car.OnRear(0.002f, car.Tail(0.76f)).position, {20, 0, 55}, [&] {
        builder.Cylinder({0, 0, 0.05f}, {0, 0, -0.3f}, 0.045f, 0.045f, car.Facets(8));
        // The rings reach 0.005 past the middle, so the two halves of the grip overlap on the
        // shaft.
        builder.Mirrored([&] { builder.Torus({0.17f, 0, -0.36f}, 0.13f, 0.045f, car.Facets(14), car.Facets(6)); });
    });
}

void CoilSprings(Bodywork& car) {
    for (const int axle : {kRearAxle, kFrontAxle}) {
        const Vec3 hub = car.WheelFace(axle);
        const float x = hub.x - car.design.wheels.width - 0.1f;
        // The axle is drawn from the centre line outwards and narrows from 0.14 to 0.07 towards
        // the wheel.
        car.Solid(kSteel).Cylinder({0, hub.y, hub.z}, {x + 0.15f, hub.y, hub.z}, 0.14f, 0.07f, car.Facets(8));
        // Two springs per wheel start 0.06 either side of the hub and splay to 0.32 at their upper
        // ends.
        for (const float side : {-0.2f, 0.2f}) {
            car.Solid(car.Accent())
                .Cylinder({x, hub.y, hub.z + side * 0.3f},
                          {x - 0.12f, car.design.body.sill + 0.35f, hub.z + side * 1.6f}, 0.055f, 0.055f,
                          car.Facets(6));
        }
    }
}

}  // namespace

// Maps names to drawing functions and draws nothing itself. New gear needs a function that takes
// just the car, and an entry here.
FeatureTable UtilityFeatures() {
    return {{"luggage", Luggage},       {"ladder", Ladder},
            {"surfboard", Surfboard},   {"expeditionRack", ExpeditionRack},
            {"roofRails", RoofRails},   {"popTop", PopTop},
            {"taxiSign", TaxiSign},     {"beacons", Beacons},
            {"roofLamps", RoofLamps},   {"spotLamps", SpotLamps},
            {"bullBar", BullBar},       {"cargoBed", CargoBed},
            {"spareWheel", SpareWheel}, {"snorkel", Snorkel},
            {"windUpKey", WindUpKey},   {"coilSprings", CoilSprings}};
}

}  // namespace Art
