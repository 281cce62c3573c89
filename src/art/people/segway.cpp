/*
 * Models a two-wheeled vehicle and places it with two riders. The chassis and the wheels are
 * separate cached meshes, so the wheels can turn under a body that does not. Everything below the
 * body is modelled facing +z, and the body's own turn points it along the -x of the outer object.
 * The handlebar is built to the place that RiderGrip gives, so a change to the riding pose moves
 * the bar as well.
 */
#include "art/people/segway.hpp"

#include "art/geometry/mesh_cache.hpp"
#include "art/people/walker.hpp"
#include "engine/render/mesh_view.hpp"

namespace Art {
namespace {

constexpr float kTrack = 0.46f;  // From the middle to each wheel.
// The height of the standing surface above the axle. The riders and the handlebar are both raised
// by it and must stay in step for hands and bar to meet.
constexpr float kDeck = 0.04f;

const Surface kShell{.color = Color::Hex(0xf7faff), .gloss = 1};
const Surface kTrim{.color = Color::Hex(0x17c3d6), .gloss = 1};
const Surface kRubber{.color = Color::Hex(0x272a34), .gloss = 0.2f};
const Surface kLamp{.color = Color::Hex(0xfff3b0), .emission = 1};

/// Turns its object about x by the distance that its parent travels along z.
class RollingAxle : public Component {
public:
    // Starts measuring from here, so that a move made while disabled does not spin the wheels.
    void OnEnable() override { last_ = Object().Position(); }

    void OnLateFrame() override {
        const Vec3 position = Object().Position();
        // Signed, so reversing rolls the wheels back and a sideways move does nothing. The
        // parent's direction is used because the axle's own turns with the wheels.
        const float travelled = glm::dot(position - last_, Object().Parent()->Forward());
        // Distance over radius is the angle in radians: 0.33 travelled is one radian, about 57
        // degrees.
        if (travelled != 0) Object().Rotate({Degrees(travelled / kSegwayAxleHeight), 0, 0});
        last_ = position;
    }

private:
    Vec3 last_{0};
};

void AddWheels(MeshBuilder& mesh) {
    constexpr float kRadius = kSegwayAxleHeight;
    mesh.Mirrored([&] {
        // The wheel is shaped round y. Turning by -90 degrees about z takes +y to +x, so positive
        // heights below are on the outer side.
        mesh.At({kTrack, 0, 0}, {0, 0, -90}, [&] {
            // The outer face steps in from 0.08 to 0.03 at radius 0.22, a hollow that takes the
            // rim and the spokes.
            mesh.Use(kRubber).Lathe({{0, -0.08f},
                                     {kRadius - 0.05f, -0.085f},
                                     {kRadius, -0.04f},
                                     {kRadius, 0.04f},
                                     {kRadius - 0.05f, 0.085f},
                                     {0.22f, 0.08f},
                                     {0.21f, 0.03f},
                                     {0, 0.03f}});
            mesh.Use(kShell).Torus({0, 0.07f, 0}, 0.215f, 0.022f, 20, 5);
            mesh.Around(kUp, 5, [&] { mesh.Capsule({0, 0.07f, 0}, {0.2f, 0.06f, 0}, 0.04f, 0.028f, 6); });
            mesh.Use(kTrim).Ellipsoid({0, 0.085f, 0}, {0.075f, 0.04f, 0.075f}, 10);
        });
    });
}

void AddMudguard(MeshBuilder& mesh) {
    std::vector<std::vector<Vec3>> rings;
    // Eleven rings, with 160 reached exactly. At 90 degrees a ring is straight above the axle.
    for (float angle = 20; angle <= 160; angle += 14) {
        const Vec2 way = OnCircle(angle);
        auto& ring = rings.emplace_back();
        for (const Vec2& point : EllipseOutline({0.125f, 0.034f}, 10)) {
            // The square term arches the guard across its width, lowering its edges by 0.039. Its
            // underside still clears the tyre's radius, by 0.021 in the middle.
            const float radius = kSegwayAxleHeight + 0.055f + point.y - 2.5f * point.x * point.x;
            ring.emplace_back(kTrack + point.x, way.y * radius, way.x * radius);
        }
    }
    mesh.Loft(rings);
    for (const float z : {-0.18f, 0.18f})
        mesh.Capsule({kTrack - 0.13f, 0, z}, {kTrack - 0.11f, 0.29f, z}, 0.028f, 0.022f, 6);
}

void AddChassis(MeshBuilder& mesh) {
    // RiderGrip is the right palm in the rider's space, and the deck's height brings it into the
    // body's. The left handle comes from the mirroring below.
    const Vec3 grip = RiderGrip() + kUp * kDeck, stem(0, grip.y - 0.04f, grip.z + 0.07f);
    mesh.Use(kShell).RoundedBox({0, kDeck - 0.1f, 0.03f}, {0.76f, 0.18f, 0.58f}, 0.08f, 2);
    mesh.Tube(SmoothPath({{0, -0.06f, 0.26f}, {0, 0.12f, 0.37f}, {0, 0.5f, stem.z}, stem}, 10),
              [](float t) { return Lerp(0.065f, 0.04f, t); });
    mesh.Use(kTrim).Pebble(stem, {0.11f, 0.085f, 0.07f}, 0.7f).Mirrored([&] { AddMudguard(mesh); });
    mesh.Use(kLamp).Ellipsoid(stem + Vec3(0, 0, 0.055f), {0.06f, 0.05f, 0.03f}, 10);
    mesh.Mirrored([&] {
        mesh.Use(kRubber).RoundedBox({0.155f, kDeck - 0.012f, 0.03f}, {0.26f, 0.03f, 0.42f}, 0.014f);
        mesh.Capsule(grip - kRight * 0.09f, grip + kRight * 0.1f, 0.036f, 0.036f, 8);
        mesh.Use(kShell).Capsule(stem, grip - kRight * 0.09f, 0.03f, 0.028f, 8);
        mesh.Use({.color = Color::Hex(0xff4545), .emission = 0.9f})
            .Ellipsoid({0.2f, kDeck - 0.1f, -0.255f}, {0.075f, 0.028f, 0.02f}, 8);
    });
}

Ref<SceneObject> AddRider(SceneObject& body, Gender gender) {
    const Ref<SceneObject> rider = BuildRider(body, gender).object;
    rider->SetLocalPosition(kUp * kDeck).SetActive(false);
    return rider;
}

}  // namespace

Segway BuildSegway(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Segway");
    SceneObject& body = AddMeshView(object, "body", CachedMesh("segway/chassis", AddChassis))->Object();
    // Takes +z to -x, the way the segway faces.
    body.SetLocalEuler({0, -90, 0});
    // The wheels must hang under the body, as RollingAxle takes its parent's forward as the
    // direction of travel.
    AddMeshView(body, "wheels", CachedMesh("segway/wheels", AddWheels))->Object().Add<RollingAxle>();
    return {object, AddRider(body, Gender::Male), AddRider(body, Gender::Female)};
}

}  // namespace Art
