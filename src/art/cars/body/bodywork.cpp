/*
 * Models the right half of a car as panels and lays detail on them. The constructor samples the
 * hull into the skin and the cabin; the On... methods then find points on these by casting rays,
 * and marks, strokes and stickers are copies of panel pieces, cut by a stencil and lifted
 * slightly. Full emission sends a piece to the lamps, anything less to the trim. The panels must
 * therefore exist before detail is laid, and cutting a well changes what later probes and marks
 * will find.
 */
#include "art/cars/body/bodywork.hpp"

namespace Art {
namespace {

constexpr float kOutside = 6;

/// A half shell, with the given numbers of columns for its front, flank and back.
MeshBuilder Shell(const std::function<Vec3(float s, float v)>& point, glm::ivec3 columns, int rows) {
    const int total = columns.x + columns.y + columns.z;
    // Maps the sheet's even columns to s, which runs from 0 at the front to 3 at the back, so that
    // each section gets its own number of columns. With columns (8, 17, 7) and u = 0.5, 16 of 32
    // columns are passed: the shares are 1, 8/17 and 0, and s is about 1.47.
    const auto around = [&](float u) {
        const Vec3 past = (1 - u) * total - Vec3(0, columns.x, columns.x + columns.y);
        const Vec3 shares = glm::clamp(past / Vec3(columns), 0.f, 1.f);
        return shares.x + shares.y + shares.z;
    };
    MeshBuilder shell;
    shell.Use(Finish::kPaint).Sheet(total, rows, [&](float u, float v) { return point(around(u), v); });
    shell.EditVertices([&](Vertex& vertex) {
        // From here on uv.x holds s instead of the sheet's u; the constructor relies on this for
        // the cabin.
        vertex.uv.x = around(vertex.uv.x);
        if (vertex.position.x > 1e-3f) return;
        // On the centre line the shell must meet its reflection without a crease.
        if (vertex.uv.y == 1 && vertex.normal.y < 0.5f) vertex.normal = {0, 1, 0};
        vertex.normal = glm::normalize(vertex.normal * Vec3(0, 1, 1));
    });
    return shell;
}

// Casts parallel rays from origins that move towards the middle in steps of a thirtieth and takes
// the first hit. If all thirty miss, the answer is a point kOutside along the ray from the middle,
// facing back at the caster, so callers get a usable place in any case.
SurfacePoint ProbeTowards(const MeshBuilder& panels, Vec3 origin, Vec3 direction, Vec3 middle) {
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (const auto hit = panels.Probe(glm::mix(origin, middle, attempt / 30.f), direction)) return *hit;
    }
    return {middle + direction * kOutside, -direction};
}

// Turns the outline about its own origin before moving it, so corners must be given relative to
// the centre.
Outline Placed(Outline outline, Vec2 centre, float tiltDegrees) {
    const Vec2 right = OnCircle(tiltDegrees), up(-right.y, right.x);
    for (Vec2& corner : outline) corner = centre + right * corner.x + up * corner.y;
    return outline;
}

/// The stencil coordinate that keeps panels which face the viewer by at least a little.
float Facing(float towardsViewer) { return 1.12f - towardsViewer; }

}  // namespace

Stencil SideStencil(Outline outline) {
    return {std::move(outline), [](const Vertex& vertex) { return Vec3(vertex.position.z, vertex.position.y, 0); }};
}

Outline Between(Vec2 corner, Vec2 opposite) {
    return {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
}

Bodywork::Bodywork(const CarDesign& design, Detail detail) : Hull(design), detail(detail) {
    skin = Shell([this](float s, float v) { return BodyPoint(s, v); },
                 IsNear() ? glm::ivec3(8, 17, 7) : glm::ivec3(5, 10, 4), IsNear() ? 13 : 9);
    skin.EditVertices([](Vertex& vertex) {
        // Darkens the paint towards the sill: 0.76 at v = 0, 0.88 at v = 0.15 and full brightness
        // from v = 0.3 up.
        const float shade = glm::mix(0.76f, 1.f, glm::smoothstep(0.f, 0.3f, vertex.uv.y));
        vertex.surface.color = {shade, shade, shade, 1};
    });
    cabin = Shell([this](float s, float v) { return CabinPoint(s, v); },
                  IsNear() ? glm::ivec3(6, 4, 6) : glm::ivec3(4, 2, 4), IsNear() ? 9 : 7);
    // Replaces s by the girth, the unit in which the door's stencil for the cabin is written.
    cabin.EditVertices([this](Vertex& vertex) { vertex.uv.x = CabinGirth(vertex.uv.x); });
    if (design.cabin.kind == RoofKind::Accent) cabin.Resurface(Accent());
    if (design.cabin.kind == RoofKind::Black) cabin.Resurface(Finish::Lacquer(0x171a22));
}

SurfacePoint Bodywork::OnFront(float x, float y) const {
    return ProbeTowards(skin, {x, y, kOutside}, {0, 0, -1}, {0.01f, Nose(0.5f), kOutside});
}

SurfacePoint Bodywork::OnRear(float x, float y) const {
    return ProbeTowards(skin, {x, y, -kOutside}, {0, 0, 1}, {0.01f, Tail(0.5f), -kOutside});
}

SurfacePoint Bodywork::OnSide(float z, float y) const {
    return ProbeTowards(skin, {kOutside, y, z}, {-1, 0, 0}, {kOutside, Waist(z, 0.6f), z * 0.9f});
}

SurfacePoint Bodywork::OnDeck(float x, float z) const {
    // The panels end at the centre line, so x is kept slightly to the right of it, where a ray
    // can't slip past the edge.
    return ProbeTowards(skin, {std::max(x, 0.002f), kOutside, z}, {0, -1, 0}, {0.01f, kOutside, z * 0.9f});
}

SurfacePoint Bodywork::OnRoof(float x, float z) const {
    const float middle = (design.cabin.roof.x + design.cabin.roof.y) / 2;
    return ProbeTowards(cabin, {std::max(x, 0.002f), kOutside, z}, {0, -1, 0}, {0.01f, kOutside, middle});
}

Outline Bodywork::Oval(Vec2 centre, Vec2 size, float tiltDegrees) const {
    return Placed(EllipseOutline(size / 2.f, Facets(16)), centre, tiltDegrees);
}

Outline Bodywork::Slab(Vec2 centre, Vec2 size, float cornerRadius, float tiltDegrees) const {
    return Placed(Softened(Between(-size / 2.f, size / 2.f), cornerRadius), centre, tiltDegrees);
}

Outline Bodywork::Softened(const Outline& corners, float radius) const {
    // Small radii aren't worth their triangles. A radius of 0.05 is rounded in 3 steps close up
    // but stays a sharp corner from afar, where rounding starts at 0.06 and takes a single step.
    if (radius < (IsNear() ? 0.005f : 0.06f)) return corners;
    return RoundCorners(corners, radius, IsNear() ? (radius > 0.04f ? 3 : 2) : 1);
}

void Bodywork::Lay(const MeshBuilder& panels, MeshBuilder& onto, const Stencil& stencil, const Surface& surface,
                   int layer) {
    // Without the lift, a copy would lie in the same plane as its panel. Close up, layer 3 sits
    // 0.009 above it; from afar the steps are twice as large.
    const float lift = layer * (IsNear() ? 0.003f : 0.006f);
    (surface.emission >= 1 ? lamps : onto).Append(panels.Copy(stencil).Lift(lift).Resurface(surface));
}

void Bodywork::Mark(View view, const Outline& outline, const Surface& surface, int layer) {
    // Front and rear marks are confined to the last 0.9 of the car's length at that end; the 2
    // below puts other vertices outside the stencil.
    const float end = halfLength - 0.9f;
    const Stencil stencil{outline, [view, end](const Vertex& vertex) {
                              const Vec3 p = vertex.position, n = vertex.normal;
                              switch (view) {
                                  case View::Front:
                                      return Vec3(p.x, p.y, p.z < end ? 2 : Facing(n.z));
                                  case View::Rear:
                                      return Vec3(p.x, p.y, -p.z < end ? 2 : Facing(-n.z));
                                  case View::Side:
                                      return Vec3(p.z, p.y, Facing(n.x));
                                  case View::Around:
                                      return Vec3(p.z, p.y, 0);
                                  case View::Top:
                                      break;
                              }
                              return Vec3(p.x, p.z, Facing(n.y));
                          }};
    Lay(skin, trim, stencil, surface, layer);
    if (view == View::Top) Lay(cabin, cabinTrim, stencil, surface, layer);
}

// Lays one rectangle for each step of the path, so fewer than two points draw nothing.
// Neighbouring points must differ, since a step of no length can't be normalised.
void Bodywork::Stroke(View view, const std::vector<Vec2>& path, float width, const Surface& surface, int layer) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 along = glm::normalize(path[i] - path[i - 1]) * width / 2.f, aside(-along.y, along.x);
        // Each end is lengthened by a quarter of the width to close the gaps at bends: a stroke
        // 0.04 wide gains 0.01 at both ends.
        const Vec2 from = path[i - 1] - along * 0.5f, to = path[i] + along * 0.5f;
        Mark(view, {from - aside, to - aside, to + aside, from + aside}, surface, layer);
    }
}

void Bodywork::Sticker(const SurfacePoint& place, const Outline& outline, const Surface& surface, int layer) {
    const Vec3 n = place.normal;
    // The level direction at right angles to the normal. For a normal that points straight up this
    // would be zero, and the small addition turns it into +x.
    Vec3 outward = glm::normalize(Vec3(n.z, 0, -n.x) + Vec3(1e-4f, 0, 0));
    if (outward.x < 0) outward = -outward;
    Vec3 up = glm::cross(n, outward);
    // Both flips keep a sticker upright and its x outward on the rear too, where the normal (0, 0,
    // -1) would otherwise turn it upside down.
    if (up.y < 0) up = -up;
    const Mat4 frame{Vec4(outward, 0), Vec4(up, 0), Vec4(n, 0), Vec4(place.position, 1)};
    Lay(skin, trim, Stencil::Through(frame, outline, 0.28f), surface, layer);
}

MeshBuilder& Bodywork::Solid(const Surface& surface) { return (surface.emission >= 1 ? lamps : trim).Use(surface); }

void Bodywork::RoundLamp(Vec3 centre, Vec3 direction, float radius, const Surface& lens, const Surface& ring) {
    // The frame is scaled by the radius, so the profiles below are in radii: the ring is 1.04
    // radii wide and the dome rises 0.42 radii.
    const Mat4 frame = FrameAlong(centre, direction) * Frame(Vec3(0), Vec3(0), Vec3(radius));
    const auto turn = [&](const Surface& surface, const std::vector<Vec2>& profile) {
        MeshBuilder& builder = Solid(surface);
        // The extra facet from afar keeps the count even: 14 becomes 7 + 1 and 10 becomes 5 + 1.
        builder.Within(frame, [&] { builder.Lathe(profile, Facets(radius > 0.09f ? 14 : 10) + !IsNear()); });
    };
    turn(ring, {{0.7f, -1.1f}, {1.04f, 0.1f}, {0.88f, 0.22f}});
    turn(Finish::kLens, {{0.9f, 0.21f}, {0.72f, 0.23f}});
    if (IsNear()) {
        turn(lens, {{0.74f, 0.22f}, {0.5f, 0.36f}, {0, 0.42f}});
    } else {
        turn(lens, {{0.74f, 0.22f}, {0, 0.42f}});
    }
}

void Bodywork::SinkWell(Vec2 ends, float wellHalfWidth, float bottom, const Surface& lining, const Surface& edge) {
    const float w = wellHalfWidth, corner = 0.1f;
    // The plan holds (x, z) and runs from the centre line at the front edge, out and along the
    // flank, and back to the centre line at the rear edge. The corners are cut off by 0.1.
    std::vector<Vec2> plan{{0, ends.y}, {w * 0.5f, ends.y}, {w - corner, ends.y}};
    const int steps = Facets(4);
    for (int i = 0; i <= steps; ++i) plan.emplace_back(w, glm::mix(ends.y - corner, ends.x + corner, 1.f * i / steps));
    plan.insert(plan.end(), {{w - corner, ends.x}, {w * 0.5f, ends.x}, {0, ends.x}});

    std::vector<Vec3> rim;
    // Heights must be read before the skin is cut, as the probes need the deck that the hole
    // removes.
    for (const Vec2& point : plan) rim.emplace_back(point.x, OnDeck(point.x, point.y).position.y, point.y);
    // Pushed across the centre line only after the rim is measured, so that the hole leaves no
    // sliver in the middle.
    plan.front().x = plan.back().x = -0.1f;
    const Stencil hole{plan, [](const Vertex& vertex) { return Vec3(vertex.position.x, vertex.position.z, 0); }};
    skin.Cut(hole);
    // Trim is cut before the lining and the edge are added to it; the stencil ignores height and
    // would take parts of them too.
    trim.Cut(hole);

    const int last = static_cast<int>(rim.size()) - 1;
    trim.Use(lining).Grid(last, 1, [&](int i, int row) {
        // The wall's direction comes from both neighbours, or from one at the ends. On the flank
        // it is (0, 0, -1), which gives a normal of (-1, 0, 0), into the well.
        const Vec3 along = rim[std::min(i + 1, last)] - rim[std::max(i - 1, 0)];
        const float shade = row ? 1 : 0.55f;
        return SurfacePoint{
            {rim[i].x, row ? rim[i].y : bottom, rim[i].z}, {along.z, 0, -along.x}, {}, {shade, shade, shade, 1}};
    });
    trim.Use(edge).Tube(rim, 0.028f, Facets(5));
    // The floor spans both halves, so it goes into the fittings, which aren't mirrored.
    fittings.Use(Finish::kPlastic).Quad({0, bottom, (ends.x + ends.y) / 2}, {2 * w, 0, 0}, {0, 0, ends.y - ends.x});
}

}  // namespace Art
