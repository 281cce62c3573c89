/*
 * Reads diorama plans from `dioramas.json` and turns their pieces into meshes. Reading resolves
 * each model name to a drawing function stored in the piece, so an unknown name is reported while
 * loading and the mesh functions need no lookup. Ground pieces are merged into one mesh, while
 * `DioramaPieceMesh` builds a single piece that can be moved on its own.
 */
#include "art/diorama/diorama_plan.hpp"

#include "art/diorama/models.hpp"
#include "art/geometry/mesh_cache.hpp"
#include "art/world/props.hpp"
#include "engine/storage/data_node.hpp"

namespace Art {
namespace {

/// One of the dioramas' own, or else one from the roadside.
DrawDioramaModel FindModel(const DataNode& name) {
    using namespace DioramaModels;
    const auto text = name.As<std::string>();
    // The first family with the name wins, so a name used twice hides the later model, and any of
    // these hides a roadside prop.
    for (const auto family : {GroundModels(), ForestModels(), DesertModels(), IslandModels()}) {
        const auto model = std::ranges::find(family, text, &Model::name);
        if (model != family.end()) return model->draw;
    }
    const SceneryProp* prop = FindSceneryProp(text);
    if (!prop) name.Fail("no such model");
    // Keeps a pointer to the prop, not a copy, so the prop must outlive every piece that uses it.
    return [prop](MeshBuilder& mesh, Color color) { prop->draw(mesh, color, false); };
}

DioramaPiece ReadPiece(const DataNode& row) {
    return {.draw = FindModel(row["model"]),
            .color = row.Get("color", kWhite),
            .position = row.Get("at", Vec3(0)),
            .yaw = row.Get("yaw", 0.0f),
            .scale = row.Get("scale", 1.0f),
            .shade = row.Get("shade", DioramaPiece{}.shade),
            .spin = row.Get("spin", Vec3(0)),
            .bob = row.Get("bob", 0.0f)};
}

DioramaStage ReadStage(const DataNode& row) {
    return {row.Get<Vec3>("focus"), row.Get<Vec3>("tag"), row["pieces"].ReadRows(ReadPiece)};
}

DioramaPlan ReadPlan(const DataNode& row) {
    return {.name = row.Get<std::string>("name"),
            .titleKey = row.Get<std::string>("title"),
            .skyTop = row.Get<Color>("skyTop"),
            .skyBottom = row.Get<Color>("skyBottom"),
            .ground = row["ground"].ReadRows(ReadPiece),
            .stages = row["levels"].ReadRows(ReadStage)};
}

}  // namespace

// Reads the file again on every call; nothing is kept here.
std::vector<DioramaPlan> LoadDioramaPlans() { return DataNode::Load("dioramas.json").ReadRows(ReadPlan); }

MeshPtr DioramaPieceMesh(const DioramaPiece& piece) {
    MeshBuilder mesh;
    // Only the scale is built in. Position and yaw are left to whoever places the mesh, and the
    // scale must not be applied again.
    mesh.At({}, {}, Vec3(piece.scale), [&] { piece.draw(mesh, piece.color); });
    return mesh.Build();
}

MeshPtr DioramaGroundMesh(const DioramaPlan& plan) {
    MeshBuilder mesh;
    for (const DioramaPiece& piece : plan.ground) {
        mesh.At(piece.position, {0, piece.yaw, 0}, Vec3(piece.scale), [&] { piece.draw(mesh, piece.color); });
    }
    return mesh.Build();
}

MeshPtr DioramaSkyMesh(const DioramaPlan& plan) {
    constexpr int kRows = 12;
    MeshBuilder mesh;
    mesh.Use({kWhite}).Grid(1, kRows, [&](int column, int row) {
        const float y = 2.0f * row / kRows - 1;
        // Pure bottom colour up to y = -0.5, an even mix at 0.1 and pure top colour from 0.7. The
        // colour is set only at grid points, so the rows between are what follow the curve.
        const Color color = Lerp(plan.skyBottom, plan.skyTop, glm::smoothstep(-0.5f, 0.7f, y));
        return SurfacePoint{{2.0f * column - 1, y, 0}, -kForward, {}, color};
    });
    return mesh.Build();
}

MeshPtr DioramaCloudMesh() {
    return CachedMesh("diorama/cloud", [](MeshBuilder& mesh) {
        mesh.Use({.color = kWhite, .emission = 0.7f}).Ellipsoid({}, {2.1f, 0.55f, 0.9f}, 16);
        mesh.Sphere({-0.2f, 0.5f, 0}, 0.95f, 16).Sphere({0.85f, 0.25f, -0.1f}, 0.7f, 14);
        mesh.Sphere({-1.15f, 0.2f, -0.1f}, 0.6f, 14);
    });
}

}  // namespace Art
