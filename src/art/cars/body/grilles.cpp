// Grilles, bumpers and what else finishes a car's ends.

#include "art/cars/body/features.hpp"

namespace Art {
namespace {

using namespace Finish;

/// A dark opening in the middle of the nose, in a surround.
void Mouth(Bodywork& car, float y, Vec2 size, float corner, const Surface& surround) {
    // The surround is 0.06 larger in total, so 0.03 shows on every side, and its corner radius
    // grows by the same 0.03 to keep the border even. It lies on layer 2, the opening on 3, and
    // bars or slats go on 4.
    car.Mark(View::Front, car.Slab({0, y}, size + 0.06f, corner + 0.03f), surround, 2);
    car.Mark(View::Front, car.Slab({0, y}, size, corner), kVoid, 3);
}

void Bars(Bodywork& car, float y, Vec2 size, int count) {
    for (int i = 0; i < count; ++i) {
        // Divides the height into count + 1 equal gaps. Two bars in a height of 0.3 sit 0.05 below
        // and 0.05 above y.
        const float height = y + size.y * ((i + 1.f) / (count + 1) - 0.5f);
        car.Mark(View::Front, car.Slab({0, height}, {size.x - 0.04f, 0.02f}), kChrome, 4);
    }
}

void Slats(Bodywork& car, float y, Vec2 size, float pitch, float width, const Surface& surface) {
    // Starting half a pitch from the centre line leaves one full pitch between the first slat and
    // its reflection. For a width of 0.76, a pitch of 0.16 and slats of 0.06, the limit is 0.32:
    // slats stand at 0.08 and 0.24, which makes four with their reflections.
    for (float x = pitch / 2; x < size.x / 2 - width; x += pitch) {
        car.Mark(View::Front, car.Slab({x, y}, {width, size.y}), surface, 4);
    }
}

void LowerIntake(Bodywork& car) {
    car.Mark(View::Front, car.Slab({0, car.Nose(0.24f)}, {car.halfWidth, 0.1f}, 0.05f), kVoid, 3);
}

void SmileGrille(Bodywork& car) {
    const float y = car.Nose(0.47f), w = car.halfWidth * 0.42f;
    // The lower edge is 60% as wide as the upper one and lies 0.15 beneath it, which bends the
    // opening into a smile.
    car.Mark(View::Front, car.Softened({{-w, y}, {-w * 0.6f, y - 0.15f}, {w * 0.6f, y - 0.15f}, {w, y}}, 0.07f), kVoid,
             3);
    // Placed a hair to the right of the centre line, where the probe has a panel to hit; the
    // reflection completes the disc.
    car.Sticker(car.OnFront(0.002f, car.Nose(0.7f)), car.Oval({0, 0}, Vec2(0.1f)), kChrome, 3);
}

void BarGrille(Bodywork& car) {
    // The height is a share of the nose's own height, so the grille fits low and tall cars alike.
    const Vec2 size(car.halfWidth * 0.82f, (car.Nose(1) - car.Nose(0)) * 0.32f);
    Mouth(car, car.Nose(0.63f), size, 0.04f, kChrome);
    Bars(car, car.Nose(0.63f), size, 2);
    LowerIntake(car);
}

void WideGrille(Bodywork& car) {
    Mouth(car, car.Nose(0.64f), {car.halfWidth * 1.72f, 0.23f}, 0.05f, kChrome);
    // The bars get about half of the mouth's width, which leaves its outer parts dark.
    Bars(car, car.Nose(0.64f), {car.halfWidth * 0.84f, 0.23f}, 2);
    LowerIntake(car);
}

void SlotGrille(Bodywork& car) {
    const Vec2 size(car.halfWidth * 0.84f, 0.3f);
    Mouth(car, car.Nose(0.64f), size, 0.04f, kPlastic);
    Slats(car, car.Nose(0.64f), size, 0.16f, 0.06f, kSteel);
}

void OvalGrille(Bodywork& car) {
    const Vec2 centre(0, car.Nose(0.45f)), size(car.halfWidth * 0.86f, 0.25f);
    car.Mark(View::Front, car.Oval(centre, size + 0.06f), kChrome, 2);
    car.Mark(View::Front, car.Oval(centre, size), kVoid, 3);
    // A single bar falls exactly on the centre, where the oval is widest, so its ends stay inside.
    Bars(car, centre.y, size, 1);
}

void ToothyGrille(Bodywork& car) {
    const Vec2 size(car.halfWidth * 1.4f, 0.15f);
    Mouth(car, car.Nose(0.37f), size, 0.06f, kChrome);
    Slats(car, car.Nose(0.37f), size, 0.13f, 0.05f, kChrome);
}

void GapingGrille(Bodywork& car) {
    const float w = car.halfWidth, low = car.Nose(0.14f), high = car.Nose(0.62f);
    car.Mark(View::Front,
             car.Softened({{-0.36f * w, high}, {-0.48f * w, low}, {0.48f * w, low}, {0.36f * w, high}}, 0.06f), kVoid,
             3);
    // Only the right inlet is drawn, as its reflection supplies the left one. The steel slab below
    // is centred on x = 0 and needs no partner.
    car.Mark(View::Front, car.Slab({0.7f * w, car.Nose(0.3f)}, {0.22f, 0.15f}, 0.04f), kVoid, 3);
    car.Mark(View::Front, car.Slab({0, car.Nose(0.3f)}, {0.6f * w, 0.09f}), kSteel, 4);
}

/// An upright radiator that stands proud of the nose, with a mascot.
void Radiator(Bodywork& car, const Surface& metal) {
    // Spans the centre line as a whole solid, so it is built in the fittings, which aren't
    // mirrored. Its top stands 0.03 above the deck.
    const float low = car.Nose(0.2f), high = car.Deck(car.halfLength - 0.2f) + 0.03f;
    const Vec3 centre(0, (low + high) / 2, car.halfLength - 0.13f), size(0.62f, high - low, 0.34f);
    // The face ends up 0.04 ahead of the car's half length: -0.13 for the centre plus half the
    // depth of 0.34.
    const float face = centre.z + size.z / 2;
    car.fittings.Use(metal).RoundedBox(centre, size, 0.05f);
    // The first side points towards -x so that the quad faces forwards; the slats below do the
    // same.
    car.fittings.Use(kVoid).Quad({0, centre.y, face + 0.004f}, {0.1f - size.x, 0, 0}, {0, size.y - 0.11f, 0});
    car.fittings.Use(metal).Cylinder({0, high, face - 0.1f}, {0, high + 0.12f, face - 0.06f}, 0.03f, 0.008f, 5);
    for (int slat = -3; slat <= 3; ++slat) {
        // The metal is still the one chosen for the mascot, so no other surface may be selected in
        // between. The seven slats reach 0.218 to either side, inside the dark field's 0.26, and
        // lie 0.006 in front of it.
        car.fittings.Quad({slat * 0.068f, centre.y, face + 0.01f}, {-0.028f, 0, 0}, {0, size.y - 0.1f, 0});
    }
}

void Intakes(Bodywork& car) {
    const float w = car.halfWidth, low = car.Nose(0.14f), high = car.Nose(0.64f);
    const float middle = glm::mix(low, high, 0.7f);
    car.Mark(View::Front,
             car.Softened({{-0.26f * w, middle}, {-0.34f * w, low}, {0.34f * w, low}, {0.26f * w, middle}}, 0.03f),
             kVoid, 3);
    // The outer intake is drawn on the right only. Its inner edge starts at 0.36 of the half
    // width, clear of the central one, which ends at 0.34 at its widest.
    car.Mark(View::Front,
             car.Softened({{0.36f * w, middle}, {0.43f * w, low}, {0.8f * w, low}, {0.84f * w, high}}, 0.04f), kVoid,
             3);
}

void GrinningIntake(Bodywork& car) {
    Mouth(car, car.Nose(0.38f), {car.halfWidth * 1.36f, (car.Nose(1) - car.Nose(0)) * 0.32f}, 0.09f, car.Accent());
}

/// A bar round the body between two values of `s`.
void Rail(Bodywork& car, Vec2 around, float v, float radius, const Surface& surface, int segments) {
    const auto point = [&](float t) { return car.BodyPoint(glm::mix(around.x, around.y, t), v); };
    // Using the body's own surface points makes the bar follow the car's outline. It goes through
    // Solid, so a bar of an unlit surface becomes trim.
    car.Solid(surface).Tube(SamplePath(car.Facets(segments), point), radius, car.Facets(6));
}

/// The body's `s` at the front and rear edges of an arch.
Vec2 ArchSpan(const Bodywork& car, int axle) {
    const float z = car.design.wheels.axles[axle], reach = car.ArchRadius(axle) + 0.02f;
    // s grows from front to rear, so x is the arch's front edge and y its rear one. Both are held
    // 0.05 inside the car's ends: with a half length of 2.2, a front edge at 2.3 is read at 2.15.
    return {car.BodyAround(std::min(z + reach, car.halfLength - 0.05f)),
            car.BodyAround(std::max(z - reach, 0.05f - car.halfLength))};
}

void Bumpers(Bodywork& car, const Surface& surface, float v, float radius) {
    const Vec2 front = ArchSpan(car, kFrontAxle), rear = ArchSpan(car, kRearAxle);
    // The front bar runs from the centre line to the front arch and the rear one from the rear
    // arch to s = 3, so they break at the wheels and close across the middle once mirrored.
    Rail(car, {0, front.x}, v, radius, surface, 8);
    Rail(car, {rear.y, 3}, v, radius, surface, 8);
    if (car.IsNear()) Rail(car, {front.y, rear.x}, 0.02f, 0.03f, surface, 3);
}

void Exhaust(Bodywork& car, float x, float y, float radius) {
    if (!car.IsNear()) return;
    // The mouth stands 0.09 behind the panel, while the pipe starts 0.11 inside it, which hides
    // its open end.
    const Vec3 mouth = car.OnRear(x, y).position - Vec3(0, 0, 0.09f);
    car.Solid(kChrome).Cylinder(mouth + Vec3(0, 0, 0.2f), mouth, radius, radius, 8);
    // Solid returns the trim for this unlit surface, which is why the polygon drawn on the trim
    // inside the call lands in the shifted frame. The 0.002 keeps the dark disc clear of the
    // pipe's end.
    car.Solid(kVoid).At(mouth - Vec3(0, 0, 0.002f), Vec3(0),
                        [&] { car.trim.Polygon(EllipseOutline(Vec2(radius * 0.72f), 8)); });
}

void RoadTail(Bodywork& car) {
    car.Mark(View::Rear, car.Slab({0, car.Tail(0.42f)}, {0.42f, 0.13f}, 0.02f), kIvory, 3);
    if (car.IsNear()) car.Mark(View::Rear, car.Slab({0, car.Tail(0.42f)}, {0.3f, 0.04f}), kSteel, 4);
    Exhaust(car, 0.5f * car.halfWidth, car.Tail(0.02f), 0.042f);
}

/// A splitter, skirts and a diffuser.
void AeroKit(Bodywork& car, const Surface& blades) {
    const Vec2 front = ArchSpan(car, kFrontAxle), rear = ArchSpan(car, kRearAxle);
    // Builds a blade of three rows at the sill: the first is tucked 0.2 under the body, the other
    // two share the outer edge, 0.04 apart in height, and form its lip.
    const auto blade = [&](Vec2 around, int segments, float reach) {
        car.Solid(blades).Grid(car.Facets(segments), 2, [&](int column, int row) {
            const float s = glm::mix(around.x, around.y, 1.f * column / car.Facets(segments));
            const Vec3 edge = car.BodyPoint(s, 0.1f);
            // The forward share fades out as s nears 1, so the blade points straight ahead at the
            // nose and sideways along the flank. At s = 0.5 with x = 0.8 it is (0.8, 0, 1.25),
            // about (0.54, 0, 0.84) once normalised. The small x guards against a zero vector.
            const Vec3 out = glm::normalize(Vec3(edge.x, 0, s < 1 ? (1 - s) * 2.5f : 0) + Vec3(1e-4f, 0, 0));
            const float sill = car.design.body.sill;
            const Vec3 point = Vec3(edge.x, sill, edge.z) + (row == 0 ? -0.2f : reach) * out;
            return SurfacePoint{point + Vec3(0,
                                             row == 0   ? 0.05f
                                             : row == 1 ? 0.015f
                                                        : -0.025f,
                                             0),
                                row == 2 ? out : Vec3(0, 1, 0) + out * 0.4f * static_cast<float>(row)};
        });
    };
    blade({0, front.x}, 8, 0.07f);
    blade({front.y, rear.x}, 4, 0.045f);

    car.Mark(View::Rear, car.Slab({0, car.Tail(0.1f)}, {car.halfWidth * 1.5f, car.Tail(0.64f) - car.Tail(0)}, 0.1f),
             kVoid, 3);
    // Two pipes on the right make four in all. The inner one ends 0.032 from the centre line, so
    // it doesn't touch its reflection.
    for (const float x : {0.09f, 0.23f}) Exhaust(car, x, car.Tail(0.28f), 0.058f);
    if (!car.IsNear()) return;
    for (const float across : {0.42f, 0.62f}) {
        car.Solid(blades).Box(car.OnRear(across * car.halfWidth, car.Tail(0.16f)).position, {0.025f, 0.17f, 0.12f});
    }
}

}  // namespace

FeatureTable GrilleFeatures() {
    // The keys are the names that designs list, so renaming one here breaks the lookup for designs
    // that use it. The lambdas capture nothing, as a feature is a plain function pointer, and fix
    // the material for a shared builder.
    return {{"smileGrille", SmileGrille},
            {"barGrille", BarGrille},
            {"wideGrille", WideGrille},
            {"slotGrille", SlotGrille},
            {"ovalGrille", OvalGrille},
            {"toothyGrille", ToothyGrille},
            {"gapingGrille", GapingGrille},
            {"chromeRadiator", [](Bodywork& car) { Radiator(car, kChrome); }},
            {"goldRadiator", [](Bodywork& car) { Radiator(car, kGold); }},
            {"intakes", Intakes},
            {"grinningIntake", GrinningIntake},
            {"plasticBumpers", [](Bodywork& car) { Bumpers(car, kPlastic, 0.06f, 0.06f), RoadTail(car); }},
            {"chromeBumpers", [](Bodywork& car) { Bumpers(car, kChrome, 0.1f, 0.052f), RoadTail(car); }},
            {"carbonAero", [](Bodywork& car) { AeroKit(car, kCarbon); }},
            {"accentAero", [](Bodywork& car) { AeroKit(car, car.Accent()); }}};
}

}  // namespace Art
