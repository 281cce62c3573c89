/*
 * Fills the cabin with what can be seen through the glass or from above, in the places the hull
 * has worked out. BuildInterior leads: a closed car seen from afar gets nothing, an open one gets
 * the well and simple seats, and a near one also gets the dashboard and armrest. Most solid parts
 * go into the fittings mesh, while the deck cover and the lining rework meshes that already exist,
 * so skin, trim and cabin must be filled beforehand. DrawSeat and DrawSteeringWheel take a builder
 * of the caller's choice, so they can also draw into other meshes.
 */
#include "art/cars/body/structure.hpp"

namespace Art {
namespace {

using namespace Finish;

/// Little daylight gets under a roof, so what is inside shows some of its colour regardless.
Surface Indoors(const Color& color) { return {.color = color, .gloss = 0.2f, .emission = 0.22f}; }

const Surface kDashboard = Indoors(Rgb(0x444a5c));

Surface Upholstery(const Bodywork& car) { return Indoors(car.design.cabin.upholstery); }

/// Darkens the deck where the cabin stands on it: the top of the dashboard, and the shelf behind the seats.
void CoverDeck(Bodywork& car) {
    // The outline starts and ends 0.1 m beyond the centre line, so the cut takes in the middle of
    // the deck.
    Outline footprint{{-0.1f, car.CabinPoint(0, 0.1f).z}};
    // Each rounded end is sampled in quarters of `s`, but the flank is straight in plan and needs
    // just its two ends, 1 and 2.
    for (const float s : {0.25f, 0.5f, 0.75f, 1.f, 2.f, 2.25f, 2.5f, 2.75f, 3.f}) {
        const Vec3 point = car.CabinPoint(s, 0.1f);
        footprint.emplace_back(point.x - 0.015f, point.z);
    }
    footprint.emplace_back(-0.1f, footprint.back().y);
    const Stencil under{footprint, [&car](const Vertex& vertex) {
                            // Seen from above, floor and deck fall inside the same outline. Only
                            // skin that faces up and lies well above the door's lower edge counts
                            // as deck; the rest is given a depth of 2 to keep it out of the cut.
                            const bool onDeck = vertex.normal.y > 0.1f && vertex.position.y > car.doorBottom + 0.1f;
                            return Vec3(vertex.position.x, vertex.position.z, onDeck ? 0 : 2);
                        }};
    // The trim cut out here is dropped, so no stripe runs on under the glass. The skin cut out
    // next is put back in the dashboard's colour, which leaves no hole.
    car.trim.Cut(under);
    MeshBuilder covered = car.skin.Cut(under);
    car.skin.Append(covered.Resurface(kDashboard));
}

// The dark face and the needle each lie 2 mm nearer the driver than the layer before, so they do
// not flicker against it. The ring is what the smaller face leaves uncovered, 9 mm wide. At 0
// degrees the needle points straight up.
void DrawDial(MeshBuilder& builder, Vec3 centre, const Color& ring, float needleDegrees) {
    builder.At(centre, {10, 0, 0}, [&] {
        builder.Use(Glowing(ring)).Polygon(EllipseOutline(Vec2(0.058f), 20));
        builder.At({0, 0, -0.002f}, Vec3(0), [&] { builder.Use(kVoid).Polygon(EllipseOutline(Vec2(0.049f), 20)); });
        builder.At({0, 0, -0.004f}, {0, 0, needleDegrees}, [&] {
            builder.Use(Glowing(0xff5030)).Polygon({{-0.006f, -0.008f}, {0.006f, -0.008f}, {0, 0.046f}});
        });
    });
}

void DrawDashboard(Bodywork& car) {
    MeshBuilder& builder = car.fittings;
    const float belt = car.Deck(car.dashboard), z = car.dashboard, width = 2 * car.cockpitHalfWidth - 0.02f;
    builder.Use(kDashboard).RoundedBox({0, belt - 0.11f, z + 0.11f}, {width, 0.25f, 0.22f}, 0.06f);
    builder.Use(Upholstery(car)).Box({0, belt - 0.15f, z}, {width - 0.12f, 0.05f, 0.012f});

    const Vec3 binnacle(car.eye.x, belt + 0.005f, z + 0.05f);
    builder.Use(kPlastic).RoundedBox(binnacle, {0.34f, 0.16f, 0.16f}, 0.055f);
    // The offset of 0.092 exceeds half the binnacle's depth of 0.16, so the dials stand 12 mm
    // clear of its face.
    DrawDial(builder, binnacle + Vec3(-0.065f, 0.005f, -0.092f), Rgb(0x7fe4ff), 50);
    DrawDial(builder, binnacle + Vec3(0.065f, 0.005f, -0.092f), Rgb(0xffd24a), -20);
    builder.Use(kPlastic).Cylinder(car.steeringWheel + Vec3(0, 0, 0.02f), {car.eye.x, belt - 0.13f, z + 0.02f}, 0.028f,
                                   0.04f, 6);
    // With the driver in the middle, the screen and the gear lever would sit right in front of
    // him.
    if (car.eye.x == 0) return;

    builder.Use(kVoid).Quad({0.02f, belt - 0.06f, z - 0.008f}, {0.24f, 0, 0}, {0, 0.13f, 0});
    builder.Use(Glowing(0x38a8f0)).Quad({0.02f, belt - 0.06f, z - 0.011f}, {0.21f, 0, 0}, {0, 0.1f, 0});
    builder.Use(kDashboard).Box({0, car.floor + 0.11f, z - 0.35f}, {0.14f, 0.22f, 0.9f});
    const Vec3 knob(0, car.floor + 0.36f, z - 0.3f);
    builder.Use(kChrome).Cylinder(knob - Vec3(0, 0.15f, 0), knob, 0.01f, 0.01f, 4).Sphere(knob, 0.03f, 6);
}

void LineCabin(Bodywork& car) {
    // A copy, because the outer cabin mesh has to keep its own faces and colours. The lining
    // covers what the cabin holds at this moment.
    MeshBuilder lining = car.cabin;
    lining.Lift(-0.004f).TurnInsideOut().Resurface({.color = Rgb(0xf6ecd8), .emission = 0.6f});
    car.cabinTrim.Append(lining);
}

void DrawSeatAtOrigin(MeshBuilder& builder, const Bodywork& car) {
    // A central seat may take more of the well, but neither kind exceeds 0.5 m: a half width of
    // 0.62 gives 0.46 for one of two seats.
    const float width = std::min(0.5f, car.cockpitHalfWidth * (car.eye.x == 0 ? 1.4f : 0.74f));
    const float head = car.eye.y - car.floor - 0.06f;
    builder.Use(Upholstery(car));
    if (!car.IsNear()) {
        builder.Pebble({0, head * 0.5f, -0.2f}, {width / 2, head * 0.58f, 0.09f}, 0.6f, 6);
        builder.Box({0, 0.12f, 0.08f}, {width, 0.2f, 0.5f});
        return;
    }
    builder.Pebble({0, 0.12f, 0.1f}, {width / 2, 0.1f, 0.28f}, 0.5f, 8);
    builder.At({0, 0.1f, -0.12f}, {-10, 0, 0}, [&] {
        builder.Pebble({0, (head - 0.2f) / 2, 0}, {width / 2, (head - 0.14f) / 2, 0.075f}, 0.5f, 8);
        // The backrest ends at head - 0.17 and the headrest begins at head - 0.18, so the two
        // overlap by a centimetre.
        builder.Pebble({0, head - 0.1f, 0}, {0.115f, 0.08f, 0.05f}, 0.65f, 8);
        builder.Use(kDashboard).Box({0, (head - 0.2f) / 2, 0.068f}, {width * 0.36f, (head - 0.2f) * 0.7f, 0.012f});
    });
}

}  // namespace

void DrawSeat(MeshBuilder& builder, const Bodywork& car, Vec3 foot) {
    builder.At(foot, Vec3(0), [&] { DrawSeatAtOrigin(builder, car); });
}

void DrawSteeringWheel(MeshBuilder& builder, const Bodywork& car) {
    // The wheel is drawn lying flat with its hub along y. Turning it by 14 - 90 = -76 degrees
    // stands it up and leaves its axis 14 degrees off level.
    builder.At(car.steeringWheel, {kSteeringRake - 90, 0, 0}, [&] {
        builder.Use(kCarbon).Torus(Vec3(0), 0.155f, 0.02f, car.Facets(16), car.Facets(5));
        if (!car.IsNear()) return;
        builder.Use(kSteel).Box(Vec3(0), {0.3f, 0.012f, 0.04f}).Box({0, 0, -0.075f}, {0.04f, 0.012f, 0.15f});
        builder.Use(Upholstery(car)).Cylinder({0, -0.02f, 0}, {0, 0.02f, 0}, 0.05f, 0.042f, 8);
    });
}

void BuildInterior(Bodywork& car) {
    if (!car.IsNear() && !car.IsOpen()) return;
    // The cover and the lining belong to a roof. CoverDeck also has to see the deck before the
    // well is sunk into it.
    if (!car.IsOpen()) {
        CoverDeck(car);
        LineCabin(car);
    }
    car.SinkWell(car.cockpit, car.cockpitHalfWidth, car.floor, Upholstery(car), kDashboard);

    MeshBuilder& builder = car.fittings;
    // The stored seat is the driver's, so flipping x gives the passenger's. A central driver has
    // no neighbour.
    if (car.eye.x != 0) DrawSeat(builder, car, car.seat * Vec3(-1, 1, 1));
    if (car.design.cabin.seatRows > 1) {
        // One bench at the rear of the well, however many rows there are. Its back rises from the
        // floor to 8 cm above the deck there.
        const float height = car.Deck(car.cockpit.x) + 0.08f - car.floor, width = 2 * car.cockpitHalfWidth - 0.06f;
        builder.Use(Upholstery(car))
            .Pebble({0, car.floor + height / 2, car.cockpit.x + 0.12f}, {width / 2, height / 2, 0.1f}, 0.35f, 8)
            .Box({0, car.floor + 0.14f, car.cockpit.x + 0.36f}, {width, 0.28f, 0.4f});
    }
    if (!car.IsNear()) return;
    DrawDashboard(car);
    const float middle = (car.door.x + car.door.y) / 2;
    car.trim.Use(kDashboard)
        .Pebble({car.cockpitHalfWidth, car.Deck(middle) - 0.27f, middle}, {0.04f, 0.035f, 0.26f}, 0.5f, 6);
}

}  // namespace Art
