/*
 * Checks the landscapes, the gates and the gift box on a stage. The triangle budget is read from a
 * planned frame, while shapes and colours are read from the `MeshView` components in each model's
 * tree.
 */
#include "art/road/finish.hpp"
#include "art/road/gates.hpp"
#include "art/road/road.hpp"
#include "art/world/backdrops.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame_plan.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_test.hpp"

namespace Art {
namespace {

class RoadKitTest : public Testing::EngineTest {
protected:
    SceneObject& stage = AddObject("Stage");
};

TEST_F(RoadKitTest, EveryLandscapeKeepsClearOfTheRoadAndWithinItsTriangles) {
    stage.AddChild("Camera", {0, 2.6f, 0}).Add<Camera>().fieldOfView = 68;
    // Built once on the stage, so clouds in view count towards the triangles of each landscape.
    BuildClouds(stage);
    for (const Landscape& landscape : Landscapes()) {
        SceneObject& road = BuildRoad(stage, 330, landscape);
        RunFrames();
        int triangles = 0;
        const FramePlan plan = PlanFrame({720, 960});
        for (const MeshDraw& draw : plan.views.at(0).opaque) triangles += draw.mesh->TriangleCount();
        EXPECT_LT(triangles, 50'000) << landscape.name;

        for (const MeshView* view : road.GetAllInTree<MeshView>()) {
            const auto inTheWay = [](const Vertex& vertex) {
                return vertex.position.y > 0.2f && std::abs(vertex.position.x) < kRoadWidth / 2;
            };
            ASSERT_TRUE(std::ranges::none_of(view->mesh->Vertices(), inTheWay)) << landscape.name;
        }
        // Otherwise its triangles would count against the next landscape.
        road.Destroy();
    }
}

TEST_F(RoadKitTest, EachGateFrameTakesTheColourOfItsOwnPanel) {
    const GateModel good = BuildMoneyGate(stage);
    const GateModel bad = BuildMoneyGate(stage);
    // Both gates are shown once before the change, so a gate that took its panel's colour just
    // once would fail.
    RunFrames();
    bad.panel->color = kBadGateColor;
    RunFrames();

    const MeshView& goodFrame = *good.root->GetInTree<MeshView>();
    const MeshView& badFrame = *bad.root->GetInTree<MeshView>();
    EXPECT_EQ(goodFrame.material->paint, kGoodGateColor);
    EXPECT_EQ(badFrame.material->paint, kBadGateColor);
    // One mesh serves both, so the colour must come from each gate's own material.
    EXPECT_EQ(goodFrame.mesh, badFrame.mesh);
}

TEST_F(RoadKitTest, TheGiftBoxStaysShutUntilTriggeredAndThenLeavesNothing) {
    const GiftBoxModel box = BuildGiftBox(stage);
    const auto size = [&] {
        // The largest size is taken for each axis on its own. With no parts left it stays 0, which
        // passes the last check as well.
        Vec3 largest(0);
        for (const MeshView* view : box.root->GetAllInTree<MeshView>())
            largest = glm::max(largest, view->WorldBounds().Size());
        return largest;
    };
    const Vec3 shut = size();
    RunSeconds(3);
    EXPECT_EQ(size(), shut);

    box.animator->SetTrigger("UnboxTrigger");
    RunSeconds(2.1);
    EXPECT_LT(glm::length(size()), 1e-3f);
}

}  // namespace
}  // namespace Art
