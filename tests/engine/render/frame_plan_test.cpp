/*
 * Checks what PlanFrame makes of a scene: which views there are, and which meshes and lists go
 * into a view's opaque and blended draws, in what order and with what values. The fixture has one
 * camera; the tests add objects in front of it and plan again after a change. Opaque draws are
 * expected near to far and blended ones far to near, so the tests can look them up by index.
 */
#include "engine/render/frame_plan.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/blob_shadow.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/world_sprite.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"

namespace Engine {
namespace {

using namespace Testing::Matchers;

class FramePlanTest : public Testing::EngineTest {
protected:
    static Camera& AddCamera() {
        return Spawn([]() -> Camera& { return AddObject("Camera").Add<Camera>(); });
    }
    static MeshView& AddQuad(Vec3 position, MaterialPtr material = Material::Standard()) {
        const Ref<MeshView> view = AddMeshView(Service<Scene>().Root(), "Quad", Mesh::UnitQuad(), std::move(material));
        view->Object().SetPosition(position);
        return *view;
    }
    static ViewPlan Plan() { return PlanFrame({540, 960}).views.at(0); }

    Camera& camera = AddCamera();
};

TEST_F(FramePlanTest, LeavesOutWhatCannotBeSeen) {
    AddQuad({0, 0, 9});
    AddQuad({2, 0, 5});  // Its edge pokes into view.
    AddQuad({0, 0, -5});
    // Starts at x = 2.5, where the quad at x = 2 ends. The edge of the view at this depth lies
    // between 1.5 and 2.5.
    AddQuad({3, 0, 5});
    AddQuad({0, 0, 500});
    AddQuad({0, 0, 6}).SetEnabled(false);
    AddQuad({0, 0, 6}).SetActive(false);
    AddQuad({0, 0, 6}).Object().SetLocalScale(0);
    AddQuad({0, 0, 6}).Object().layer = 31;
    camera.cullingMask &= ~LayerBit(31);

    std::vector<float> depths;
    for (const MeshDraw& draw : Plan().opaque) depths.push_back(draw.transform[3].z);
    // Sorted near to far, though the one at 9 was added first.
    EXPECT_THAT(depths, ElementsAre(5, 9));
}

TEST_F(FramePlanTest, DetailFollowsSizeOnScreen) {
    const MeshPtr simple = std::make_shared<Mesh>(*Mesh::UnitQuad());
    MeshView& view = AddQuad({});
    // The distances hold for scale 1 and a field of view of 60. At 20 degrees things look tan 30 /
    // tan 10, about 3.3 times as large, so 40 counts as about 12; at scale 3 it counts as about
    // 13. Both stay under 20 and keep the full mesh.
    view.detailLevels = {{20, simple}, {100, nullptr}};
    const struct {
        float distance, fieldOfView, scale;
        MeshPtr expected;
    } cases[] = {{19, 60, 1, view.mesh},
                 {21, 60, 1, simple},
                 {101, 60, 1, nullptr},
                 {40, 20, 1, view.mesh},
                 {40, 60, 3, view.mesh}};
    for (const auto& [distance, fieldOfView, scale, expected] : cases) {
        camera.fieldOfView = fieldOfView;
        view.Object().SetPosition(kForward * distance).SetLocalScale(scale);
        const ViewPlan plan = Plan();
        EXPECT_EQ(plan.opaque.empty() ? nullptr : plan.opaque[0].mesh, expected) << distance << " at " << fieldOfView;
    }
}

TEST_F(FramePlanTest, BlobShadowsAreOneBatchUnderGlassThatGoesFarToNear) {
    const MaterialPtr glass = MakeMaterial({.blend = Blend::Transparent});
    for (const float z : {5.0f, 15.0f, 10.0f}) AddQuad({0, -1, z}, glass).Object().Add<BlobShadow>();

    const ViewPlan plan = Plan();
    ASSERT_EQ(plan.blended.size(), 4u);
    EXPECT_EQ(std::get<ListDraw>(plan.blended[0]).list.Batches().size(), 1u);
    // Index 0 holds the shadows; the glass follows at 15, 10 and 5.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(std::get<MeshDraw>(plan.blended[i]).transform[3].z, 20 - 5 * i);
}

TEST_F(FramePlanTest, ADrawableIsDrawnAsFarAsItIsShownAndKeepsItsOwnColours) {
    WorldSprite& sprite = AddObject("Sprite").SetPosition({0, 0, 5}).Add<WorldSprite>();
    sprite.color = Color::Hex(0x1fe060).WithAlpha(0.8f);
    for (const float shown : {1.0f, 0.5f, 0.0f}) {
        sprite.shown = shown;
        const ViewPlan plan = Plan();
        std::vector<float> alphas;
        for (const auto& draw : plan.blended) {
            for (const DrawVertex& vertex : std::get<ListDraw>(draw).list.Vertices()) alphas.push_back(vertex.color.a);
        }
        // A sprite has four corners, so at 0.5 there are four alphas of 0.4, and at 0 there is no
        // vertex at all.
        EXPECT_EQ(alphas, std::vector<float>(shown > 0 ? 4 : 0, 0.8f * shown)) << shown;
    }
    EXPECT_EQ(sprite.color.a, 0.8f);
}

TEST_F(FramePlanTest, TheTopmostCameraHidesOthersButNotTargetsOrOverlays) {
    AddCamera().target = Texture::ForCamera(8, 8);
    Camera& later = AddCamera();
    Camera& overlay = AddCamera();
    overlay.backdrop = Camera::Backdrop::EarlierCameras;
    overlay.depth = 5;
    EXPECT_EQ(Camera::Main().Get(), &later);
    // These are the views of the texture target, of later and of the overlay. The fixture's camera
    // has the same depth as later but came on before it, so it is hidden.
    EXPECT_EQ(PlanFrame({540, 960}).views.size(), 3u);

    camera.SetActive(false);
    // Switching off and on makes it the latest of its depth.
    camera.SetActive(true);
    EXPECT_EQ(Camera::Main().Get(), &camera);
    later.depth = 1;
    EXPECT_EQ(Camera::Main().Get(), &later);
    later.Object().Destroy();
    RunFrames();
    EXPECT_EQ(Camera::Main().Get(), &camera);
}

TEST_F(FramePlanTest, ALightReachesOnlyItsLayers) {
    Light& light = AddObject("Light").Add<Light>();
    light.color = Color::Hex(0xff0000);
    light.cullingMask &= ~LayerBit(3);
    AddQuad({0, 0, 5});
    AddQuad({0, 0, 6}).Object().layer = 3;

    const ViewPlan plan = Plan();
    EXPECT_EQ(plan.opaque.at(0).lighting.keyColor, light.color);
    // Layer 3 is masked out of the light, so this quad falls back to the environment's sun.
    EXPECT_EQ(plan.opaque.at(1).lighting.keyColor, Environment::Current().sunColor);
}

TEST_F(FramePlanTest, AHalfBuiltMeshIsSolidBelowAndAGhostAbove) {
    const MaterialPtr common = MakeMaterial({.fillAmount = 0.0f});
    MeshView& view = AddQuad({0, 1, 9}, common);
    const struct {
        float fill;
        std::size_t solids, ghosts;
    } cases[] = {{0, 0, 1}, {1, 1, 0}, {0.25f, 1, 1}};
    for (const auto& [fill, solids, ghosts] : cases) {
        view.OwnMaterial().SetFloat("_FillAmount", fill);
        EXPECT_EQ(Plan().opaque.size(), solids) << fill;
        EXPECT_EQ(Plan().blended.size(), ghosts) << fill;
    }
    // The quad reaches from y = 0.5 to 1.5, and a quarter of the way up is 0.75. The fill of the
    // last case is still set here.
    EXPECT_EQ(Plan().opaque[0].solidBelow, 0.75f);
    EXPECT_EQ(common->fillAmount, 0.0f) << "the view has a copy of its own";
    EXPECT_FALSE(common->Has("_PlanePosition"));
}

TEST_F(FramePlanTest, ThePortraitFramingShowsOnEveryShapeOfScreen) {
    camera.Object().SetPosition({1, 2, 3}).SetEuler({20, 70, 0});
    // The top right corner of the 540 by 960 framing. On 540 by 1200 the spare 240 is split, so
    // the corner moves up by 120 to 1080; on 1920 by 960 the framing is centred between 690 and
    // 1230.
    const Vec3 corner = camera.ScreenToWorld({540, 960, 7});
    const struct {
        int width, height;
        Vec2 expected;
    } cases[] = {{540, 960, {540, 960}}, {540, 1200, {540, 1080}}, {1920, 960, {1230, 960}}};
    for (const auto& [width, height, expected] : cases) {
        Service<Screen>().width = width;
        Service<Screen>().height = height;
        EXPECT_LT(glm::distance(camera.WorldToScreen(corner), Vec3(expected, 7)), 0.05f) << width << "x" << height;
    }
}

}  // namespace
}  // namespace Engine
