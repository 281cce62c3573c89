/*
 * Moves bodies past triggers and solid boxes and compares the contacts they report with the order
 * in which they should meet. The runner carries the body and the Sensor, while its collider sits
 * on a child, so others see its contacts under the name Bumper. Physics advances in fixed steps of
 * its own, 50 to the second, so the helpers run several frames after a move. One step may carry a
 * body across many colliders, and contacts are then ordered by when in the step they occur.
 */
#include "engine/animation/spline.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_test.hpp"
#include "support/vector_matchers.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Testing::IsNear;

/// Notes "+name" for an entry, "-name" for an exit and "!name" for a collision.
struct Sensor : Component {
    void OnTriggerEnter(const Contact& contact) override { Note("+", contact); }
    void OnTriggerExit(const Contact& contact) override { notes.push_back("-" + contact.other.name); }
    void OnTriggerStay(const Contact&) override { ++stays; }
    void OnCollisionEnter(const Contact& contact) override { Note("!", contact); }

    void Note(const std::string& sign, const Contact& contact) {
        notes.push_back(sign + contact.other.name);
        // Called after the name is noted, so whatever the callback adds comes later in the list.
        if (onTouch) onTouch(contact.other);
    }

    std::vector<std::string> notes;
    std::function<void(SceneObject&)> onTouch;
    int stays = 0;
};

class PhysicsTest : public Testing::EngineTest {
protected:
    PhysicsTest() { runner.AddChild("Bumper").Add<SphereCollider>().radius = 0.2f; }

    static BoxCollider& AddBox(std::string name, Vec3 position, Vec3 size, bool isTrigger) {
        auto& box = AddObject(std::move(name)).SetPosition(position).Add<BoxCollider>();
        box.size = size;
        box.isTrigger = isTrigger;
        return box;
    }
    static BoxCollider& AddGate(std::string name, float z) {
        return AddBox(std::move(name), {0, 0, z}, {3, 3, 0.05f}, true);
    }

    static RigidBody& AddCrate(Vec3 position) {
        AddBox("Floor", {0, -1, 0}, {100, 1, 100}, false);
        // The floor's top is at -0.5, so a crate of size 1 rests on it with its centre at y = 0.
        return AddBox("Crate", position, Vec3(1), false).Object().Add<RigidBody>(RigidBody::Motion::Simulated);
    }

    void Run(float speed, float length) {
        auto& follower = runner.Add<SplineFollower>();
        follower.spline = AddObject("Road").Add<Spline>();
        follower.spline->path = SplinePath({runner.Position(), runner.Position() + kForward * length});
        follower.speed = speed;
        // The time needed for the road, plus half a second for the last contacts to be reported.
        RunSeconds(length / speed + 0.5);
    }

    void MoveTo(Vec3 position) {
        runner.SetPosition(position);
        // A frame is shorter than a physics step, so a single one might pass without any step at
        // all.
        RunFrames(3);
    }

    SceneObject& runner = AddObject("Runner");
    RigidBody& body = runner.Add<RigidBody>();
    Sensor& sensor = runner.Add<Sensor>();
};

class FastBodyTest : public PhysicsTest, public testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(FastBodyTest, MeetsEveryThinGateInOrder) {
    const auto [speed, framesPerSecond] = GetParam();
    frameSeconds = 1.0 / framesPerSecond;
    std::vector<std::string> expected;
    // Added from the farthest to the nearest, so that the order of creation cannot pass for the
    // order of travel. At speed 220 one step covers 4.4 units, which is about six gates 0.7 apart.
    for (int i = 40; i > 0; --i) {
        AddGate(std::to_string(i), 0.7f * static_cast<float>(i));
        // The sphere is 0.4 across and a gate 0.05 thick, so each gate is left before the next is
        // met.
        expected.insert(expected.begin(), {"+" + std::to_string(i), "-" + std::to_string(i)});
    }
    // Its near side is at x = 0.3 and the sphere reaches to 0.2, so the runner passes close by
    // without touching.
    AddBox("Beside", {1.8f, 0, 10}, {3, 3, 0.05f}, true);
    RunFrames(2);
    Run(speed, 100);
    EXPECT_THAT(sensor.notes, ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Speeds, FastBodyTest,
                         testing::Values(std::pair(11.0f, 10), std::pair(220.0f, 60), std::pair(220.0f, 10),
                                         std::pair(220.0f, 144)));

TEST_F(PhysicsTest, AColliderDisabledByAnEarlierContactGivesNone) {
    BoxCollider& twin = AddGate("Twin", 2);
    AddGate("Gate", 1.9f);
    Sensor& gateSensor = AddGate("Doomed", 3).Object().Add<Sensor>();
    gateSensor.onTouch = [&](SceneObject& other) { sensor.notes.push_back("felt " + other.name); };
    sensor.onTouch = [&](SceneObject& gate) {
        // The twin stands just behind the gate and is crossed in the same step. Once disabled it
        // must be skipped, although the sweep had already gone through it.
        twin.SetEnabled(false);
        gate.Get<Collider>()->SetEnabled(false);
        gate.Destroy();
    };
    RunFrames(2);
    MoveTo({0, 0, 4});
    // Both sides hear of an entry, even when the first to be told destroys the other. No exits
    // follow, because the colliders are gone.
    EXPECT_THAT(sensor.notes, ElementsAre("+Gate", "+Doomed", "felt Bumper"));
}

TEST_F(PhysicsTest, OfTwoBodiesCrossingInOneStepTheEarlierIsFirst) {
    SceneObject& rival = AddBox("Rival", {1, 0, 2}, Vec3(0.4f), false).Object();
    rival.Add<RigidBody>();
    Sensor& finish = AddGate("Finish", 3).Object().Add<Sensor>();
    RunFrames(2);
    // Both bodies cross the gate in one step, but the rival gets to it after a quarter of its way
    // and the runner after three sevenths.
    rival.SetPosition({1, 0, 6});
    MoveTo({0, 0, 7});
    EXPECT_THAT(finish.notes, ElementsAre("+Rival", "-Rival", "+Bumper", "-Bumper"));
}

TEST_F(PhysicsTest, AJumpMeetsNothingOnTheWay) {
    AddGate("Gate", 2);
    RunFrames(2);
    // A move this long counts as a jump without being marked. The short one to z = 4 would sweep
    // through the gate, so it has to be marked.
    MoveTo({0, 0, 500});
    MoveTo({0, 0, 0});
    body.MarkTeleported();
    MoveTo({0, 0, 4});
    EXPECT_THAT(sensor.notes, ElementsAre());
}

TEST_F(PhysicsTest, AContactStaysUntilEitherSideMovesAwayAndBeginsAfreshAfterHiding) {
    // The turn lays the capsule along x, so the sphere misses it from 1.3 above but touches it
    // from 2.1 to the side.
    auto& area = AddObject("Area").SetLocalScale(2).SetEuler({0, 0, 90}).Add<CapsuleCollider>();
    area.isTrigger = true;
    MoveTo({0, 1.3f, 0});
    EXPECT_THAT(sensor.notes, ElementsAre());
    MoveTo({2.1f, 0, 0});
    sensor.stays = 0;
    RunSeconds(1);
    // Stays come once per physics step, not once per frame.
    EXPECT_NEAR(sensor.stays, 50, 1);

    // Hiding forgets the contact without noting an exit, so the next steps report a fresh entry.
    runner.SetActive(false);
    runner.SetActive(true);
    RunFrames(3);
    // This time the other side moves away, by shifting its collider rather than its object.
    area.center = Vec3(1000);
    RunFrames(3);
    EXPECT_THAT(sensor.notes, ElementsAre("+Area", "+Area", "-Area"));
}

TEST_F(PhysicsTest, AnImpulseThrowsABodyWhichLandsAndFallsAsleep) {
    RigidBody& crate = AddCrate({5, 0, 0});
    crate.mass = 2;
    RunSeconds(1);
    crate.AddImpulse({0, 9.81f, 4});
    RunSeconds(0.5);
    // An impulse is divided by the mass: 4.9 upwards and 2 ahead. After half a second that gives
    // 2.45 - 1.23 = 1.2 of height and 1 of distance.
    EXPECT_THAT(crate.Object().Position(), IsNear({5, 1.2f, 1}, 0.1f));
    EXPECT_TRUE(RunUntil([&] { return crate.asleep; }, 5));
    EXPECT_NEAR(crate.Object().Position().y, 0, 0.05);
}

TEST_F(PhysicsTest, ASteeredBodyKnocksASimulatedOneAhead) {
    RigidBody& crate = AddCrate({0, 0, 3});
    Run(11, 3);
    EXPECT_EQ(sensor.notes.at(0), "!Crate");
    // The runner's road ends at z = 3, so the crate must have been sent flying and not merely
    // pushed along.
    EXPECT_GT(crate.Object().Position().z, 5);
}

TEST_F(PhysicsTest, ABodyWhoseColliderIsDisabledByTheHitStillFlies) {
    const Ref<RigidBody> crate = AddCrate({0, 0, 3});
    sensor.onTouch = [](SceneObject& other) { other.Get<Collider>()->SetEnabled(false); };
    crate->Object().Add<Sensor>().onTouch = [&](SceneObject& other) {
        // The crate's own sensor also feels the floor, and the impulse must come from the runner's
        // hit alone.
        if (other.name == "Bumper") crate->AddImpulse({0, 8, 2});
    };
    Run(11, 4);
    EXPECT_THAT(sensor.notes, ElementsAre("!Crate"));
    EXPECT_GT(crate->Object().Position().y, 2);
    // The speed ahead is the impulse's own: with its collider off, the crate gets no further push
    // from the runner.
    EXPECT_NEAR(crate->velocity.z, 2, 0.01);

    crate->Object().Destroy();
    // Stepping on after the crate is destroyed checks that the simulation has let go of its body.
    RunFrames(5);
}

}  // namespace
}  // namespace Engine
