/*
 * Turns a design into finished meshes. A bench car is built on its right side, in order:
 * underside, windows, the design's features, doors, interior. Assembly then mirrors it, either
 * into separate moving parts close up or into a single body with its wheels from afar. Assembly
 * appends to the bench car's own builders and cuts them, so a bench car can be assembled once.
 */
#include "art/cars/body/car_meshes.hpp"

#include "art/cars/body/features.hpp"
#include "art/cars/body/structure.hpp"
#include "art/cars/parts/wheels.hpp"

namespace Art {
namespace {

MeshBuilder& AppendLeft(MeshBuilder& to, const MeshBuilder& rightHalf) {
    return to.At(Vec3(0), Vec3(0), {-1, 1, 1}, [&] { to.Append(rightHalf); });
}

MeshPtr BothHalves(const MeshBuilder& rightHalf) {
    // The copy is taken first, so the mirrored half is read from an untouched source.
    MeshBuilder whole = rightHalf;
    return AppendLeft(whole, rightHalf).Build();
}

/// The door's share of the body: everything outboard of the cockpit.
Stencil LowerDoor(const Bodywork& car) {
    // The third coordinate passes 1 where x falls below the inner limit. With a cockpit half width
    // of 0.6 the limit is 0.54: x = 0.5 gives 1.04 and stays with the body, x = 0.7 gives 0.84 and
    // goes with the door.
    const float inner = car.cockpitHalfWidth - 0.06f;
    return {Between({car.door.x, car.doorBottom}, {car.door.y, 9}), [inner](const Vertex& vertex) {
                return Vec3(vertex.position.z, vertex.position.y, 1 + inner - vertex.position.x);
            }};
}

/// The door's share of the cabin: its window, with the seal.
Stencil UpperDoor(const Bodywork& car) {
    const float middle = (car.door.x + car.door.y) / 2, half = (car.door.y - car.door.x) / 2;
    // The outline is in the cabin's uv, girth and v, while the third coordinate runs from -1 to 1
    // over the door's length.
    return {Between({car.CabinGirth(0.6f), -1}, {car.CabinGirth(2.4f), kWindowBand.y + 0.01f}),
            [=](const Vertex& vertex) { return Vec3(vertex.uv, (vertex.position.z - middle) / half); }};
}

void AssembleNear(Bodywork& car, CarMeshes& meshes) {
    MeshBuilder &lower = car.skin.Append(car.trim), &upper = car.cabin.Append(car.cabinTrim);
    MeshBuilder body = car.fittings, glass = car.glass, door, doorGlass;
    // The right half is copied whole before the cuts below, so only the left side gets a door.
    // Cutting first would leave a hole on the right as well.
    body.Append(lower).Append(upper);

    AppendLeft(door, lower.Cut(LowerDoor(car)));
    if (!car.IsOpen()) {
        AppendLeft(door, upper.Cut(UpperDoor(car)));
        MeshBuilder window = car.glass.Cut(UpperDoor(car));
        AppendLeft(doorGlass, window);
        // A second, faint pane faces inwards, so that the window also shows from behind.
        AppendLeft(doorGlass, window.TurnInsideOut().Resurface({.color = {1, 1, 1, 0.18f}, .gloss = 1}));
        meshes.doorGlass = doorGlass.Build();
    }
    meshes.door = door.Build();
    meshes.body = AppendLeft(AppendLeft(body, lower), upper).Build();
    meshes.glass = AppendLeft(glass, car.glass).Build();
    meshes.lamps = BothHalves(car.lamps);

    MeshBuilder seat, steeringWheel;
    DrawSeat(seat, car, car.seat);
    DrawSteeringWheel(steeringWheel, car);
    meshes.seat = seat.Build();
    meshes.steeringWheel = steeringWheel.Build();
}

void AssembleFar(Bodywork& car, const RimDesign& stockRim, CarMeshes& meshes) {
    MeshBuilder& body = car.fittings;
    const MeshBuilder& half = car.skin.Append(car.trim).Append(car.cabin).Append(car.cabinTrim).Append(car.lamps);
    AppendLeft(body.Append(half), half);
    for (const int axle : {kRearAxle, kFrontAxle}) {
        body.Within(AxleFrame(car, axle), [&] {
            DrawTyres(body, car, axle, Detail::Far);
            DrawRims(body, car, axle, stockRim, Detail::Far);
        });
    }
    if (car.IsOpen()) {
        DrawSeat(body, car, car.seat);
        DrawSteeringWheel(body, car);
    }
    meshes.body = body.Build();
    meshes.glass = BothHalves(car.glass);
}

}  // namespace

const FeatureTable& CarFeatures() {
    static const FeatureTable all = [] {
        FeatureTable table;
        for (const auto group : {LampFeatures, GrilleFeatures, LiveryFeatures, UtilityFeatures, RacingFeatures}) {
            // Merging keeps the entry that is already there, so on a duplicate name the earlier
            // group wins.
            table.merge(group());
        }
        return table;
    }();
    return all;
}

CarMeshes BuildCarMeshes(const CarDesign& design, const RimDesign& stockRim, Detail detail) {
    Bodywork car(design, detail);
    BuildUnderside(car);
    BuildWindows(car);
    // An unknown feature name throws std::out_of_range. Features run in the design's order, and
    // each sees what the ones before it did to the panels.
    for (const std::string& feature : design.features) CarFeatures().at(feature)(car);
    BuildDoors(car);
    BuildInterior(car);

    CarMeshes meshes;
    meshes.headlampGlow = car.headlampGlow;
    meshes.tailLampGlow = car.tailLampGlow;
    car.IsNear() ? AssembleNear(car, meshes) : AssembleFar(car, stockRim, meshes);
    return meshes;
}

}  // namespace Art
