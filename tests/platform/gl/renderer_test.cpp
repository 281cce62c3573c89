/*
 * Draws small scenes through a real GL context into pictures of 64 by 64 and checks single pixels,
 * along with the renderer's counts of draw calls, programs, copies and targets. The fixture sets
 * up a camera and an empty stage, on which tests put squares in the world or an Overlay on the
 * screen. At draws a whole new frame for the one pixel it returns, so a change made between two
 * calls shows in the second. Drawing does not move time on; RunFrames does, and tests of what is
 * let go after a while depend on it.
 */
#include "platform/gl/renderer.hpp"

#include <tuple>

#include <GLES3/gl3.h>

#include "engine/render/camera.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/model.hpp"
#include "engine/scene/scene.hpp"
#include "platform/gl/gl_context.hpp"
#include "platform/gl/gpu_copies.hpp"
#include "support/engine_test.hpp"

namespace Platform {
namespace {

constexpr int kSide = 64;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(LooksLike, color, "") {
    const Color difference = arg - color;
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::length(Vec3(difference.r, difference.g, difference.b)) < 0.03f;
}

struct Overlay : Component, Drawable {
    // Must be set before a frame is drawn, as calling an empty function throws. It runs again for
    // every frame, so what it captures by reference must live as long as frames are drawn.
    std::function<void(DrawList&)> paint;

    DrawPlacement Placement() const override { return {.space = DrawSpace::Screen}; }
    void Draw(DrawList& list, const DrawView&) override { paint(list); }
};

/// One unit of the world is one pixel, with the origin in the middle of a black picture.
class RendererTest : public Testing::EngineTest {
protected:
    // The body runs before the members are destroyed, so the context is still there to be asked.
    // An error raised anywhere in a test is reported here at the latest.
    ~RendererTest() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }

    static Camera& AddCamera() {
        Camera& added = Spawn([]() -> Camera& { return AddObject("Camera").Add<Camera>(); });
        // This is half the height that the camera sees: 32 units up and 32 down fill the 64
        // pixels.
        added.orthographicSize = kSide / 2;
        added.backdrop = Camera::Backdrop::Color;
        added.backgroundColor = kBlack;
        return added;
    }
    // The position is the middle of the square. A side of 32 at (16, 16) covers 0 to 32 in the
    // world, which is pixels 32 to 64 both ways.
    static MeshView& AddSquare(SceneObject& parent, Vec3 position, float side, Material material) {
        const Ref<MeshView> view = AddMeshView(parent, "Square", Mesh::UnitQuad(), MakeMaterial(std::move(material)));
        view->Object().SetLocalPosition(position).SetLocalScale(side);
        return *view;
    }
    // The values are given by position, so shading, blend and color must stay the first three
    // members of Material, in this order. Unlit squares show their colour as it is, whatever the
    // sun does.
    static Material Flat(Color color, Blend blend = Blend::Opaque) { return {Shading::Unlit, blend, color}; }

    /// Draws a frame, and answers with the pixel that far from the bottom left.
    Color At(int x, int y) { return renderer.DrawToImage(kSide, kSide).At(x, kSide - 1 - y).ToColor(); }

    // The context must be made before the renderer and outlive it. Members are built in the order
    // written here and destroyed in reverse.
    GlContext context;
    Renderer renderer;
    SceneObject& stage = AddObject("Stage");
    Camera& camera = AddCamera();
};

TEST_F(RendererTest, DrawsFrontFacesInDepthOrderAndBlendsGlass) {
    // Without shadows the counts at the end are just the six squares, with two triangles each.
    renderer.quality.shadows = false;
    // A smaller z is nearer to the camera, so this square hides the green one behind it.
    AddSquare(stage, {16, 16, 10}, 32, Flat(kRed));
    AddSquare(stage, {16, 16, 20}, 32, Flat(kGreen));
    // Covers pixels 48 to 64 both ways. Half blue over red gives (0.5, 0, 0.5) at (56, 56).
    AddSquare(stage, {24, 24, 5}, 16, Flat(kBlue.WithAlpha(0.5f), Blend::Transparent));
    // Lies over the red square to the left of the glass. Added to red, green gives yellow at (40,
    // 56).
    AddSquare(stage, {8, 24, 5}, 16, Flat(kGreen, Blend::Additive));
    // Half a turn shows the camera its back, which must leave the backdrop visible. It is still
    // sent to be drawn and so is in the count of draw calls.
    AddSquare(stage, {-16, 16, 10}, 32, Flat(kRed)).Object().SetLocalEuler({0, 180, 0});
    // One negative scale reverses the winding of the triangles. Unless the renderer allows for
    // that, this front would be dropped as a back.
    AddSquare(stage, {-16, -16, 10}, 32, Flat(kGreen)).Object().SetLocalScale({-32, 32, 32});

    EXPECT_THAT(At(40, 40), LooksLike(kRed));
    EXPECT_THAT(At(56, 56), LooksLike(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(40, 56), LooksLike(Color{1, 1, 0}));
    EXPECT_THAT(At(16, 48), LooksLike(kBlack)) << "a back face";
    EXPECT_THAT(At(16, 16), LooksLike(kGreen)) << "a mirrored front face";
    EXPECT_EQ(renderer.Stats().drawCalls, 6);
    EXPECT_EQ(renderer.Stats().triangles, 12);
}

TEST_F(RendererTest, MaterialsThatDifferInCheapWaysShareAProgram) {
    Environment::Current().shadows = false;
    const Material matte{.color = kRed};
    const Material glossy{.color = kRed, .paintMetal = 1};
    const Material glass = Flat(kRed.WithAlpha(0.5f), Blend::Transparent);
    struct Case {
        const char* what;
        Material first, second;
        bool shared;
    };
    const Case cases[] = {
        {"unlit and lit at the vertices", Flat(kRed), matte, true},
        {"lit at each pixel, on one side and on both",
         glossy,
         {.color = kRed, .paintMetal = 1, .twoSided = true},
         true},
        {"lit at the vertices and at each pixel", matte, glossy, false},
        {"opaque and see-through", Flat(kRed), glass, false},
    };
    for (const Case& test : cases) {
        // A new renderer for each case, so that programs compiled for an earlier case cannot hide
        // that a new one is needed.
        Renderer fresh;
        MeshView& first = AddSquare(stage, {-16, 0, 10}, 16, test.first);
        fresh.DrawToImage(kSide, kSide);
        const int programs = fresh.ProgramCount();
        MeshView& second = AddSquare(stage, {16, 0, 10}, 16, test.second);
        fresh.DrawToImage(kSide, kSide);
        // The first square is still in the second frame, so the count stays the same exactly when
        // the second square needs no program of its own.
        EXPECT_EQ(fresh.ProgramCount() == programs, test.shared) << test.what;
        first.Object().Destroy();
        second.Object().Destroy();
        // The two squares must be gone before the next case draws, and before the large square
        // below is looked up as the first one on the stage.
        RunFrames();
    }

    // What they share still draws each as it did: the back of a two-sided surface is lit as its front.
    const Color front = [&] {
        AddSquare(stage, {0, 0, 10}, 64, {.color = kWhite, .twoSided = true});
        return At(32, 32);
    }();
    // Makes sure that the front is lit at all; two black pictures would also look alike.
    EXPECT_GT(front.r, 0.3f);
    stage.GetAllInTree<MeshView>().front()->Object().SetLocalEuler({0, 180, 0});
    EXPECT_THAT(At(32, 32), LooksLike(front));
}

TEST_F(RendererTest, APictureInColourInGreyAndAsASilhouetteSharesAProgram) {
    const TexturePtr red = Texture::FromImage(Image(4, 4, Pixel::From(kRed)));
    stage.Add<Overlay>().paint = [&](DrawList& list) {
        list.AddRect({.texture = red}, {0, 0, 16, 16}, kWhite);
        list.AddRect({.texture = red, .mode = DrawMode::Greyscale}, {16, 0, 16, 16}, kWhite);
        // The silhouette takes its shape from the picture's alpha and its colour from the list:
        // green, although the picture is red.
        list.AddRect({.texture = red, .mode = DrawMode::Silhouette}, {32, 0, 16, 16}, kGreen);
    };
    EXPECT_THAT(At(8, 8), LooksLike(kRed));
    // Pure red counts for about 0.3 of the brightness, not for a third of it.
    EXPECT_THAT(At(24, 8), LooksLike(Color{0.3f, 0.3f, 0.3f}));
    EXPECT_THAT(At(40, 8), LooksLike(kGreen));
    EXPECT_EQ(renderer.ProgramCount(), 1);
}

TEST_F(RendererTest, ShowsTexturesUprightAndFollowsTheirChanges) {
    const TexturePtr texture =
        Texture::FromImage(Image::Generate(kSide, kSide, [](Vec2 uv) { return uv.y > 0.5f ? kRed : kBlue; }));
    stage.Add<Overlay>().paint = [&](DrawList& list) {
        list.AddRect({.texture = texture}, {0, 0, kSide, kSide}, kWhite);
    };
    EXPECT_THAT(At(4, 60), LooksLike(kRed));
    EXPECT_THAT(At(4, 4), LooksLike(kBlue));

    // A write counts its rows from the top, so the patch lands in the upper left corner. It is 8
    // wide: pixel 4 turns green and pixel 12 stays red.
    texture->Write(Image(8, 8, Pixel::From(kGreen)), 0, 0);
    EXPECT_THAT(At(4, 60), LooksLike(kGreen));
    EXPECT_THAT(At(12, 60), LooksLike(kRed));
    // The new image has another size than the old one, so the copy on the device cannot just be
    // written over.
    texture->SetImage(Image(2, 2, Pixel::From(kWhite)));
    EXPECT_THAT(At(4, 4), LooksLike(kWhite));
}

TEST(DeviceSize, StretchesSmallMipmappedPicturesToPowersOfTwo) {
    constexpr TextureOptions kMipmapped, kPlain{.mipmaps = false}, kRepeated{.repeat = true};
    // Each side goes up to its own next power of two: 152 becomes 256, and 1 by 3 becomes 1 by 4.
    // With 480 by 320 the picture is large enough to be left alone, and so are pictures without
    // mipmaps and repeated ones.
    const std::tuple<IVec2, TextureOptions, IVec2> cases[] = {
        {{152, 152}, kMipmapped, {256, 256}}, {{96, 128}, kMipmapped, {128, 128}},  {{1, 3}, kMipmapped, {1, 4}},
        {{256, 200}, kMipmapped, {256, 256}}, {{480, 320}, kMipmapped, {480, 320}}, {{152, 152}, kPlain, {152, 152}},
        {{96, 96}, kRepeated, {96, 96}},
    };
    for (const auto& [pixels, options, stored] : cases) EXPECT_EQ(DeviceSize(pixels, options), stored) << pixels.x;
}

TEST_F(RendererTest, APictureStretchedForTheDeviceLooksAsItWas) {
    // 48 by 20 is stored as 64 by 32; a thin stripe at the left edge must stay there.
    const TexturePtr texture = Texture::FromImage(Image::Generate(48, 20, [](Vec2 uv) {
        // Three columns of 48 are a sixteenth of the width, or 4 pixels on this screen. The checks
        // at x = 1 fall inside them.
        if (uv.x < 3.0f / 48) return kWhite;
        return uv.y > 0.5f ? (uv.x < 0.5f ? kRed : kGreen) : (uv.x < 0.5f ? kBlue : kBlack);
    }));
    stage.Add<Overlay>().paint = [&](DrawList& list) {
        list.AddRect({.texture = texture}, {0, 0, kSide, kSide}, kWhite);
    };
    const std::pair<IVec2, Color> cases[] = {{{20, 48}, kRed},   {{48, 48}, kGreen}, {{20, 16}, kBlue},
                                             {{48, 16}, kBlack}, {{1, 40}, kWhite},  {{1, 4}, kWhite}};
    for (const auto& [pixel, color] : cases)
        EXPECT_THAT(At(pixel.x, pixel.y), LooksLike(color)) << pixel.x << ", " << pixel.y;
}

TEST_F(RendererTest, ClipsAndMasks) {
    const TexturePtr leftHalf =
        Texture::FromImage(Image::Generate(32, 32, [](Vec2 uv) { return uv.x < 0.5f ? kWhite : kClear; }));
    stage.Add<Overlay>().paint = [&](DrawList& list) {
        // Pixel row 31 is the last inside the clip and 32 the first outside. The corner at (1, 1)
        // goes too, being almost 15 from the centre of the rounding at (12, 12), whose radius is
        // 12.
        list.AddRect({.clip = Rect{0, 0, 32, 32}, .clipRadius = 12}, {0, 0, kSide, kSide}, kRed);
        // The mask is laid over pixels 32 to 64 both ways, and its white half lets 32 to 48
        // through across. Outside the mask's rectangle nothing is drawn, as (40, 16) shows.
        list.AddRect({.mask = leftHalf, .maskRect = {32, 32, 32, 32}}, {0, 0, kSide, kSide}, kGreen);
    };
    const std::pair<IVec2, Color> cases[] = {{{16, 31}, kRed},   {{16, 32}, kBlack}, {{1, 1}, kBlack},
                                             {{40, 48}, kGreen}, {{56, 48}, kBlack}, {{40, 16}, kBlack}};
    for (const auto& [pixel, color] : cases)
        EXPECT_THAT(At(pixel.x, pixel.y), LooksLike(color)) << pixel.x << ", " << pixel.y;
}

TEST_F(RendererTest, KeepsTheAlphaOfAPictureThatNeedsNothingElse) {
    // An odd width catches rows of single bytes sent out of step.
    constexpr int kWidth = 33;
    const TexturePtr mask =
        Texture::FromImage(Image(kWidth, kWidth, Pixel::From(kClear)), {.mipmaps = false, .alphaOnly = true});
    stage.Add<Overlay>().paint = [&](DrawList& list) {
        list.AddRect({.mask = mask, .maskRect = {0, 0, kWidth, kWidth}}, {0, 0, kWidth, kWidth}, kGreen);
    };
    // This frame also puts the clear mask on the device, so that the write below has to change a
    // copy already there.
    EXPECT_THAT(At(5, 16), LooksLike(kBlack));
    // Fills columns 3 to 7 from top to bottom, so x = 5 is in the stripe while 1 and 12 lie on
    // either side of it.
    mask->Write(Image(5, kWidth, Pixel::From(kWhite)), 3, 0);
    // Rows out of step would make the stripe lean, which shows when it is tested low, in the
    // middle and high.
    for (const int y : {1, 16, 31}) {
        EXPECT_THAT(At(5, y), LooksLike(kGreen)) << y;
        EXPECT_THAT(At(1, y), LooksLike(kBlack)) << y;
        EXPECT_THAT(At(12, y), LooksLike(kBlack)) << y;
    }
}

TEST_F(RendererTest, ACameraAndAPortraitFillTextures) {
    Camera& filming = AddCamera();
    filming.target = Texture::ForCamera(16, 16);
    // Far enough to the side that neither camera sees what the other is meant to show.
    filming.Object().SetPosition({500, 0, 0});
    // Reaches from y = 0 to 64, so it fills the upper half of that camera's view and leaves the
    // lower half black.
    AddSquare(stage, {500, 32, 10}, 64, Flat(kRed));
    int builds = 0;
    // The model is built well away from the origin, so the portrait must find it by its own extent
    // to frame it.
    const auto build = [&](SceneObject& parent) { ++builds, AddSquare(parent, {70, 3, 9}, 5, Flat(kGreen)); };
    const TexturePtr portrait =
        Texture::FromPortrait(32, 32, {.model = ModelBuiltBy(build), .yaw = 0, .pitch = 0, .margin = 0.25f});
    // No list shows the portrait in this frame, so its model must not be built yet.
    At(0, 0);
    EXPECT_EQ(builds, 0);

    stage.Add<Overlay>().paint = [&](DrawList& list) {
        list.AddRect({}, {32, 0, 32, 32}, kBlue);
        list.AddRect({.texture = filming.target}, {0, 0, 32, 32}, kWhite);
        list.AddRect({.texture = portrait}, {32, 0, 32, 32}, kWhite);
    };
    EXPECT_THAT(At(16, 28), LooksLike(kRed));
    EXPECT_THAT(At(16, 4), LooksLike(kBlack));
    // A margin of 0.25 on 32 pixels is 8. The model therefore begins near pixel 40 across and 8
    // up: (41, 9) is just inside, (38, 6) just outside.
    EXPECT_THAT(At(41, 9), LooksLike(kGreen));
    EXPECT_THAT(At(38, 6), LooksLike(kBlue)) << "the margin is see-through";
    EXPECT_EQ(builds, 1);
}

TEST_F(RendererTest, KeepsTheScreensTargetWhenFramesComeSlowlyAndLetsGoOfOthers) {
    AddSquare(stage, {0, 0, 10}, kSide, Flat(kRed));
    Camera& filming = AddCamera();
    // Twice the size of the screen, so that one target cannot serve for both.
    filming.target = Texture::ForCamera(2 * kSide, 2 * kSide);
    stage.Add<Overlay>().paint = [&](DrawList& list) {
        if (filming.Object().IsActive()) list.AddRect({.texture = filming.target}, {0, 0, 8, 8}, kWhite);
    };
    At(0, 0);
    const int made = renderer.TargetsMade();
    EXPECT_EQ(made, 2) << "the camera's, and the screen's";

    filming.Object().SetActive(false);
    for (int frame = 0; frame < 3; ++frame) {
        // Two seconds go by between frames, six in all, in which the screen's target is used three
        // times and the camera's not at all.
        RunFrames(2 * 60);
        EXPECT_THAT(At(32, 32), LooksLike(kRed));
    }
    EXPECT_EQ(renderer.TargetsMade(), made) << "a frame every two seconds still finds the screen's target";

    filming.Object().SetActive(true);
    At(0, 0);
    EXPECT_EQ(renderer.TargetsMade(), made + 1) << "the camera's target went once it was long unused";
}

TEST_F(RendererTest, ShadowsAndFogCanBeSwitchedOff) {
    Environment& environment = Environment::Current();
    // The light moves one unit to the right for each unit of depth. The small square is 10 in
    // front of the large one, so its shadow falls 10 to the right, around pixel 34, where the
    // square itself does not cover it. Row 44 is above the shadow.
    environment.sunDirection = {1, 0, 1};
    AddSquare(stage, {0, 0, 30}, 64, {.color = {0.7f, 0.7f, 0.7f}});
    AddSquare(stage, {-8, 0, 20}, 8, {});
    const float shaded = At(34, 32).g;
    EXPECT_LT(shaded, At(34, 44).g - 0.08f);
    environment.shadows = false;
    const Color lit = At(34, 32);
    EXPECT_THAT(lit, LooksLike(At(34, 44)));

    camera.orthographicSize = 0;
    // Replaces the whole environment, so fields not named go back to their defaults. The sun is
    // given again so that the colour kept in lit still holds at the end.
    environment = {
        .fog = true, .fogColor = kBlue, .fogStart = 5, .fogEnd = 28, .sunDirection = {1, 0, 1}, .shadows = false};
    // The large square is at depth 30, just past the fog's end at 28: still drawn, but wholly in
    // the fog's colour.
    EXPECT_THAT(At(34, 32), LooksLike(kBlue));
    environment.fogEnd = 20;
    EXPECT_THAT(At(34, 32), LooksLike(kBlack)) << "what is well past the fog's end is not drawn";
    camera.fog = false;
    EXPECT_THAT(At(34, 32), LooksLike(lit));
}

TEST_F(RendererTest, PaintsAgainWhatItLetGoOfButKeepsWhatWasWrittenAndStillCompiles) {
    int paintings = 0;
    // Counts how often a picture is really painted; the checks on paintings rest on this.
    const auto paint = [&] { return ++paintings, Image(kSide, kSide, Pixel::From(kRed)); };
    const TexturePtr painted = Texture::Deferred(kSide, kSide, paint, {.mipmaps = false});
    const TexturePtr written = Texture::Deferred(kSide, kSide, paint, {.mipmaps = false});
    // The patch covers just a corner, so the rest must still be painted red around it.
    written->Write(Image(8, 8, Pixel::From(kGreen)), 0, 0);
    bool shown = true;
    bool clipped = false;
    stage.Add<Overlay>().paint = [&](DrawList& list) {
        if (!shown) return;
        list.AddRect({.texture = painted}, {0, 0, 32, kSide}, kWhite);
        list.AddRect({.texture = written}, {32, 0, 32, kSide}, kWhite);
        // The clip needs a program that the frames without it do not, which lets the end of the
        // test watch that program come and go.
        if (clipped) list.AddRect({.clip = Rect{48, 48, 8, 8}}, {48, 48, 16, 16}, kBlue);
    };
    EXPECT_THAT(At(4, 4), LooksLike(kRed));
    EXPECT_THAT(At(33, 60), LooksLike(kGreen));
    EXPECT_EQ(paintings, 2);

    // Long out of sight, the copies are freed; shown again, the pictures are made again as they were. A shader
    // first needed by then is compiled although the compiler's tables were let go.
    shown = false;
    // No call to RunFrames here: 700 frames are drawn while time stands still.
    for (int frame = 0; frame < 700; ++frame) At(0, 0);
    EXPECT_EQ(renderer.ResourceCount(), 2) << "copies are kept for a time, however many frames are drawn in it";
    // Now about eleven seconds pass, with a frame drawn at each step.
    for (int frame = 0; frame < 11 * 60; ++frame) {
        RunFrames();
        At(0, 0);
    }
    EXPECT_EQ(renderer.ResourceCount(), 0);
    shown = clipped = true;
    EXPECT_THAT(At(50, 50), LooksLike(kBlue));
    // Inside the blue rectangle but outside its clip, so the picture below shows.
    EXPECT_THAT(At(60, 60), LooksLike(kRed));
    EXPECT_THAT(At(4, 4), LooksLike(kRed));
    EXPECT_THAT(At(33, 60), LooksLike(kGreen));
    EXPECT_THAT(At(44, 4), LooksLike(kRed));
    EXPECT_EQ(paintings, 3) << "only the picture that was never written to is painted again";

    // A program left unused for a minute goes too, and is compiled again when next needed.
    const int programs = renderer.ProgramCount();
    clipped = false;
    // Draws every half second for 61 seconds. The program for plain pictures stays in use all that
    // time and is kept; the one for clips is not.
    for (int frame = 0; frame < 61 * 60; frame += 30) {
        RunFrames(30);
        At(0, 0);
    }
    EXPECT_EQ(renderer.ProgramCount(), programs - 1);
    clipped = true;
    EXPECT_THAT(At(50, 50), LooksLike(kBlue));
    EXPECT_EQ(renderer.ProgramCount(), programs);
}

TEST_F(RendererTest, DrawsTheColoursOfMeshesWithShortAndLongIndices) {
    renderer.quality.shadows = false;
    // Indices of 16 bits end at 65,535, so the corners of the second mesh, at 69,996 to 69,999,
    // need 32. Cut to 16 bits they would point at vertices that were left at their defaults.
    for (const auto& [vertexCount, colour, x] : {std::tuple(4, kRed, -16.0f), std::tuple(70'000, kGreen, 16.0f)}) {
        std::vector<Vertex> vertices(vertexCount);
        // The square uses the last four vertices, whose indices are the highest. With 4 vertices
        // this is 0.
        const auto first = static_cast<std::uint32_t>(vertexCount - 4);
        for (std::uint32_t i = 0; i < 4; ++i) {
            const Vertex& corner = Mesh::UnitQuad()->Vertices()[i];
            vertices[first + i] = {corner.position, corner.normal, corner.uv, {colour}};
        }
        const std::vector<std::uint32_t> indices{first, first + 1, first + 2, first, first + 2, first + 3};
        // The material is white, so that the colour of the vertices comes through unchanged.
        AddSquare(stage, {x, 0, 10}, 32, Flat(kWhite)).mesh = std::make_shared<Mesh>(vertices, indices);
    }
    EXPECT_THAT(At(16, 32), LooksLike(kRed));
    EXPECT_THAT(At(48, 32), LooksLike(kGreen));
    EXPECT_EQ(renderer.Stats().triangles, 4);
}

TEST_F(RendererTest, AScreenOfOnlyTheInterfaceStartsClear) {
    AddSquare(stage, {0, 0, 10}, kSide, Flat(kRed));
    EXPECT_THAT(At(8, 8), LooksLike(kRed));
    camera.Object().SetActive(false);
    stage.Add<Overlay>().paint = [&](DrawList& list) { list.AddRect({}, {0, 0, 16, 16}, kBlue); };
    EXPECT_THAT(At(8, 8), LooksLike(kBlue));
    // The frame before was all red. With no camera to paint a backdrop, red would still be here if
    // the picture were not cleared.
    EXPECT_THAT(At(40, 40), LooksLike(kBlack));
    camera.Object().SetActive(true);
    EXPECT_THAT(At(40, 40), LooksLike(kRed));
}

TEST_F(RendererTest, FreesItsCopiesOfWhatIsGone) {
    for (const Color& color : {kRed, kGreen, kBlue}) {
        MeshView& view =
            AddSquare(stage, {0, 0, 5}, 64,
                      {.shading = Shading::Unlit, .texture = Texture::FromImage(Image(1, 1, Pixel::From(color)))});
        // Gives the view a mesh of its own. The unit quad is shared and outlives the view, so its
        // copy would not show whether copies are freed.
        view.mesh = std::make_shared<Mesh>(*view.mesh);
        EXPECT_THAT(At(32, 32), LooksLike(color));
        // One mesh and one texture. From the second colour on, this also shows that the copies
        // from the round before are gone.
        EXPECT_EQ(renderer.ResourceCount(), 2);
        view.Object().Destroy();
        RunFrames();
    }
    // One more frame after the last square has gone is enough; what no longer exists is not kept
    // for a time, unlike what is merely out of sight.
    At(0, 0);
    EXPECT_EQ(renderer.ResourceCount(), 0);
}

}  // namespace
}  // namespace Platform
