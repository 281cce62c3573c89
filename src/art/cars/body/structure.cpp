/*
 * Opens the car's shell for wheels, windows and doors, and closes what the openings lay bare. The
 * stages share one `Bodywork`: arches are cut from its skin and panes from its cabin, and the
 * pieces cut out are resurfaced as glass, seals and pillars, while new parts go to the trim and
 * fittings. An open car takes another path, where the windscreen is copied from the cabin before
 * the cabin is emptied. Distance decides the detail throughout, down to leaving out the door seams
 * and jambs on a far car.
 */
#include "art/cars/body/structure.hpp"

namespace Art {
namespace {

using namespace Finish;

// Points along the arch from its front end over the top to its rear end, laid on the body's side.
// The order matters to `CutArch`, which closes the outline from these two ends.
std::vector<Vec3> ArchEdge(const Bodywork& car, int axle) {
    const Vec3 hub = car.WheelFace(axle);
    const float radius = car.ArchRadius(axle);
    const float start = glm::degrees(std::asin((car.design.body.sill + 0.01f - hub.y) / radius));
    return SamplePath(car.Facets(14), [&](float t) {
        const Vec2 point = Vec2(hub.z, hub.y) + radius * OnCircle(glm::mix(start, 180 - start, t));
        return Vec3(car.OnSide(point.x, point.y).position.x, point.y, point.x);
    });
}

void CutArch(Bodywork& car, int axle) {
    const std::vector<Vec3> edge = ArchEdge(car, axle);
    const Vec3 hub = car.WheelFace(axle);
    // The wheel's outer face or the body's side, whichever is further in, sets the depth, so a
    // wheel that stands out of the body does not drag the back wall outwards.
    const float inner = std::min(hub.x, car.halfWidth) - car.design.wheels.width - 0.05f;

    Outline opening{{edge.front().z, 0}};
    for (const Vec3& point : edge) opening.emplace_back(point.z, point.y);
    opening.emplace_back(edge.back().z, 0);
    // An arc that starts below the hub already curves back in, and legs straight down from its
    // ends would make the outline concave. So the two ground points go, and the opening closes
    // straight across.
    if (edge.front().y < hub.y) opening = {opening.begin() + 1, opening.end() - 1};
    // Lowering both bottom corners carries the cut past the skin's lower edge, so no sliver is
    // left along the sill.
    opening.front().y -= 0.03f;
    opening.back().y -= 0.03f;
    const Stencil hole{opening, [inner](const Vertex& vertex) {
                           // The third number measures depth: 1 at the well's back wall, less
                           // towards the outside. With `inner` at 0.55, a vertex at 0.8 gives
                           // 0.75.
                           return Vec3(vertex.position.z, vertex.position.y, 1 + inner - vertex.position.x);
                       }};
    car.skin.Cut(hole);

    // The well narrows to its back wall, which must stay under a low bonnet.
    car.trim.Use(kVoid).Grid(static_cast<int>(edge.size()) - 1, 2, [&](int i, int row) {
        const Vec3 lip = edge[i];
        const Vec3 back(inner, std::min(lip.y, car.Deck(lip.z) - 0.07f), lip.z);
        // The last row is a single point level with the arch's ends, so the second band of the
        // grid becomes a fan that closes the back wall.
        const Vec3 point = row == 0 ? lip : row == 1 ? back : Vec3(inner, edge[0].y, hub.z);
        return SurfacePoint{point, row == 2 ? Vec3(1, 0, 0) : Vec3(0.2f, hub.y - lip.y, hub.z - lip.z)};
    });
    const bool clad = car.design.wheels.knobbly;
    car.trim.Use(clad ? kPlastic : kPaint).Tube(edge, clad ? 0.06f : 0.026f, car.IsNear() ? 5 : 3);
}

/// A window between two values of the cabin's `s`.
Stencil Window(const Bodywork& car, Vec2 around, Vec2 band, float margin) {
    // A negative start means that the pane crosses the centre line and has no edge there, so that
    // side gets no margin.
    const Vec2 low(around.x < 0 ? -1 : car.CabinGirth(around.x) - margin, band.x - margin);
    const Vec2 high(car.CabinGirth(around.y) + margin, band.y + margin);
    // The radius grows with the margin, which keeps the seal equally wide round the corners. A
    // boxiness of 0.5 gives 0.1 for the pane and 0.116 for its seal.
    const float radius = glm::mix(0.13f, 0.07f, car.design.cabin.boxiness) + margin;
    return {car.Softened(Between(low, high), radius), [](const Vertex& vertex) { return Vec3(vertex.uv, 0); }};
}

/// Close up the pane fills a hole with a rubber seal; from afar it lies on a dark patch.
MeshBuilder Pane(Bodywork& car, Vec2 around, Vec2 band) {
    if (!car.IsNear()) {
        MeshBuilder pane = car.cabin.Copy(Window(car, around, band, 0.01f));
        // The patch has to be appended before the next lift, which adds to this one and sets the
        // glass 0.008 above it.
        car.cabinTrim.Append(pane.Lift(0.014f).Resurface(Matt(0x30343f)));
        return pane.Lift(0.008f).Resurface({.gloss = 1});
    }
    // The wide cut opens the cabin; cutting the pane out of that piece leaves `seal` as a ring
    // 0.016 wide.
    MeshBuilder seal = car.cabin.Cut(Window(car, around, band, 0.016f));
    MeshBuilder pane = seal.Cut(Window(car, around, band, 0));
    car.cabinTrim.Append(seal.Resurface(kPlastic));
    return pane.Resurface({.gloss = 1});
}

/// What the driver sees round the windscreen: a padded frame, and the mirror.
void TrimWindscreen(Bodywork& car) {
    constexpr float kCorner = 0.53f, kRadius = 0.02f;
    // Moves a point of the cabin towards the eye's height and depth on the centre line, by 2.2
    // tube radii, so that the frame stays inside the glass.
    const auto inside = [&car](float s, float v) {
        const Vec3 point = car.CabinPoint(s, v);
        return point + glm::normalize(Vec3(0, car.eye.y, car.eye.z) - point) * (kRadius * 2.2f);
    };
    std::vector<Vec3> frame;
    // The path starts at the top centre, which the mirror below relies on. It skips the corner
    // itself, going from 0.85 along the top to 0.88 down the side, so the tube cuts it off softly.
    for (const float share : {0.f, 0.3f, 0.6f, 0.85f}) frame.push_back(inside(kCorner * share, kWindowBand.y + 0.015f));
    for (const float share : {0.88f, 0.6f, 0.3f, 0.f})
        frame.push_back(inside(kCorner, glm::mix(kWindowBand.x, kWindowBand.y, share)));
    MeshBuilder& builder = car.fittings;
    builder.Mirrored([&] { builder.Use(kPlastic).Tube(frame, kRadius, 5); });

    const Vec3 mirror = frame.front() - Vec3(0, 0.06f, 0.02f);
    builder.Use(kPlastic).Pebble(mirror, {0.12f, 0.042f, 0.016f}, 0.4f, 6);
    // The mirror's glass lies 0.017 back, just clear of the shell's half depth of 0.016.
    builder.Use(Glowing(0xa8d8f8)).Quad(mirror - Vec3(0, 0, 0.017f), {0.18f, 0, 0}, {0, 0.05f, 0});
}

void GlazeCabin(Bodywork& car) {
    const CabinDesign& cabin = car.design.cabin;
    car.glass.Append(Pane(car, {-1, 0.5f}, kWindowBand));
    if (car.IsNear()) TrimWindscreen(car);
    car.glass.Append(Pane(car, {2.56f, 4}, kWindowBand + Vec2(0.04f, -0.02f)));

    // `sideGlass` slides the rear end of the side window from 1 to 2.3 in the cabin's `s`; 0.5
    // gives 1.65.
    MeshBuilder side = Pane(car, {0.63f, glm::mix(1.f, 2.3f, cabin.sideGlass)}, kWindowBand - Vec2(0, 0.02f));
    std::vector<float> pillars = cabin.pillars;
    // Adds a pillar to a copy of the design's list, just behind the door: its strip, 0.07 wide,
    // ends exactly at the door's rear edge.
    pillars.push_back(car.door.x - 0.035f);
    for (const float z : pillars) {
        // Each strip is taken out of the side pane, so no glass is left under the pillar; what
        // remains is appended after the loop.
        car.cabinTrim.Append(side.Cut(SideStencil(Between({z - 0.035f, 0}, {z + 0.035f, 9}))).Resurface(kLens));
    }
    car.glass.Append(side);
}

void BuildWindscreen(Bodywork& car) {
    constexpr float kEdge = 0.72f, kTop = 0.56f;
    const Stencil screen{Between({-1, 0}, {car.CabinGirth(kEdge), kTop}),
                         [](const Vertex& vertex) { return Vec3(vertex.uv, 0); }};
    MeshBuilder pane = car.cabin.Copy(screen).Resurface({.color = {1, 1, 1, 0.62f}, .gloss = 1});
    // The outer face must be appended before the pane is turned inside out. Since C++17 the first
    // call in such a chain is complete before the second one's arguments are evaluated.
    car.glass.Append(pane).Append(pane.TurnInsideOut().Resurface({.color = {1, 1, 1, 0.25f}, .gloss = 1}));
    // An open car keeps no cabin shell. This has to follow the copy above, which takes the screen
    // from it.
    car.cabin = {};

    std::vector<Vec3> frame = SamplePath(car.Facets(6), [&](float t) { return car.CabinPoint(t * kEdge, kTop); });
    for (const float v : {0.42f, 0.2f, 0.f}) frame.push_back(car.CabinPoint(kEdge + 0.02f, v));
    car.fittings.Mirrored(
        [&] { car.fittings.Use(car.design.wheels.whitewall ? kChrome : kCarbon).Tube(frame, 0.026f, car.Facets(6)); });
}

void HangMirror(Bodywork& car) {
    const float z = car.door.y - 0.12f;
    const Vec3 foot = car.OnDeck(car.cabinHalfWidth + 0.03f, z).position;
    // The head stands at least 0.15 out from its foot and 0.04 beyond the body's side: a foot at
    // 0.7 on a half width of 0.95 gives 0.99.
    const Vec3 head(std::max(foot.x + 0.15f, car.halfWidth + 0.04f), foot.y + 0.12f, z);
    car.trim.Use(kPlastic).Tube({foot - Vec3(0.02f, 0.02f, 0), head}, 0.022f, car.IsNear() ? 5 : 3);
    if (car.IsNear()) {
        car.trim.Use(kChrome).Quad(head - Vec3(0, 0, 0.052f), {0.13f, 0, 0}, {0, 0.07f, 0});
    }
    const Surface shell = car.design.cabin.kind == RoofKind::Black ? kCarbon : kPaint;
    car.trim.Use(shell).Pebble(head, {0.105f, 0.062f, 0.05f}, 0.7f, car.IsNear() ? 8 : 5);
}

/// The face between the outer panel and the cockpit's wall, across the car at `z`.
Outline Jamb(const Bodywork& car, float z) {
    const float s = car.BodyAround(z), wall = car.cockpitHalfWidth + 0.01f;
    Outline outline{{wall, car.doorBottom}};
    // Climbs the panel's profile, skips what lies below the door, and stops once the panel comes
    // within 0.04 of the wall. The first point kept also adds the lower outer corner. The small
    // insets hold the face inside the skin. If no point is kept, the outline has two equal points
    // and no area.
    for (int step = 1; step <= 12; ++step) {
        const Vec3 point = car.BodyPoint(s, step / 14.f);
        if (point.x < wall + 0.04f) break;
        if (point.y < car.doorBottom) continue;
        if (outline.size() == 1) outline.emplace_back(point.x - 0.03f, car.doorBottom);
        outline.emplace_back(point.x - 0.018f, point.y - 0.014f);
    }
    outline.emplace_back(wall, outline.back().y);
    return outline;
}

}  // namespace

void BuildUnderside(Bodywork& car) {
    const RoadWheelDesign& wheels = car.design.wheels;
    const float sill = car.design.body.sill;
    for (const int axle : {kRearAxle, kFrontAxle}) {
        if (car.HasArches()) CutArch(car, axle);
        // Without a track there are no links to draw, but the arch above has been cut by then.
        if (wheels.track == 0) continue;
        const Vec3 hub = car.WheelFace(axle) - Vec3(wheels.width - 0.03f, 0, 0);
        car.fittings.Mirrored([&] {
            // Two links per wheel spread from the hub to points near the centre line, 0.44 apart,
            // and never anchor lower than 0.12 above the sill.
            for (const float lean : {-0.22f, 0.22f}) {
                const Vec3 anchor(0.05f, std::max(sill + 0.12f, hub.y), hub.z * 0.94f + lean);
                car.fittings.Use(kPlastic).Cylinder(hub, anchor, 0.035f, 0.035f, car.Facets(6));
            }
        });
    }
    // A dark floor that reaches 0.2 past both axles. It takes 55% of the car's full width, which
    // keeps it away from the sides.
    car.fittings.Use(kVoid).Box({0, sill + 0.02f, (wheels.axles.x + wheels.axles.y) / 2},
                                {car.halfWidth * 1.1f, 0.08f, wheels.axles.y - wheels.axles.x + 0.4f});
}

void BuildWindows(Bodywork& car) {
    car.IsOpen() ? BuildWindscreen(car) : GlazeCabin(car);
    HangMirror(car);
}

void BuildDoors(Bodywork& car) {
    if (!car.IsNear()) return;
    const Vec2 door = car.door;
    const float top = car.design.cabin.height;
    car.Stroke(View::Side, {{door.x, top}, {door.x, car.doorBottom}, {door.y, car.doorBottom}, {door.y, top}}, 0.016f,
               kSeam, 4);
    const Vec3 handle = car.OnSide(door.x + 0.17f, car.Waist(door.x, 0.76f)).position;
    car.trim.Use(kChrome).Pebble(handle, {0.028f, 0.02f, 0.085f}, 0.6f, 6);

    for (const float z : {door.x, door.y}) {
        const Outline jamb = Jamb(car, z);
        for (const float side : {-1.f, 1.f}) {
            // Each face looks at the seam, so one stays on the body and one leaves with the door.
            car.trim.Use(kSeam).At({0, 0, z + side * 0.004f}, Vec3(0), {1, 1, side}, [&] { car.trim.Polygon(jamb); });
        }
    }
    // The sill plate fills the gap between the cockpit's wall and the outer panel. Its top lies
    // 0.005 below the door's bottom edge.
    const float middle = (door.x + door.y) / 2;
    const float outer = car.OnSide(middle, car.doorBottom).position.x - 0.02f, inner = car.cockpitHalfWidth - 0.02f;
    car.trim.Use(kSteel).Box({(outer + inner) / 2, car.doorBottom - 0.025f, middle},
                             {outer - inner, 0.04f, door.y - door.x});
}

}  // namespace Art
