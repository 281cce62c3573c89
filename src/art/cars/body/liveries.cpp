// Paint schemes. They lie on the lowest layers, under lamps and grilles.

#include "art/cars/body/features.hpp"

namespace Art {
namespace {

using namespace Finish;

/// The middle of the door, in (z, y).
Vec2 DoorCentre(const Bodywork& car) {
    // The height is taken halfway between sill and deck at the door's own middle, so it moves with
    // a sloping deck.
    const float z = (car.door.x + car.door.y) / 2;
    return {z, car.Waist(z, 0.5f)};
}

void AlongTheTop(Bodywork& car, float fromX, float toX, const Surface& surface, int layer = 1) {
    car.Mark(View::Top, Between({fromX, -car.halfLength}, {toX, car.halfLength}), surface, layer);
}

/// A band that follows the deck's line, between two shares of the body's height.
void WaistBand(Bodywork& car, Vec2 ends, Vec2 shares, const Surface& surface, int layer = 1) {
    // The height is read at 60% of z, so the band follows a gentler slope than the deck: its
    // corner at z = 2 uses the deck's height at 1.2. Only the corners are computed, and the edges
    // between them are straight.
    const auto at = [&](float z, float share) { return Vec2(z, car.Waist(z * 0.6f, share)); };
    car.Mark(View::Side, {at(ends.x, shares.x), at(ends.y, shares.x), at(ends.y, shares.y), at(ends.x, shares.y)},
             surface, layer);
}

void Rust(Bodywork& car) {
    // A top of 9 is far above any part of the body, so the door's colour reaches as high as the
    // skin does.
    car.Mark(View::Side, Between({car.door.x, car.doorBottom}, {car.door.y, 9}), Matt(car.design.accent));
    const float end = car.halfLength;
    // Each blotch is two ovals, the darker one smaller and a layer higher. Its offset scales with
    // the size too, so a blotch keeps its shape: at 0.36 the dark oval moves by 0.108 and -0.05.
    const auto blotch = [&](View view, Vec2 centre, float size) {
        car.Mark(view, car.Oval(centre, Vec2(1, 0.6f) * size, 25), Matt(0xa8562a), 2);
        car.Mark(view, car.Oval(centre + Vec2(0.3f, -0.14f) * size, Vec2(0.6f, 0.45f) * size, -30), Matt(0x7c3c1e), 3);
    };
    blotch(View::Side, {0.3f - end, car.Tail(0.4f)}, 0.36f);
    blotch(View::Side, {car.door.x, car.Waist(0, 0.16f)}, 0.44f);
    blotch(View::Side, {end - 0.75f, car.Nose(0.9f)}, 0.3f);
    blotch(View::Top, {0.42f, end - 0.55f}, 0.36f);
}

void Chequers(Bodywork& car) {
    constexpr float kSquare = 0.11f;
    const float y = car.Waist(0, 0.56f);
    const Vec2 axles = car.design.wheels.axles;
    const float from = axles.x + 0.42f;
    // The cast drops any part of a square. Axles at -1.3 and 1.4 leave 1.86 m, or 16.9 squares, so
    // 16 are drawn and the pattern ends a little short at the front.
    const int count = static_cast<int>((axles.y - 0.42f - from) / kSquare);
    // A single light strip two squares high is the ground, so only the dark squares need marks of
    // their own, one per column.
    car.Mark(View::Side, Between({from, y - kSquare}, {from + count * kSquare, y + kSquare}), kIvory);
    for (int i = 0; i < count; ++i) {
        car.Mark(View::Side,
                 Between({from + i * kSquare, y}, {from + (i + 1) * kSquare, y + (i % 2 ? kSquare : -kSquare)}),
                 kPlastic, 2);
    }
}

void WoodPanels(Bodywork& car) {
    const Vec2 ends(0.2f - car.halfLength, car.design.wheels.axles.y - 0.3f);
    WaistBand(car, ends, {0.26f, 0.84f}, Lacquer(0xf0cf94));
    // Leaves a frame of 0.06 m before, between and after the panels. A band 3 m long gives steps
    // of 0.98 and panels from 0.06 to 0.98, 1.04 to 1.96 and 2.02 to 2.94.
    const float step = (ends.y - ends.x - 0.06f) / 3;
    for (int panel = 0; panel < 3; ++panel) {
        WaistBand(car, ends.x + Vec2(panel * step + 0.06f, (panel + 1) * step), {0.34f, 0.76f}, Lacquer(0x9a5a2c), 2);
    }
}

void Roundel(Bodywork& car) {
    const Vec2 centre = DoorCentre(car);
    // The disc shrinks on a shallow body so that it stays between sill and deck. The bars are
    // shares of its size: at 0.46 they are 0.06 wide and 0.26 tall.
    const float size = std::min(0.46f, (car.Deck(centre.x) - car.design.body.sill) * 0.6f);
    car.Mark(View::Side, car.Oval(centre, Vec2(size)), kIvory, 2);
    for (const float side : {-1.f, 1.f}) {
        car.Mark(View::Side, car.Slab(centre + Vec2(side * size * 0.14f, 0), Vec2(0.13f, 0.56f) * size), kPlastic, 3);
    }
}

void PatrolDoors(Bodywork& car) {
    car.Mark(View::Side, Between({car.design.wheels.axles.x + 0.5f, 0}, {car.door.y, 9}), car.Accent());
    const Vec2 centre = DoorCentre(car);
    const Outline star = StarOutline(5, 0.2f, 0.09f);
    // Even points are the tips and odd ones the notches. Each tip gives a convex kite of centre,
    // notch before, tip and notch after. For tip 0 the notch before is (0 + 9) % 10 = 9; the notch
    // after needs no wrap, since the last tip is 8.
    for (std::size_t tip = 0; tip < star.size(); tip += 2) {
        car.Mark(View::Side, {centre, centre + star[(tip + 9) % 10], centre + star[tip], centre + star[tip + 1]}, kGold,
                 2);
    }
}

// The tongues are rooted 0.45 m behind the nose and run back from there.
void Flames(Bodywork& car) {
    const float start = car.halfLength - 0.45f, height = car.Deck(0) - car.design.body.sill;
    const auto tongues = [&](float reach, const Surface& surface, int layer) {
        // Each pair holds the share of the height at which a tongue starts and its share of the
        // reach, so the middle one is the longest.
        for (const Vec2& tongue : {Vec2(0.3f, 0.8f), Vec2(0.52f, 1), Vec2(0.73f, 0.68f)}) {
            const float y = car.Waist(0, tongue.x), length = reach * tongue.y, half = height * 0.12f;
            car.Mark(View::Side,
                     {{start + 0.3f, y},
                      {start, y + half},
                      {start - length * 0.55f, y + half * 0.7f},
                      {start - length, y + half * 0.3f},
                      {start - length * 0.5f, y - half * 0.9f},
                      {start, y - half}},
                     surface, layer);
        }
    };
    // Both sets have the same roots and thickness and differ in reach. With a half length of 2 the
    // middle tongue is 2.5 m long in orange and 1.44 m in yellow, so orange shows round the yellow
    // and behind it.
    tongues(car.halfLength * 1.25f, Lacquer(0xff5a14), 1);
    tongues(car.halfLength * 0.72f, Lacquer(0xffd426), 2);
}

void Slashes(Bodywork& car) {
    // The top lies 0.3 m above the deck, so the slash does not end below the shoulder.
    const float z = car.door.x - 0.25f, top = car.Deck(z) + 0.3f;
    const auto slash = [&](float from, float width, const Surface& surface) {
        car.Mark(View::Around, {{from, 0}, {from + width, 0}, {from + width - 0.7f, top}, {from - 0.7f, top}}, surface);
    };
    slash(z - 0.1f, 0.5f, car.Accent());
    // The first slash ends at z + 0.4 along the bottom, which leaves 7 cm before this one. Both
    // lean back by 0.7 m and so stay parallel.
    slash(z + 0.47f, 0.14f, kCarbon);
}

void SideIntake(Bodywork& car) {
    // Measured from the arch's edge and not from the axle alone, so larger wheels push the intake
    // forward.
    const float rear = car.design.wheels.axles.x + car.ArchRadius(kRearAxle) + 0.06f;
    const float low = car.Waist(rear, 0.22f), high = car.Waist(rear, 0.8f);
    car.Mark(View::Side,
             car.Softened(
                 {{rear + 0.06f, low}, {rear + 0.3f, low + 0.04f}, {rear + 0.62f, high - 0.06f}, {rear - 0.04f, high}},
                 0.07f),
             kVoid, 3);
}

void Strakes(Bodywork& car) {
    const float rear = car.design.wheels.axles.x + car.ArchRadius(kRearAxle) + 0.08f;
    for (const float share : {0.3f, 0.46f, 0.62f}) {
        const float y = car.Waist(rear, share);
        // A wedge 0.085 m high at the arch that runs out to a point 1.3 m further forward.
        car.Mark(View::Side, {{rear, y - 0.04f}, {rear + 1.3f, y - 0.03f}, {rear, y + 0.045f}}, kVoid, 3);
    }
}

void Gills(Bodywork& car) {
    for (int gill = 0; gill < 3; ++gill) {
        const float z = car.door.y + 0.1f + 0.09f * gill;
        // The height is read again at each gill's own z, so the row follows the deck.
        car.Mark(View::Side, car.Slab({z, car.Waist(z, 0.6f)}, {0.04f, 0.2f}, 0, -18), kVoid, 3);
    }
}

void BonnetVents(Bodywork& car) {
    // Midway between the foot of the windscreen and the nose, less 8 cm.
    const float z = (car.design.cabin.base.y + car.halfLength) / 2 - 0.08f;
    car.Mark(View::Top,
             car.Softened({{0.1f, z + 0.24f}, {0.24f, z + 0.18f}, {0.42f, z - 0.2f}, {0.16f, z - 0.1f}}, 0.03f), kVoid,
             3);
}

void DarkBonnet(Bodywork& car) {
    // The rear edge reaches 0.1 m behind the cabin's front edge at deck level, so no strip of
    // paint is left before the windscreen.
    const float rear = car.design.cabin.base.y - 0.1f, front = car.halfLength - 0.22f, w = car.halfWidth;
    car.Mark(View::Top,
             car.Softened({{-0.6f * w, rear}, {0.6f * w, rear}, {0.4f * w, front}, {-0.4f * w, front}}, 0.08f),
             kCarbon);
}

void AccentTop(Bodywork& car) {
    const float y = car.Waist(0, 0.76f);
    // Recolours the skin itself and lays no mark over it. The piece cut out has to be appended
    // again, or the car would have no upper half.
    const Stencil above = SideStencil(Between({-9, y}, {9, 9}));
    MeshBuilder top = car.skin.Cut(above);
    car.skin.Append(top.Resurface(car.Accent()));
    // Straddles the cut by 16 mm on either side and so hides the seam between the two colours.
    car.Mark(View::Around, Between({-9, y - 0.016f}, {9, y + 0.016f}), kChrome);
}

void Underglow(Bodywork& car) {
    const float sill = car.design.body.sill;
    // Layer 4 lies above the other schemes, which go no higher than 3, so a door panel does not
    // cover the glow.
    car.Mark(View::Around, Between({-9, sill + 0.045f}, {9, sill + 0.085f}), Glowing(car.design.accent), 4);
}

void CanvasRoof(Bodywork& car) {
    const Vec2 roof = car.design.cabin.roof;
    car.Mark(View::Top,
             car.Slab({0, (roof.x + roof.y) / 2}, {car.cabinHalfWidth * 0.95f, roof.y - roof.x - 0.1f}, 0.1f),
             Matt(car.design.accent), 2);
}

}  // namespace

FeatureTable LiveryFeatures() {
    // Schemes that need one or two bands are written in place; the others are named functions.
    // They start at different x: the twin stripes leave 0.045 m free beside the centre line, while
    // the centre stripe starts beyond it and closes the middle.
    return {
        {"twinStripes", [](Bodywork& car) { AlongTheTop(car, 0.045f, 0.25f, car.Accent()); }},
        {"centreStripe",
         [](Bodywork& car) {
             AlongTheTop(car, -1, 0.17f, car.Accent());
             // A thin companion line, 0.035 m wide, 0.04 m outside the main stripe.
             AlongTheTop(car, 0.21f, 0.245f, car.Accent());
         }},
        {"sideStripe",
         [](Bodywork& car) {
             WaistBand(car, Vec2(-1, 1) * car.halfLength, {0.5f, 0.68f}, car.Accent());
         }},
        {"chromeSpear",
         [](Bodywork& car) {
             WaistBand(car, Vec2(-0.95f, 0.9f) * car.halfLength, {0.66f, 0.7f}, kChrome);
         }},
        {"rust", Rust},
        {"chequers", Chequers},
        {"woodPanels", WoodPanels},
        {"roundel", Roundel},
        {"patrolDoors", PatrolDoors},
        {"flames", Flames},
        {"slashes", Slashes},
        {"sideIntake", SideIntake},
        {"strakes", Strakes},
        {"gills", Gills},
        {"bonnetVents", BonnetVents},
        {"darkBonnet", DarkBonnet},
        {"accentTop", AccentTop},
        {"underglow", Underglow},
        {"canvasRoof", CanvasRoof},
    };
}

}  // namespace Art
