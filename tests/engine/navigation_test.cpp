/*
 * Walks an agent about a small hall and asks the navigation mesh for paths. The fixture builds the
 * floor, the wall and the bar under one parent and runs a frame before the tests use the mesh.
 * Expected places are given in the hall's own space, and InHall converts them where the mesh or
 * the agent wants world positions. Being far from the origin, the hall shows up any mix of the two
 * spaces.
 */
#include "engine/navigation/navigation.hpp"

#include "engine/navigation/navigation_agent.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_test.hpp"
#include "support/vector_matchers.hpp"

namespace Engine {
namespace {

using Testing::IsNear;

/// A hall far from the origin, cut in two by a wall with a barred doorway at its right end.
class NavigationTest : public Testing::EngineTest {
protected:
    NavigationTest() {
        auto& surface = hall.Add<NavigationSurface>();
        surface.AddBox({0, -0.1f, 0}, {60, 0.2f, 60});
        // The wall spans x from -30 to 20, which leaves the last 10 units of the floor as the
        // doorway. The bar below fills exactly that gap.
        surface.AddBox({-5, 1.5f, 0}, {50, 3, 1});
        bar.center = {25, 0.5f, 0};
        bar.size = {10, 0.1f, 0.5f};
        RunFrames();
    }

    Vec3 InHall(float x, float z) const { return hall.ToWorld({x, 0, z}); }
    static const NavigationMesh& Mesh() { return Service<Navigation>().Mesh(); }

    // Members are built in the order declared, and the ones below use hall.
    SceneObject& hall = AddObject("Hall").SetPosition({300, 0, -100});
    NavigationObstacle& bar = hall.Add<NavigationObstacle>();
    SceneObject& walker = hall.AddChild("Walker", {0, 0, -5});
    NavigationAgent& agent = walker.Add<NavigationAgent>();
};

TEST_F(NavigationTest, AnAgentSlidesAlongWallsAndKeepsToTheFloor) {
    agent.velocity = {-3, 0, 3};
    RunSeconds(4);
    // The full sideways speed survives the contact: 3 * 4 = 12. Forward motion would have reached
    // z = 7, but ends about half a unit short of the wall's face at -0.5.
    EXPECT_NEAR(walker.LocalPosition().x, -12, 0.1);
    EXPECT_NEAR(walker.LocalPosition().z, -1, 0.25);
    EXPECT_NEAR(walker.LocalPosition().y, 0, 0.005);
    RunSeconds(10);
    // Unchecked, x would be -42 by now. The edge of the floor at -30 holds the agent back by the
    // same half unit.
    EXPECT_THAT(walker.LocalPosition(), IsNear({-29.5f, 0, -1}, 0.4f));
}

TEST_F(NavigationTest, LiftingAnObstacleOpensTheWay) {
    EXPECT_FALSE(Mesh().FindPath(walker.Position(), InHall(0, 5)).complete);
    agent.speed = 10;
    agent.SetDestination(InHall(0, 5));
    // With the door barred, the agent goes as far as it can and then drops the destination.
    EXPECT_TRUE(RunUntil([&] { return !agent.HasDestination(); }));
    EXPECT_LT(walker.LocalPosition().z, 0);

    bar.SetEnabled(false);
    // No frame is run between lifting the bar and this call, so the mesh has to take in the change
    // on demand.
    const NavigationPath path = Mesh().FindPath(walker.Position(), InHall(0, 5));
    EXPECT_TRUE(path.complete);
    // The start, the two corners at the wall's end and the goal.
    EXPECT_GE(path.corners.size(), 4u);
    agent.SetDestination(InHall(0, 5));
    // About 20 units out and 20 back take a little over 4 seconds at speed 10.
    EXPECT_TRUE(RunUntil([&] { return !agent.HasDestination(); }, 6));
    EXPECT_THAT(walker.Position(), IsNear(InHall(0, 5), 0.01f));
}

TEST_F(NavigationTest, AnAgentPushedAtARoundObstacleGetsRoundIt) {
    auto& podium = hall.AddChild("Podium", {0, 0, -15}).Add<NavigationObstacle>();
    podium.size = {6, 0.2f, 6};
    podium.round = true;
    // Being 1.5 off the podium's centre line gives the agent a side to slide towards. Its velocity
    // stays straight ahead throughout.
    walker.SetLocalPosition({1.5f, 0, -20});
    agent.velocity = {0, 0, 4};
    const auto passed = [&] {
        // The podium's radius is 3. The check runs each time RunUntil asks, so cutting through it
        // on the way would be noticed too.
        EXPECT_GT(glm::distance(walker.Position(), InHall(0, -15)), 3.1f);
        return walker.LocalPosition().z > -10;
    };
    EXPECT_TRUE(RunUntil(passed, 5));
}

TEST_F(NavigationTest, WithoutGroundNothingMovesAndNoPathIsFound) {
    // The world origin is some 300 units from the hall, with no ground near it.
    EXPECT_TRUE(Mesh().FindPath(walker.Position(), Vec3(0)).corners.empty());
    hall.Get<NavigationSurface>()->SetEnabled(false);
    agent.Move(kRight);
    agent.SetDestination(InHall(3, -3));
    RunFrames(2);
    EXPECT_THAT(walker.LocalPosition(), IsNear({0, 0, -5}));
    // A destination that cannot be reached from anywhere is dropped rather than kept waiting.
    EXPECT_FALSE(agent.HasDestination());
    EXPECT_FALSE(Mesh().Nearest(walker.Position(), 5));
}

}  // namespace
}  // namespace Engine
