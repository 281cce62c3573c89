/*
 * Models each kind of scenery from simple solids and finds it by name in a constant table. The
 * drawing functions share one signature, so that the table can hold them beside the shade radius
 * and the placing flags. Each builds upwards from the origin, with y up, and takes its main colour
 * from the caller. What `Use` sets holds for the shapes after it, so the order of calls within a
 * function matters. Puff, Conifer and Crag are shared by several props.
 */
#include "art/world/props.hpp"

#include <algorithm>

namespace Art {
namespace {

constexpr Color kBark = Color::Hex(0x96633c);
constexpr Color kSnow = Color::Hex(0xf4f8ff);
constexpr Color kStem = Color::Hex(0x3da84a);
constexpr Color kCoal = Color::Hex(0x30343c);

/// A ball of leaves, darker underneath.
void Puff(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Color color, int sides) {
    // Keeps the patches roughly square: 16 sides get 9 rows, so a patch spans 22.5 by 20 degrees.
    const int rows = sides / 2 + 1;
    mesh.Use({.color = color, .emission = 0.25f}).Grid(sides, rows, [&](int column, int row) {
        const Vec2 around = OnCircle(360.0f * column / sides);
        // Runs from the bottom pole at -90 degrees to the top one at 90; `up.x` narrows the ring
        // and `up.y` is its height.
        const Vec2 up = OnCircle(180.0f * row / rows - 90);
        const Vec3 normal(around.x * up.x, up.y, around.y * up.x);
        const float shade = 0.9f + 0.1f * up.y;
        // Points stretch by the radii but normals shrink by them, or a flattened ball would be lit
        // like a round one. The shade runs from 0.8 at the bottom to 1 at the top.
        return SurfacePoint{centre + normal * radii, normal / radii, {}, {shade, shade, shade, 1}};
    });
}

void Tree(MeshBuilder& mesh, Color color, bool distant) {
    // The trunk ends at 2.2, inside the large ball, whose underside is at 1.75, so its open top is
    // hidden.
    mesh.Use({kBark}).Lathe({{0.34f, 0}, {0.22f, 0.4f}, {0.17f, 2.2f}}, distant ? 4 : 6);
    Puff(mesh, {0, 3, 0}, {1.45f, 1.25f, 1.45f}, color, distant ? 8 : 16);
    Puff(mesh, {0.25f, 4.1f, 0.1f}, Vec3(0.95f), color.Lighter(0.14f), distant ? 6 : 12);
    Puff(mesh, {-0.95f, 2.55f, -0.5f}, Vec3(0.8f), color.Lighter(0.06f), distant ? 5 : 8);
}

void Conifer(MeshBuilder& mesh, Color color, bool distant, bool snowy) {
    const int sides = distant ? 6 : 10;
    mesh.Use({kBark}).Lathe({{0.24f, 0}, {0.2f, 1.1f}}, 5);
    for (int tier = 0; tier < 3; ++tier) {
        const float radius = 1.5f - 0.36f * tier;
        // Tiers start 1.1 apart but are 1.95 high, so each tip is buried 0.85 deep in the tier
        // above.
        const float base = 0.9f + 1.1f * tier;
        const float top = base + 1.95f;
        // A point 28% of the way up the slope, where green gives way to snow. Both lathes use it,
        // so they meet without a gap or an overlap. The lowest tier has it at radius 1.08 and
        // height 1.45.
        const Vec2 middle(radius * 0.72f, Lerp(base, top, 0.28f));
        mesh.Use({color.Lighter(0.05f * tier)})
            .Lathe({{0, base}, {radius, base}, {radius, base}, snowy ? middle : Vec2(0, top)}, sides);
        if (snowy) mesh.Use({kSnow}).Lathe({middle, {0, top}}, sides);
    }
}

void Pine(MeshBuilder& mesh, Color color, bool distant) { Conifer(mesh, color, distant, false); }
void SnowyPine(MeshBuilder& mesh, Color color, bool distant) { Conifer(mesh, color, distant, true); }

void Palm(MeshBuilder& mesh, Color color, bool distant) {
    const Vec3 crown(0.7f, 4.3f, 0);
    // A parabola that starts upright and reaches `crown` at t = 1, where the fronds are attached.
    const auto trunk = [&](float t) { return Vec3(crown.x * t * t, crown.y * t, 0); };
    const int joints = distant ? 3 : 6;
    for (int joint = 0; joint < joints; ++joint) {
        const float t = static_cast<float>(joint) / joints;
        // Each joint widens upwards, from 0.2 to 0.25 for the lowest, and the next starts narrower
        // again, which makes the rings of the bark.
        mesh.Use({Color::Hex(joint % 2 ? 0xb98450 : 0xa87444)})
            .Cylinder(trunk(t), trunk(t + 1.0f / joints), 0.2f - 0.07f * t, 0.25f - 0.08f * t, distant ? 4 : 6);
    }
    const int steps = distant ? 3 : 5;
    // One face of a leaf, along +x. `droop` bends it: its tip ends level with the crown at 1.5 and
    // 0.7 below it at 2.2. `side` only turns the normals over.
    const auto frond = [&](float droop, float side) {
        mesh.Grid(2, steps, [&](int column, int row) {
            const float t = static_cast<float>(row) / steps;
            // The half width swells from about 0.11 at the stalk to 0.46 near the middle and
            // closes to a point at the tip. Column 1 is the midrib, and the edges hang below it.
            const float across = (column - 1) * 0.46f * std::sin(kPi * (0.08f + 0.92f * t));
            const Vec3 point(2.2f * t, 1.5f * t - droop * t * t - std::abs(across) * 0.5f, across);
            return SurfacePoint{point, Vec3(droop * t - 0.7f, 1, across) * side};
        });
    };
    for (int leaf = 0; leaf < 7; ++leaf) {
        mesh.Use({.color = color.Lighter(0.08f * (leaf % 2)), .emission = 0.3f})
            .At(crown, {0, leaf * 360.0f / 7, 0}, [&] {
                // A leaf has no thickness, so it is drawn once for each face.
                for (const float side : {1.0f, -1.0f}) frond(leaf % 2 ? 1.5f : 2.2f, side);
            });
    }
    if (distant) return;
    mesh.Use({Color::Hex(0x6e4526)}).At(crown, {}, [&] {
        mesh.Around(kUp, 3, [&] { mesh.Sphere({0.24f, -0.16f, 0}, 0.18f, 6); });
    });
}

void Cactus(MeshBuilder& mesh, Color color, bool distant) {
    const int sides = distant ? 5 : 8;
    mesh.Use({color}).Capsule({}, {0, 2.7f, 0}, 0.34f, 0.36f, sides);
    // Each arm starts on the stem's axis, hidden inside it, and its two capsules share the elbow
    // as an end, so the bend is closed.
    for (const Vec2& elbow : {Vec2(0.85f, 1.2f), Vec2(-0.8f, 1.65f)}) {
        mesh.Capsule({0, elbow.y - 0.1f, 0}, Vec3(elbow, 0), 0.21f, 0.22f, sides);
        mesh.Capsule(Vec3(elbow, 0), Vec3(elbow, 0) + kUp * 0.8f, 0.22f, 0.23f, sides);
    }
    if (!distant) mesh.Use({Color::Hex(0xff6aa0)}).Sphere({0.1f, 3.05f, 0}, 0.15f, 6);
}

void Bush(MeshBuilder& mesh, Color color, bool distant) {
    // Both balls reach about 0.25 below the ground, so the bush sits on it broadly and not on a
    // point.
    Puff(mesh, {0, 0.35f, 0}, {0.7f, 0.6f, 0.7f}, color, distant ? 6 : 10);
    Puff(mesh, {0.2f, 0.22f, 0.65f}, Vec3(0.48f), color.Lighter(0.1f), distant ? 5 : 8);
}

// Ignores `distant`, since the table marks flowers as small and PlaceProp leaves them out then.
void Flowers(MeshBuilder& mesh, Color color, bool) {
    for (const Vec3& head : {Vec3(0, 0.5f, 0), Vec3(0.3f, 0.34f, 0.25f), Vec3(-0.25f, 0.38f, 0.35f)}) {
        mesh.At({head.x, 0, head.z}, {}, [&] { mesh.Use({kStem}).Lathe({{0.05f, 0}, {0, head.y}}, 3); });
        mesh.Use({.color = color, .emission = 0.3f}).Ellipsoid(head, {0.14f, 0.1f, 0.14f}, 6);
    }
}

/// A lathe of a few flat sides.
void Crag(MeshBuilder& mesh, const std::vector<Vec2>& profile, int sides) {
    const auto corner = [&](std::size_t ring, int side) {
        // Every third corner is pulled in to 84% for an uneven outline. The first remainder wraps
        // the last corner onto the first: with 8 sides, corner 8 must be pulled in like corner 0,
        // or the crag would stay open there.
        const Vec2 around = OnCircle(360.0f * side / sides) * profile[ring].x * (side % sides % 3 ? 1.0f : 0.84f);
        return Vec3(around.x, profile[ring].y, around.y);
    };
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const Vec3 normal =
                glm::cross(corner(ring + 1, side) - corner(ring, side), corner(ring, side + 1) - corner(ring, side));
            // A grid for each face, with one normal at all four corners, keeps the edges hard.
            mesh.Grid(1, 1, [&](int column, int row) {
                return SurfacePoint{corner(ring + row, side + column), normal};
            });
        }
    }
}

void Rock(MeshBuilder& mesh, Color color, bool) {
    Crag(mesh.Use({color}), {{0.8f, 0}, {0.95f, 0.4f}, {0.55f, 0.95f}, {0, 1.05f}}, 6);
    mesh.At({0.7f, 0, 0.7f}, {0, 40, 0}, [&] {
        Crag(mesh.Use({color.Lighter(0.1f)}), {{0.5f, 0}, {0.35f, 0.42f}, {0, 0.5f}}, 5);
    });
}

void Mesa(MeshBuilder& mesh, Color color, bool) {
    // Each layer starts with the radius and height at which the one below ends, and all have 8
    // sides, so the bands join without gaps.
    Crag(mesh.Use({color.Lighter(0.15f)}), {{7.5f, 0}, {4.8f, 2.8f}}, 8);
    Crag(mesh.Use({color}), {{4.8f, 2.8f}, {4.3f, 6}}, 8);
    Crag(mesh.Use({color.Lighter(0.3f)}), {{4.3f, 6}, {4.2f, 6.9f}}, 8);
    Crag(mesh.Use({color.Darker(0.06f)}), {{4.2f, 6.9f}, {3.8f, 9.4f}, {0, 9.6f}}, 8);
}

void House(MeshBuilder& mesh, Color roof, bool distant) {
    mesh.Use({.color = Color::Hex(0xfff3dc), .emission = 0.35f})
        .Extrude({{-2, 0}, {2, 0}, {2, 2.7f}, {0, 4.2f}, {-2, 2.7f}}, 5);
    // The underside of the roof touches the ridge of the walls at 4.2, and the extra depth makes
    // it overhang each gable by 0.3.
    mesh.Use({roof}).Extrude({{-2.5f, 2.3f}, {0, 4.2f}, {2.5f, 2.3f}, {2.5f, 2.7f}, {0, 4.65f}, {-2.5f, 2.7f}}, 5.6f);
    mesh.Use({Color::Hex(0xc0604a)}).Box({0.9f, 4.3f, 1.2f}, {0.6f, 1.3f, 0.6f});
    // The door is on the -x wall, which is the front.
    mesh.Use({kBark}).Box({-2, 0.9f, 0}, {0.12f, 1.8f, 1});
    for (const float side : {-1.0f, 1.0f}) {
        for (const Vec3& place :
             {Vec3(-1.6f, 1.5f, 1.55f * side), Vec3(-0.9f, 1.5f, 2.1f * side), Vec3(0.9f, 1.5f, 2.1f * side)}) {
            // The panes are cubes sunk into the walls, of which only 0.05 shows: the front ones
            // reach x = -2.05 and the wall is at -2.
            mesh.Use({.color = Color::Hex(0x68b8f0), .emission = 0.4f}).Box(place, Vec3(0.9f));
            if (!distant) mesh.Use({kWhite}).Box(place - kUp * 0.5f, {1.1f, 0.12f, 1.1f});
        }
    }
}

void Parasol(MeshBuilder& mesh, Color color, bool) {
    // The towel is drawn outside the tilt, so it stays flat on the ground.
    mesh.Use({color.Lighter(0.3f)}).Box({-0.5f, 0.02f, 0.3f}, {0.9f, 0.04f, 1.9f});
    mesh.At({}, {0, 0, 9}, [&] {
        mesh.Use({kWhite}).Lathe({{0.04f, 0}, {0.04f, 2.3f}, {0, 2.4f}}, 4);
        for (int gore = 0; gore < 10; ++gore) {
            mesh.Use({.color = gore % 2 ? color : kWhite, .emission = 0.3f});
            // The canopy is a thin sheet too, so each gore is drawn with normals outwards and then
            // inwards.
            for (const float side : {1.0f, -1.0f}) {
                mesh.Grid(1, 2, [&](int column, int row) {
                    const Vec2 out = OnCircle(36.0f * (gore + column)) * (0.65f * row);
                    return SurfacePoint{{out.x, 2.25f - 0.13f * row * row, out.y}, Vec3(out.x, 1.6f, out.y) * side};
                });
            }
        }
    });
}

void Boat(MeshBuilder& mesh, Color color, bool) {
    mesh.Use({color}).Extrude({{-1.5f, 0}, {1.4f, 0}, {2.2f, 0.7f}, {-1.8f, 0.7f}}, 1.2f);
    mesh.Use({kBark}).Lathe({{0.06f, 0.6f}, {0.04f, 4.3f}}, 4);
    // The sails stop 0.1 short of the mast's axis on either side, which clears its radius of 0.06
    // at most.
    mesh.Use({.color = kWhite, .emission = 0.4f}).Extrude({{-0.1f, 1}, {-0.1f, 4.2f}, {-1.8f, 1}}, 0.05f);
    mesh.Use({.color = color.Lighter(0.4f), .emission = 0.4f}).Extrude({{0.1f, 1}, {1.8f, 1}, {0.1f, 3.7f}}, 0.05f);
}

void Snowman(MeshBuilder& mesh, Color scarf, bool distant) {
    const int sides = distant ? 6 : 12;
    mesh.Use({.color = kSnow, .emission = 0.3f}).Sphere({0, 0.5f, 0}, 0.62f, sides).Sphere({0, 1.35f, 0}, 0.42f, sides);
    mesh.Use({scarf}).Torus({0, 1.05f, 0}, 0.33f, 0.09f, sides, 4);
    mesh.Use({kCoal})
        .Cylinder({0, 1.68f, 0}, {0, 1.73f, 0}, 0.42f, 0.42f, sides)
        .Cylinder({0, 1.7f, 0}, {0, 2.1f, 0}, 0.25f, 0.28f, sides);
    if (distant) return;
    // The face is modelled looking along +z and turned to -x, the front. The eyes come first
    // because they still use the coal set for the hat.
    mesh.At({0, 1.38f, 0}, {0, -90, 0}, [&] {
        mesh.Mirrored([&] { mesh.Sphere({0.14f, 0.12f, 0.36f}, 0.055f, 5); });
        mesh.Use({Color::Hex(0xff8420)}).Cylinder({0, 0, 0.38f}, {0, -0.03f, 0.8f}, 0.08f, 0, 5);
    });
}

void Lamp(MeshBuilder& mesh, Color color, bool distant) {
    const int sides = distant ? 4 : 8;
    mesh.Use({color}).Lathe({{0.18f, 0}, {0.15f, 0.5f}, {0.07f, 0.65f}, {0.06f, 3.2f}, {0.2f, 3.35f}}, sides);
    mesh.Lathe({{0, 3.85f}, {0.36f, 3.85f}, {0.36f, 3.85f}, {0, 4.2f}}, sides);
    mesh.Use({.color = Color::Hex(0xfff0b0), .emission = 1}).Lathe({{0.17f, 3.35f}, {0.27f, 3.85f}}, sides);
}

// The names are what the landscape file refers to. An entry without a radius gets no patch of
// shade, as `mesa`, `boat` and `lamp` do.
constexpr SceneryProp kProps[] = {
    {"tree", Tree, 1.7f},
    {"pine", Pine, 1.7f},
    {"snowy pine", SnowyPine, 1.7f},
    {"palm", Palm, 1.1f},
    {"cactus", Cactus, 0.9f},
    {"bush", Bush, 1.1f},
    {"flowers", Flowers, 0, false, true},
    {"rock", Rock, 1.3f},
    {"mesa", Mesa},
    {"house", House, 4.2f, true},
    {"parasol", Parasol, 1.3f},
    {"boat", Boat},
    {"snowman", Snowman, 0.9f, true},
    {"lamp", Lamp},
};

}  // namespace

const SceneryProp* FindSceneryProp(std::string_view name) {
    // The match is exact, case included. The pointer leads into the constant table, so it stays
    // valid and needs no freeing.
    const auto found = std::ranges::find(kProps, name, &SceneryProp::name);
    return found == std::end(kProps) ? nullptr : found;
}

}  // namespace Art
