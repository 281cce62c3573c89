/*
 * Reads the table of landscapes from JSON and strews their scenery along a stretch of road.
 * StrewRoadside seeds one Dice and runs StrewSide once for each side, the second time inside a
 * transform mirrored in x, so StrewSide only has to think of +x. StrewSide picks places and drops
 * those that crowd earlier ones; PlaceProp then draws the prop and its shade into the mesh.
 */
#include "art/world/landscape.hpp"

#include <algorithm>

#include "art/geometry/mesh_builder.hpp"
#include "art/world/dice.hpp"
#include "engine/storage/data_node.hpp"

namespace Art {
namespace {

/// Shade stops here, short of the verge.
constexpr float kOpenGround = 5.0f;
/// Props further out than this are never seen from close by.
constexpr float kAlwaysDistant = 18.0f;

Landscape::Scatter ReadScatter(const DataNode& row) {
    const Landscape::Scatter scatter{FindSceneryProp(row.Get<std::string>("prop")),
                                     row.Get<float>("count"),
                                     row.Get<float>("from"),
                                     row.Get<float>("to"),
                                     row.Get("scale", 1.0f),
                                     row["colors"].AsList<Color>()};
    // StrewSide dereferences `prop` and picks from `colors` without checking, so bad rows have to
    // be refused here.
    if (!scatter.prop) row["prop"].Fail("is no kind of scenery");
    if (scatter.colors.empty()) row["colors"].Fail("needs a colour");
    return scatter;
}

std::vector<Landscape> ReadLandscapes() {
    const DataNode file = DataNode::Load("landscapes.json");
    std::vector<Landscape> landscapes;
    for (const DataNode& row : file.Rows()) {
        Landscape landscape{row.Get<std::string>("name"),
                            row.Get<Color>("ground"),
                            row.Get<Color>("verge"),
                            row.Get<Color>("asphalt"),
                            row.Get<Color>("kerb"),
                            {},
                            {}};
        if (row.Has("water")) landscape.water = row.Get<Color>("water");
        for (const DataNode& scatter : row["scatter"].Rows()) landscape.scatter.push_back(ReadScatter(scatter));
        landscapes.push_back(std::move(landscape));
    }
    if (landscapes.empty()) file.Fail("needs a landscape");
    return landscapes;
}

/// A disc that fades into the ground's colour: a blob shadow that costs no blending.
void Shade(MeshBuilder& mesh, Color ground, Vec3 centre, float radius) {
    constexpr int kSides = 8;
    // Row 0 is the centre, just above the ground and tinted; row 1 is the rim, just below it and
    // white, which leaves the ground's own colour.
    mesh.Use({ground}).Grid(kSides, 1, [&](int column, int row) {
        const Vec2 out = OnCircle(360.0f * column / kSides) * (radius * row);
        return SurfacePoint{
            centre + Vec3(out.x, row ? -0.015f : 0.02f, out.y), kUp, {}, row ? kWhite : Color{0.62f, 0.68f, 0.74f}};
    });
}

/// Strews the +x side of the road.
void StrewSide(MeshBuilder& mesh, const Landscape& landscape, float length, Dice& dice, bool distant) {
    std::vector<Vec3> taken;  // x, z and radius.
    for (const Landscape::Scatter& scatter : landscape.scatter) {
        const SceneryProp& prop = *scatter.prop;
        // The fraction becomes a chance: a count of 2.3 gives 3 props in about three cases of ten
        // and otherwise 2.
        const int count = FloorToInt(scatter.count + dice.Between(0, 1));
        for (int i = 0; i < count; ++i) {
            // Each prop has its own slice of the length, which spreads them evenly. With 4 props
            // on 40 units, the first lands between z = -18.5 and -11.5.
            const Vec2 place{dice.Between(scatter.from, scatter.to),
                             ((i + dice.Between(0.15f, 0.85f)) / count - 0.5f) * length};
            const float scale = scatter.scale * dice.Between(0.85f, 1.15f);
            const float yaw = prop.facesRoad ? 0 : dice.Between(0, 360);
            const Color color = dice.Pick(scatter.colors);
            // The floor of 0.4 gives even props without shade some room, and the 0.7 lets
            // neighbours overlap a little.
            const float radius = std::max(prop.shadeRadius, 0.4f) * scale * 0.7f;
            const auto crowds = [&](const Vec3& other) { return glm::distance(Vec2(other), place) < other.z + radius; };
            if (std::ranges::any_of(taken, crowds)) continue;
            // Small props claim their room even when `distant` makes PlaceProp skip them, so the
            // near and distant meshes of a variant have the same layout.
            taken.emplace_back(place, radius);
            PlaceProp(mesh, landscape, prop, color, {place.x, 0, place.y}, yaw, scale,
                      distant || scatter.from > kAlwaysDistant);
        }
    }
}

}  // namespace

const std::vector<Landscape>& Landscapes() {
    // Built by the first call and kept to the end of the program, so references to its elements
    // stay valid.
    static const std::vector<Landscape> landscapes = ReadLandscapes();
    return landscapes;
}

void PlaceProp(MeshBuilder& mesh, const Landscape& landscape, const SceneryProp& prop, Color color, Vec3 position,
               float yaw, float scale, bool distant) {
    if (distant && prop.small) return;
    mesh.At(position, {0, yaw, 0}, Vec3(scale), [&] { prop.draw(mesh, color, distant); });
    // Keeps the patch off the verge: a radius of 1.7 at x = 6 shrinks to 1, and at 5 or nearer
    // there is none.
    const float shade = std::min(prop.shadeRadius * scale, std::abs(position.x) - kOpenGround);
    if (shade > 0) Shade(mesh, landscape.ground, position, shade);
}

void StrewRoadside(MeshBuilder& mesh, const Landscape& landscape, float length, int variant, bool distant) {
    Dice dice(variant + 1);
    // The second side goes on with the same dice, so it isn't a mirror image of the first.
    for (const float side : {1.0f, -1.0f}) {
        mesh.At({}, {}, {side, 1, 1}, [&] { StrewSide(mesh, landscape, length, dice, distant); });
    }
}

}  // namespace Art
