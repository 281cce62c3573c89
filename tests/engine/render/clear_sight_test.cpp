/*
 * Runs ClearSight over real frames against two posts and a frame with a hole, and checks when
 * props fade, vanish and come back. The fixture builds the eye switched off, hands it its target
 * and props, then switches it on and runs frames, so a test begins with the first fade just under
 * way. The tests then move the camera, let time pass and look at the view's enabled flag, its
 * material and the shown value of the blob shadow beside it.
 */
#include "engine/render/clear_sight.hpp"

#include "engine/render/blob_shadow.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_test.hpp"

namespace Engine {
namespace {

/// A camera 40 units behind a target at the origin, and two posts halfway: one on the line of sight, one well off it.
class ClearSightTest : public Testing::EngineTest {
protected:
    ClearSightTest() {
        sight.target = AddObject("Target");
        sight.props = {inTheWay->Object(), aside->Object()};
        sight.Object().SetActive(true);
        RunFrames();
    }

    static Ref<MeshView> Post(Vec3 place) {
        const Ref<MeshView> post = AddMeshView(AddObject("Post"), "Mesh", Mesh::UnitQuad());
        post->Object().SetPosition(place).SetLocalScale({1, 4, 1});
        post->Object().Add<BlobShadow>();  // Something else that it draws.
        return post;
    }

    // Whole means more than enabled: midway through a fade the view is enabled but wears a
    // transparent material, so the shared one has to be back too.
    static bool Drawn(const MeshView& view) {
        return view.IsEnabled() && view.material == Material::Standard() && view.Object().Get<BlobShadow>()->shown == 1;
    }

    // Switched off before ClearSight is added, so that the constructor's body can set target and
    // props ahead of the first activation.
    ClearSight& sight = []() -> ClearSight& {
        SceneObject& eye = AddObject("Eye").SetPosition({0, 0, -40});
        eye.SetActive(false);
        return eye.Add<ClearSight>();
    }();
    Ref<MeshView> inTheWay = Post({0, 0, -20});
    Ref<MeshView> aside = Post({12, 0, -20});
};

TEST_F(ClearSightTest, APropInTheWayFadesOutComesBackOnceClearAndIsWholeWhenTheCameraIsOff) {
    EXPECT_TRUE(Drawn(*aside));
    EXPECT_TRUE(inTheWay->IsEnabled());
    EXPECT_EQ(inTheWay->material->blend, Blend::Transparent);
    const float alpha = inTheWay->material->color.a;
    EXPECT_GT(alpha, 0.5f);
    EXPECT_LT(alpha, 1);
    EXPECT_EQ(Material::Standard()->color.a, 1) << "the shared material is left alone";
    BlobShadow& blob = *inTheWay->Object().Get<BlobShadow>();
    EXPECT_EQ(blob.shown, alpha) << "what else it draws fades with it";
    EXPECT_TRUE(blob.IsEnabled());
    EXPECT_EQ(blob.opacity, BlobShadow().opacity);

    RunSeconds(sight.fadeOutSeconds);
    EXPECT_FALSE(inTheWay->IsEnabled());
    EXPECT_EQ(blob.shown, 0);

    // From here the line to the origin passes z = -20 at x = -30 * 20 / 26, about -23, far from
    // both posts.
    sight.Object().SetPosition({-30, 0, -26});
    RunSeconds(sight.fadeInSeconds / 2);
    EXPECT_TRUE(inTheWay->IsEnabled());
    EXPECT_FALSE(Drawn(*inTheWay));
    RunSeconds(sight.fadeInSeconds / 2 + 0.02);
    EXPECT_TRUE(Drawn(*inTheWay));
    EXPECT_TRUE(Drawn(*aside));

    sight.Object().SetPosition({0, 0, -40});
    RunSeconds(1);
    // No frame runs after this, so switching off must itself restore the faded prop.
    sight.Object().SetActive(false);
    EXPECT_TRUE(Drawn(*inTheWay));
}

TEST_F(ClearSightTest, ASwingingCameraClearsAPropBeforeItsLineOfSightGetsThere) {
    sight.Object().SetActive(false);
    sight.Object().SetPosition({-60, 0, -40});
    sight.Object().SetActive(true);
    RunFrames();
    EXPECT_TRUE(Drawn(*inTheWay));
    // One unit a frame; the line of sight crosses the post's middle when the camera passes x = 0.
    while (sight.Object().Position().x < -0.5f) {
        // The line passes the post's depth at half the camera's x, so it moves half a unit a
        // frame. The fade has to be over when the loop ends at x = 0.
        sight.Object().SetPosition(sight.Object().Position() + kRight);
        RunFrames();
    }
    EXPECT_FALSE(inTheWay->IsEnabled());
}

TEST_F(ClearSightTest, AFrameIsSeenThroughItsHoleButNotLetNearTheCameraAndComesBackAsItsOwnerLastPaintedIt) {
    sight.Object().SetActive(false);
    sight.eyeRadius = 1;
    sight.targetRadius = 1;
    // A frame 10 wide round the line of sight, whose posts stand 4 to either side of it.
    SceneObject& frame = AddObject("Frame").SetPosition({0, 0, -20});
    const Ref<MeshView> view = AddMeshView(frame, "Mesh", Mesh::UnitQuad());
    view->Object().SetLocalScale({10, 4, 1});
    SightBoxes& boxes = frame.Add<SightBoxes>();
    // The quad covers the whole width, hole included. The boxes span x from -4.5 to -3.5 and from
    // 3.5 to 4.5, which leaves 7 units open.
    for (const float x : {-4.0f, 4.0f}) boxes.boxes.push_back({{x - 0.5f, -2, -0.5f}, {x + 0.5f, 2, 0.5f}});
    sight.props = {frame};
    sight.Object().SetActive(true);
    view->OwnMaterial().paint = Color::Hex(0x3c8cff);  // As a gate tints its frame once the game has begun.
    const MaterialPtr painted = view->material;
    RunFrames();
    EXPECT_EQ(view->material, painted);

    // Beside a post.
    sight.Object().SetPosition({-4.6f, 0, -20.5f});
    // The camera now stands 0.1 from the left box, which ends at x = -4.5, and so within
    // eyeRadius.
    sight.target->SetPosition({-4.6f, 0, -18});
    RunSeconds(sight.fadeOutSeconds + 0.02);
    EXPECT_FALSE(view->IsEnabled());
    sight.Object().SetPosition({0, 0, -40});
    sight.target->SetPosition({0, 0, 0});
    RunSeconds(sight.fadeInSeconds + 0.02);
    EXPECT_TRUE(view->IsEnabled());
    EXPECT_EQ(view->material, painted);
}

}  // namespace
}  // namespace Engine
