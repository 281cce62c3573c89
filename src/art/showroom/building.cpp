/*
 * Builds the showroom hall in sections that run along +z from their parent's origin: a porch with
 * the street before it, rows of windows, a gate and an end wall. Porch, rows and gate go through
 * `AddStretch`, which lays a textured floor and adds the section's own drawing as a second piece.
 * `DrawShell` gives those three the same cross-section, so they fit end to end. The drawings leave
 * the accent colour to the material, and most sides are drawn once and mirrored.
 */
#include "art/showroom/building.hpp"

#include "art/showroom/fittings.hpp"
#include "art/world/props.hpp"

namespace Art::Hall {
namespace {

constexpr float kWallX = 11.8f;
constexpr float kWallHeight = 8;
constexpr float kAisleHalfWidth = 1.35f;
constexpr float kTileSize = kRowLength / 4;
constexpr float kGroundReach = 70;

const Surface kPlaster{.color = Rgb(0xeef4ff), .gloss = 0.2f, .emission = 0.7f};
const Surface kLawn{.color = Rgb(0x7fd45e)};

/// Two tiles each way, with a streak of reflected light across them.
TexturePtr FloorTexture() {
    const auto shade = [](Vec2 uv) {
        // `cell` tells which of the four tiles this is, and `within` is the distance from the
        // tile's middle, reaching 0.5 at its edges, where the joint is drawn.
        const Vec2 cell = glm::floor(uv * 2.f), within = glm::abs(glm::fract(uv * 2.f) - 0.5f);
        const Color tile = Rgb(cell.x == cell.y ? 0xe2ebfb : 0xcddbf4);
        // The streak follows the diagonal and repeats every 0.5, so it carries on unbroken where
        // the texture repeats. It fades out about 0.09 to either side of its middle.
        const float streak = Clamp01(1 - std::abs(Wrap(uv.x - uv.y + 0.2f, 0.5f) - 0.25f) * 11);
        const float joint = InverseLerp(0.48f, 0.495f, std::max(within.x, within.y));
        return Lerp(Lerp(tile, kWhite, streak * 0.45f), Rgb(0xaebfe0), joint);
    };
    // Made once and shared by the floors. The image is generated later, so the deferred function
    // keeps its own copy of `shade`.
    static const TexturePtr texture =
        Texture::Deferred(256, 256, [shade] { return Image::Generate(256, 256, shade); }, {.repeat = true});
    return texture;
}

void DrawSlab(MeshBuilder& mesh, float x, float halfWidth, float y, float from, float to) {
    mesh.Quad({x, y, (from + to) / 2}, {2 * halfWidth, 0, 0}, {0, 0, to - from});
}

void DrawFloor(MeshBuilder& mesh, float length) {
    mesh.Use({.gloss = 0.7f, .emission = 0.25f});
    DrawSlab(mesh, 0, kFloorHalfWidth, 0, 0, length);
    // Texture coordinates come from the position, with one repeat for two tiles. A row is four
    // tiles long, so a stretch of whole rows ends on a whole repeat and the next floor continues
    // the pattern.
    mesh.EditVertices([](Vertex& v) { v.uv = Vec2(v.position.x, v.position.z) / (2 * kTileSize); });
}

/// The aisle's carpet, and on each side the ledge, the wall and the lawn behind it.
void DrawShell(MeshBuilder& mesh, float length) {
    const float middle = length / 2;
    mesh.Use({.gloss = 0.3f, .emission = 0.25f, .paint = 1});
    // Carpet at 0.02 and light strip at 0.035 lie in steps above the floor at 0, which keeps the
    // layers from flickering.
    DrawSlab(mesh, 0, kAisleHalfWidth, 0.02f, 0, length);
    mesh.Mirrored([&] {
        DrawSlab(mesh.Use(kLamp), kAisleHalfWidth - 0.2f, 0.045f, 0.035f, 0, length);
        const float ledgeWidth = kWallX - kFloorHalfWidth;
        mesh.Use(kWhiteGloss)
            .Box({kWallX - ledgeWidth / 2, kLedgeHeight / 2, middle}, {ledgeWidth, kLedgeHeight, length});
        mesh.Use(kAccentLight).Box({kFloorHalfWidth, kLedgeHeight * 0.55f, middle}, {0.08f, 0.22f, length});
        mesh.Use(kPlaster).Box({kWallX + 0.25f, kWallHeight / 2, middle}, {0.5f, kWallHeight, length});
        mesh.Use(kAccent).Box({kWallX + 0.15f, kWallHeight, middle}, {1.1f, 0.7f, length});
        // Still in the accent surface chosen for the cornice above; a `Use` put in between would
        // recolour this skirting.
        mesh.Box({kWallX, kLedgeHeight + 0.25f, middle}, {0.12f, 0.5f, length});
        DrawSlab(mesh.Use(kLawn), kWallX + kGroundReach / 2, kGroundReach / 2, -0.05f, 0, length);
    });
}

/// A window of sky in the right wall, with a skyline in it.
void DrawWindow(MeshBuilder& mesh, int row) {
    constexpr float kWidth = 5.8f, kSill = 1.8f, kHeight = 5;
    // The quarter turn makes local x run along the wall and local -z point into the hall, so
    // smaller z values below are nearer to the viewer.
    mesh.At({kWallX - 0.03f, kSill, (row + 0.5f) * kRowLength}, {0, 90, 0}, [&] {
        // Tinted by corner: pale at the sill, deep blue at the top, blended in between.
        mesh.Use({.emission = 1}).Grid(1, 1, [](int right, int top) {
            return SurfacePoint{.position = {(right - 0.5f) * kWidth, top * kHeight, 0},
                                .normal = -kForward,
                                .tint = Rgb(top ? 0x45b0ff : 0xd2f0ff)};
        });
        constexpr int kTowers = 7;
        for (int tower = 0; tower < kTowers; ++tower) {
            // Mixes the heights without random numbers, so the drawing comes out the same each
            // time. Row 0 starts with 0.7, 2.6, 2.22; in row 1 the pattern is shifted by three
            // steps and starts with 1.84.
            const float height = 0.7f + 0.38f * static_cast<float>((tower * 5 + row * 3) % 6);
            mesh.Use({.color = Rgb(tower % 2 ? 0x93c6f2 : 0xa9d4f7), .emission = 1})
                .Quad({((tower + 0.5f) / kTowers - 0.5f) * kWidth, height / 2, -0.03f}, kRight * (kWidth / kTowers),
                      kUp * height);
        }
        mesh.Use({.color = kWhite, .emission = 0.7f});
        for (const float x : {-0.5f, 0.f, 0.5f}) mesh.Box({x * kWidth, kHeight / 2, -0.08f}, {0.14f, kHeight, 0.14f});
        for (const float y : {0.f, 0.72f, 1.f}) mesh.Box({0, y * kHeight, -0.08f}, {kWidth + 0.14f, 0.14f, 0.16f});
    });
}

void DrawPillar(MeshBuilder& mesh, float z) {
    mesh.Use(kSlate).Box({kWallX - 0.1f, kWallHeight / 2, z}, {0.5f, kWallHeight, 0.9f});
    mesh.Use(kAccentLight).Box({kWallX - 0.36f, 4.3f, z}, {0.06f, 5, 0.2f});
}

/// The park beyond the right wall, which only wide screens show.
void DrawPark(MeshBuilder& mesh, int row) {
    constexpr std::uint32_t kLeaves[] = {0x45bd55, 0x6ad45c, 0xff9ac4, 0x2fa85a};
    for (int rank = 0; rank < 4; ++rank) {
        // Three times the row adds nothing to the remainder by 3, so distance and size depend on
        // the rank alone: the ranks stand 10, 21, 29 and 37 beyond the wall. The turn and the leaf
        // colour do change from row to row.
        const int variety = row * 3 + rank * 5;
        // Odd ranks are moved on by half a row, so that trees fill the gaps of the rank before.
        const Vec3 at(kWallX + 10 + 9 * rank + variety % 3, 0, (row + 0.25f + rank % 2 * 0.5f) * kRowLength);
        mesh.At(at, {0, variety * 50, 0}, Vec3(1 + 0.12f * (variety % 3)),
                [&] { FindSceneryProp("tree")->draw(mesh, Rgb(kLeaves[variety % 4]), true); });
    }
}

void DrawRows(MeshBuilder& mesh, int rowCount) {
    DrawShell(mesh, rowCount * kRowLength);
    mesh.Mirrored([&] {
        for (int row = 0; row < rowCount; ++row) {
            DrawWindow(mesh, row);
            DrawPillar(mesh, row * kRowLength);
            if (row % 2 == 0)
                DrawPottedPlant(mesh, {kLedgeMiddle - 0.5f, kLedgeHeight, (row + 0.5f) * kRowLength}, 1.15f);
        }
        // The loop puts a pillar at the start of each row, so the last row still needs one at its
        // end.
        DrawPillar(mesh, rowCount * kRowLength);
    });
}

/// The windows as the polished floor mirrors them: slanting panes of light that fade towards the aisle.
void DrawReflections(MeshBuilder& mesh, int rowCount) {
    constexpr float kReach = 7.4f, kSlant = 3.2f, kPaneWidth = 2.3f;
    mesh.Mirrored([&] {
        for (int pane = 0; pane < 2 * rowCount; ++pane) {
            // Two panes for each window, one on each side of its middle bar; `pane / 2` is the
            // row. From the window's centre they cover -2.55 to -0.25 and 0.25 to 2.55.
            const float from = (pane / 2 + 0.5f) * kRowLength + (pane % 2 ? 0.25f : -0.25f - kPaneWidth);
            mesh.Grid(1, 1, [&](int inner, int far) {
                return SurfacePoint{
                    .position = {kFloorHalfWidth - inner * kReach, 0.012f, from + far * kPaneWidth - inner * kSlant},
                    .tint = kWhite.WithAlpha(inner ? 0.05f : 0.85f)};
            });
        }
    });
}

void DrawPlanter(MeshBuilder& mesh, float z) {
    // Fills the space from beside the door to the edge of the floor, on the +x side only; callers
    // mirror it.
    const float from = kDoorHalfWidth + 0.9f, width = kFloorHalfWidth - from;
    mesh.Use(kWhiteGloss).RoundedBox({from + width / 2, 0.4f, z}, {width, 0.8f, 1.2f}, 0.12f);
    mesh.Use(kAccentLight).Box({from + width / 2, 0.4f, z}, {width - 0.4f, 0.16f, 1.24f});
    for (int bush = 0; bush < 6; ++bush) {
        mesh.Use({Rgb(bush % 2 ? 0x3fc257 : 0x62d65e), 0.3f})
            .Ellipsoid({from + (bush + 0.5f) * width / 6, 0.95f, z}, {0.6f, 0.5f, 0.5f}, 8);
    }
}

void DrawSignBoard(MeshBuilder& mesh) {
    // Drops the sign's z, so the board is centred on whatever z the caller draws at: the middle of
    // the gate, or the face of the end wall.
    const Vec3 centre = kArchSign * Vec3(1, 1, 0);
    mesh.Use(kWhiteGloss).RoundedBox(centre, Vec3(kArchSignSize + 0.5f, 0.4f), 0.18f);
    // Deeper than the white board by 0.06 at the front and back, so the painted face shows from
    // both sides, inside a white border 0.2 wide.
    mesh.Use({.gloss = 0.5f, .emission = 0.6f, .paint = 1}).RoundedBox(centre, Vec3(kArchSignSize + 0.1f, 0.52f), 0.1f);
}

void DrawGate(MeshBuilder& mesh) {
    DrawShell(mesh, kGateLength);
    mesh.At({0, 0, kGateLength / 2}, Vec3(0), [&] {
        DrawSignBoard(mesh);
        mesh.Mirrored([&] {
            const float x = kDoorHalfWidth + 0.45f;
            mesh.Use(kWhiteGloss).RoundedBox({x, 2.2f, 0}, {0.6f, 4.4f, 0.6f}, 0.12f);
            mesh.Use(kAccentLight).Box({x, 2.3f, 0}, {0.18f, 3.4f, 0.64f});
            mesh.Use(kSlate).RoundedBox({x, 0.2f, 0}, {0.9f, 0.4f, 0.9f}, 0.1f);
            DrawPlanter(mesh, 0);
        });
    });
}

void DrawStreet(MeshBuilder& mesh) {
    const float halfWidth = kWallX + kGroundReach;
    DrawSlab(mesh.Use({Rgb(0xe9dfd0)}), 0, halfWidth, -0.02f, -4, 0);
    // The kerb spans from -0.18 to 0.02 and so hides the step between the pavement at -0.02 and
    // the roadway at -0.15.
    mesh.Use({Rgb(0xc9c2b8)}).Box({0, -0.08f, -4.15f}, {2 * halfWidth, 0.2f, 0.3f});
    DrawSlab(mesh.Use({Rgb(0x66708c)}), 0, halfWidth, -0.15f, -30, -4);
    mesh.Use({kWhite});
    for (float x = -40; x <= 40; x += 5) DrawSlab(mesh, x, 1.2f, -0.12f, -7.6f, -7.3f);
}

void DrawPorch(MeshBuilder& mesh) {
    DrawShell(mesh, kPorchLength);
    DrawStreet(mesh);
    // The mat lies over the carpet and its light strips, and reaches out across the threshold at z
    // = 0.
    DrawSlab(mesh.Use({.color = Rgb(0x22b85a), .emission = 0.3f}), 0, kDoorHalfWidth - 0.1f, 0.05f, -1.6f, 3.6f);
    mesh.Mirrored([&] {
        DrawPlanter(mesh, 0.6f);
        mesh.Use(kWhiteGloss).RoundedBox({kDoorHalfWidth + 0.45f, 0.8f, 0.6f}, {0.8f, 1.6f, 0.8f}, 0.12f);
        mesh.Use(kLamp).Sphere({kDoorHalfWidth + 0.45f, 1.9f, 0.6f}, 0.38f);
        DrawPottedPlant(mesh, {kLedgeMiddle, kLedgeHeight, 2.4f}, 1.15f);
    });
}

void DrawEndWall(MeshBuilder& mesh) {
    mesh.Use(kSlate).Box({0, kWallHeight / 2, 0.45f}, {2 * kWallX + 1, kWallHeight, 0.5f});
    mesh.Use(kAccent).Box({0, kWallHeight, 0.4f}, {2 * kWallX + 1.4f, 0.7f, 1.1f});
    mesh.Box({0, 0.5f, 0.1f}, {2 * kWallX, 1.2f, 0.3f});
    DrawSignBoard(mesh);
    mesh.Use(kGold).Mirrored([&] {
        for (int star = 0; star < 3; ++star) {
            // Stars shrink away from the sign: 0.95, 0.75 and 0.55 at x = 4.9, 6.9 and 8.9.
            const float size = 0.95f - 0.2f * star;
            mesh.At({4.9f + 2 * star, kArchSign.y, 0.1f}, Vec3(0),
                    [&] { mesh.Extrude(StarOutline(5, size, size / 2), 0.25f); });
        }
    });
    DrawSlab(mesh.Use(kLawn), 0, kWallX + kGroundReach, -0.05f, 0, kGroundReach);
    for (int tree = -4; tree <= 4; ++tree) {
        // The remainder keeps the sign of `tree`, so odd trees stand at z = 10 on the left and 16
        // on the right, with the even ones at 13 between them.
        DrawProp(mesh, "tree", Rgb(tree % 2 ? 0x45bd55 : 0x6ad45c), {tree * 5.f, 0, 13.f + tree % 2 * 3}, 1.4f);
    }
}

void DrawRopeBarrier(MeshBuilder& mesh) {
    // Four posts make three spans, and the outer posts stand 0.3 inside the edges of the doorway.
    constexpr float kSpan = (2 * kDoorHalfWidth - 0.6f) / 3;
    for (int post = 0; post < 4; ++post) {
        const float x = (post - 1.5f) * kSpan;
        mesh.Use(kGold)
            .Cylinder({x, 0, 0}, {x, 0.14f, 0}, 0.34f, 0.26f)
            .Cylinder({x, 0, 0}, {x, 1.4f, 0}, 0.08f, 0.08f, 8);
        mesh.Sphere({x, 1.5f, 0}, 0.18f, 10);
        // Each rope hangs from its post back to the one before, so the first has none. It sags
        // from 1.3 at the posts to 0.85 halfway.
        if (post == 0) continue;
        const auto rope = [x](float t) { return Vec3(x - t * kSpan, 1.3f - 0.45f * std::sin(t * kPi), 0); };
        mesh.Use({Rgb(0xe8233d), 0.4f}).Tube(SamplePath(8, rope), 0.1f);
    }
}

void AddStretch(SceneObject& parent, const std::string& name, float length, Color accent, Drawing draw) {
    // The floor is a piece of its own because it needs the tile texture; it takes just 4% of the
    // accent.
    AddShadowlessPiece(parent, name + "Floor", [length](MeshBuilder& mesh) { DrawFloor(mesh, length); },
                       {.color = Lerp(kWhite, accent, 0.04f), .texture = FloorTexture()});
    AddShadowlessPiece(parent, name, std::move(draw), {.paint = accent});
}

}  // namespace

void BuildPorch(SceneObject& parent, Color accent) { AddStretch(parent, "porch", kPorchLength, accent, DrawPorch); }

void BuildRows(SceneObject& parent, int rowCount, Color accent) {
    // The row count is part of the name because the drawing depends on it.
    AddStretch(parent, "rows" + std::to_string(rowCount), rowCount * kRowLength, accent,
               [rowCount](MeshBuilder& mesh) { DrawRows(mesh, rowCount); });
    for (const float side : {-1.f, 1.f}) {
        const auto park = [rowCount, side](MeshBuilder& mesh) {
            for (int row = 0; row < rowCount; ++row)
                mesh.At(Vec3(0), Vec3(0), {side, 1, 1}, [&] { DrawPark(mesh, row); });
        };
        AddShadowlessPiece(parent, (side < 0 ? "leftPark" : "rightPark") + std::to_string(rowCount), park);
    }
    Material sheen = GlowMaterial(kWhite);
    sheen.order -= 1;
    AddShadowlessPiece(
        parent, "reflections" + std::to_string(rowCount),
        [rowCount](MeshBuilder& mesh) { DrawReflections(mesh, rowCount); }, sheen);
}

void BuildGate(SceneObject& parent, Color accent) { AddStretch(parent, "gate", kGateLength, accent, DrawGate); }

void BuildEndWall(SceneObject& parent, Color accent) {
    AddShadowlessPiece(parent, "endWall", DrawEndWall, {.paint = accent});
}

SceneObject& BuildRopeBarrier(SceneObject& parent) { return AddPiece(parent, "ropes", DrawRopeBarrier).Object(); }

SceneObject& BuildFloorArrow(SceneObject& parent, Color color) {
    const auto draw = [](MeshBuilder& mesh) {
        // The chevron is outlined upright, and the turn about x lays it flat with its tip towards
        // +z. Its colour comes from the material, so the drawing is the same for any `color`.
        mesh.At(Vec3(0), {90, 0, 0}, [&] {
            mesh.Polygon({{0, 0.16f}, {-0.5f, -0.04f}, {-0.5f, -0.16f}, {0, 0.02f}, {0.5f, -0.16f}, {0.5f, -0.04f}});
        });
    };
    return AddShadowlessPiece(parent, "floorArrow", draw, GlowMaterial(color)).Object();
}

}  // namespace Art::Hall
