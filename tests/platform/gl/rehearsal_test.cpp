/*
 * Checks how kinds of drawing are written as lines of text, read back as small scenes, and given
 * to helper processes ahead of the frame that needs them. The first tests take a draw through
 * RehearsalStage to its line and back, and hold the result against the draw it came from. One test
 * then sends such lines to the real helper program. The last three hand frame plans to
 * Rehearsal::Before, whose last argument is the time, with shell scripts as helpers and a file in
 * which the scripts can leave a trace.
 */
#include "platform/gl/rehearsal.hpp"

#include <cstdlib>
#include <fstream>

#include "platform/desktop/helper_process.hpp"
#include "platform/gl/gl_context.hpp"
#include "platform/gl/painter.hpp"
#include "platform/gl/rehearsal_stage.hpp"
#include "support/engine_test.hpp"
#include "support/script.hpp"

namespace Platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;
using Kind = RehearsalStage::Kind;

// No test here looks at the pixels, only at what kind of picture the size and options make.
TexturePtr Picture(int width, int height, TextureOptions options = {}) {
    return Texture::FromImage(Image(width, height), options);
}

MeshPtr Shiny(bool shiny) {
    Surface surface;
    surface.metal = shiny ? 0.5f : 0.0f;
    // Only the first vertex takes the surface made above; the other two keep their defaults. That
    // one vertex is enough to make a shiny mesh another kind of drawing than a matte one with the
    // same material.
    return std::make_shared<const Mesh>(
        std::vector<Vertex>{{.surface = surface}, {.position = {1, 0, 0}}, {.position = {0, 1, 0}}},
        std::vector<std::uint32_t>{0, 1, 2});
}

// A file that does not exist gives no lines, because the stream fails to open and the first
// getline ends the loop. The tests count on this after they remove the file.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class RehearsalTest : public ::testing::Test {
protected:
    /// A helper that notes each kind it is sent in `sent`, and answers as the real one does.
    std::filesystem::path FakeHelper(std::string_view body) {
        return Testing::WriteScript(directory.Path() / "helper", body);
    }

    Testing::TemporaryDirectory directory;
    // Built from the directory's path, so it must stay declared after it.
    const std::filesystem::path sent = directory.Path() / "sent";
    // Declared before the copies, so that it is there when they are made and still there when they
    // are destroyed.
    GlContext context;
    GpuCopies copies;
};

TEST_F(RehearsalTest, ALineRebuildsEachKindSoThatTheRasteriserCannotTellThemApart) {
    ViewPlan shadowed;
    // A plan without casters: the view has shadows, though nothing in it throws one.
    shadowed.shadow = ShadowPlan{};
    ViewPlan foggy;
    foggy.environment.fog = true;
    const auto material = [](Material value) { return std::make_shared<Material>(std::move(value)); };
    const TexturePtr photo = Picture(300, 200);
    const TexturePtr icon = Picture(30, 20);
    const TexturePtr tile = Picture(16, 16, {.repeat = true});
    const TexturePtr letters = Picture(100, 64, {.mipmaps = false, .alphaOnly = true});

    const struct {
        const char* name;
        Kind kind;
        MeshDraw draw;
        // One of the two views above, so that a row is described either with shadows or with fog.
        const ViewPlan* view;
    } meshes[] = {
        {"matte", Kind::Solid, {.mesh = Shiny(false), .material = material({})}, &shadowed},
        {"glossy", Kind::Solid, {.mesh = Shiny(true), .material = material({})}, &shadowed},
        {"metal paint", Kind::Solid, {.mesh = Shiny(false), .material = material({.paintMetal = 0.3f})}, &foggy},
        {"pictured and patterned",
         Kind::Solid,
         {.mesh = Shiny(false), .material = material({.texture = photo, .pattern = tile})},
         &shadowed},
        {"two-sided", Kind::Solid, {.mesh = Shiny(false), .material = material({.twoSided = true})}, &foggy},
        {"lit by points",
         Kind::Solid,
         {.mesh = Shiny(false), .material = material({}), .lighting = {.pointCount = 2}},
         &shadowed},
        {"half built", Kind::Solid, {.mesh = Shiny(true), .material = material({}), .solidBelow = 1.5f}, &shadowed},
        {"its ghost",
         Kind::Blended,
         {.mesh = Shiny(true), .material = material({}), .solidBelow = 1.5f, .ghost = true},
         &shadowed},
        {"unlit", Kind::Solid, {.mesh = Shiny(false), .material = material({.shading = Shading::Unlit})}, &foggy},
        {"see-through",
         Kind::Blended,
         {.mesh = Shiny(true), .material = material({.blend = Blend::Transparent, .texture = icon})},
         &shadowed},
        {"additive", Kind::Blended, {.mesh = Shiny(false), .material = material({.blend = Blend::Additive})}, &foggy},
        {"a caster", Kind::Caster, {.mesh = Shiny(false), .material = material({})}, &shadowed},
    };
    for (const auto& mesh : meshes) {
        SCOPED_TRACE(mesh.name);
        // The 4 is the samples a pixel, which are part of the kind.
        const std::string line =
            RehearsalStage::OfMesh(mesh.kind, mesh.draw, copies.Of(mesh.draw.mesh), *mesh.view, 4).ToLine();
        const std::optional<RehearsalStage> stage = RehearsalStage::FromLine(line);
        // ASSERT leaves the test on an empty result, so the dereferences below are reached only
        // with a stage.
        ASSERT_TRUE(stage);
        EXPECT_EQ(stage->ToLine(), line);
        const ViewPlan view = stage->View();
        // A caster comes back inside the view's shadow plan and not among its opaque or blended
        // draws, so there is no draw to compare.
        if (mesh.kind == Kind::Caster) {
            EXPECT_EQ(view.shadow->casters.size(), 1u);
            continue;
        }
        // A solid draw comes back as the first opaque one. A blended list may hold meshes or draw
        // lists, and std::get throws if the entry is not a mesh. The reference points into the
        // view above, which must outlive it.
        const MeshDraw& rebuilt = mesh.kind == Kind::Solid ? view.opaque.at(0) : std::get<MeshDraw>(view.blended.at(0));
        // Either side is judged with its own view, since shadows and fog belong to the view and
        // not to the draw.
        EXPECT_EQ(MeshFeatures(rebuilt, copies.Of(rebuilt.mesh), view),
                  MeshFeatures(mesh.draw, copies.Of(mesh.draw.mesh), *mesh.view));
        EXPECT_EQ(KindOfPicture(rebuilt.material->texture), KindOfPicture(mesh.draw.material->texture));
        EXPECT_EQ(KindOfPicture(rebuilt.material->pattern), KindOfPicture(mesh.draw.material->pattern));
    }

    const struct {
        const char* name;
        DrawStyle style;
        // Empty for a list drawn on the screen, set for one placed in the world.
        std::optional<ListDraw> world;
    } lists[] = {
        {"plain", {}, std::nullopt},
        {"a photo, grey", {.texture = photo, .mode = DrawMode::Greyscale}, std::nullopt},
        {"letters", {.texture = letters, .mode = DrawMode::Glyph, .outlineWidth = 0.2f}, std::nullopt},
        {"clipped and masked", {.texture = icon, .clip = Rect{0, 0, 5, 5}, .mask = letters}, std::nullopt},
        {"a sign in the fog", {.texture = letters, .mode = DrawMode::Glyph}, ListDraw{}},
        {"a tag over everything", {.texture = icon}, ListDraw{.depthTest = false, .fog = false}},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        const ListDraw* world = list.world ? &*list.world : nullptr;
        // The foggy view is passed for the screen's lists too, and must leave no mark on them.
        const std::string line = RehearsalStage::OfList(list.style, world, &foggy, 4).ToLine();
        const std::optional<RehearsalStage> stage = RehearsalStage::FromLine(line);
        ASSERT_TRUE(stage);
        EXPECT_EQ(stage->ToLine(), line);
        const DrawStyle rebuilt = stage->Style();
        // Fog counts only for a list in the world that takes it: "plain" has no world and the tag
        // turns it off, so both must come back without fog although the view has it.
        const bool fog = world && world->fog;
        EXPECT_EQ(ListFeatures(rebuilt, stage->Has(RehearsalStage::kFog)), ListFeatures(list.style, fog));
        EXPECT_EQ(KindOfPicture(rebuilt.texture), KindOfPicture(list.style.texture));
        EXPECT_EQ(KindOfPicture(rebuilt.mask), KindOfPicture(list.style.mask));
        // The depth test is kept in the view's ListDraw, which a list on the screen does not have.
        if (!world) continue;
        const ViewPlan view = stage->View();
        EXPECT_EQ(std::get<ListDraw>(view.blended.at(0)).depthTest, world->depthTest);
    }
}

TEST_F(RehearsalTest, ALineThatIsNoKindOfDrawingIsRefused) {
    const std::string good = RehearsalStage{.kind = Kind::Sky, .samples = 4}.ToLine();
    // If the good line were refused as well, the refusals below would prove nothing.
    ASSERT_TRUE(RehearsalStage::FromLine(good));
    // The offsets rely on a line that begins with "sky 4 " and a flag number of one digit: 3 is
    // the end of the name, 5 the end of the samples, 7 the end of the flags. The lines are in turn
    // empty, short of fields, of an unknown kind, with too few and too many samples, cut off at
    // the end, and with a number one above all flags together.
    for (const std::string& line :
         {std::string(), std::string("sky 4"), "cloud" + good.substr(3), "sky 0" + good.substr(5),
          "sky 99" + good.substr(5), good.substr(0, good.size() - 2),
          "sky 4 " + std::to_string(RehearsalStage::kEveryFlag + 1) + good.substr(7)}) {
        EXPECT_FALSE(RehearsalStage::FromLine(line)) << line;
    }
}

TEST_F(RehearsalTest, TheHelperDrawsEveryKindThatItIsSentAndSaysWhenItIsDone) {
    // The helper is looked for beside the running test program, so the working directory does not
    // matter.
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "showroom-sprint-shaders";
    ASSERT_TRUE(std::filesystem::exists(program));
    ViewPlan view;
    view.shadow = ShadowPlan{};
    HelperProcess helper(program);
    const MeshDraw glossy{.mesh = Shiny(true), .material = std::make_shared<Material>()};
    for (const Kind kind : {Kind::Solid, Kind::Blended, Kind::Caster})
        helper.WriteLine(RehearsalStage::OfMesh(kind, glossy, copies.Of(glossy.mesh), view, 4).ToLine());
    helper.WriteLine(RehearsalStage{.kind = Kind::Sky, .samples = 4}.ToLine());
    const DrawStyle letters{.texture = Picture(8, 8, {.mipmaps = false, .alphaOnly = true}), .mode = DrawMode::Glyph};
    const ListDraw sign;
    helper.WriteLine(RehearsalStage::OfList(letters, &sign, &view, 4).ToLine());
    helper.WriteLine(RehearsalStage::OfList(letters, nullptr, nullptr, 1).ToLine());
    // A line it cannot read must not end the helper, as the full stop after it still has to be
    // answered.
    helper.WriteLine("not a kind");
    helper.WriteLine(".");
    // The answer must be the first line the helper writes, and a helper that stopped at an earlier
    // line would give none. The limit of 60 seconds keeps a stuck one from holding up the test for
    // ever.
    EXPECT_EQ(helper.ReadLine(std::chrono::steady_clock::now() + std::chrono::seconds(60)), ".");
}

TEST_F(RehearsalTest, EachNewKindIsSentOnceWhileThisThreadDrawsTheFirst) {
    // The script finds its file through this variable. It has to be set before a helper starts,
    // since a process gets its environment at its start.
    setenv("SENT", sent.c_str(), 1);
    Rehearsal rehearsal(FakeHelper(R"(while IFS= read -r line; do
    if [ "$line" = . ]; then echo .; else echo "$line" >> "$SENT"; fi
done
)"));
    FramePlan plan;
    ViewPlan& view = plan.views.emplace_back();
    view.drawSky = true;
    view.opaque.push_back({.mesh = Shiny(true), .material = std::make_shared<Material>()});
    // Another mesh and another material, but the same kind as the draw above, so it adds nothing
    // to what is sent.
    view.opaque.push_back({.mesh = Shiny(true), .material = std::make_shared<Material>()});
    plan.screen.AddRect({}, {0, 0, 10, 10}, kWhite);

    rehearsal.Before(plan, copies, 4, 0);
    const std::string sky = RehearsalStage{.kind = Kind::Sky, .samples = 4}.ToLine();
    const std::string screen = RehearsalStage::OfList({}, nullptr, nullptr, 4).ToLine();
    // Three kinds are new: the shiny mesh is left to this thread, and the sky and the screen's
    // list go out. Several helpers may write to the file, so the order is open. It is read without
    // a pause, so Before must not return until the helpers have answered.
    EXPECT_THAT(LinesOf(sent), UnorderedElementsAreArray({sky, screen}));

    // The script makes the file again when it next gets a kind, so no file means that nothing was
    // sent.
    std::filesystem::remove(sent);
    rehearsal.Before(plan, copies, 4, 1);
    view.opaque.push_back({.mesh = Shiny(false), .material = std::make_shared<Material>()});
    rehearsal.Before(plan, copies, 4, 2);
    EXPECT_THAT(LinesOf(sent), IsEmpty()) << "what was met before, and one new kind, which is drawn here";

    view.blended.emplace_back(MeshDraw{.mesh = Shiny(false), .material = MakeMaterial({.blend = Blend::Additive})});
    plan.screen.AddRect({.texture = Picture(4, 4)}, {0, 0, 10, 10}, kWhite);
    // The kinds are the shiny, the matte and the additive mesh, the sky, and the plain and the
    // textured list. Four of them were met at four samples, which does not count at one.
    rehearsal.Before(plan, copies, 1, 3);
    EXPECT_EQ(LinesOf(sent).size(), 5u) << "at one sample a pixel, all six kinds are new, the first drawn here";
}

TEST_F(RehearsalTest, HelpersWithNothingToDoForAWhileEndAndOthersStartForAScreenOfManyNewKinds) {
    setenv("SENT", sent.c_str(), 1);
    // The script notes its start before it reads, so a helper that has answered is sure to have
    // been counted. When its input is closed, read fails, the loop ends and the end is noted.
    Rehearsal rehearsal(FakeHelper(R"(echo start >> "$SENT"
while IFS= read -r line; do
    if [ "$line" = . ]; then echo .; fi
done
echo end >> "$SENT"
)"));
    FramePlan plan;
    ViewPlan& view = plan.views.emplace_back();
    view.opaque.push_back({.mesh = Shiny(true), .material = std::make_shared<Material>()});
    view.drawSky = true;
    rehearsal.Before(plan, copies, 4, 100);
    // Nine after the last work the helpers are still kept. This frame brings nothing new and must
    // not count as work, or the helpers would outlast the next call, just two later.
    rehearsal.Before(plan, copies, 4, 109);
    // Reads the file again at every call, so it sees what the helpers have written since.
    const auto count = [&](std::string_view word) { return std::ranges::count(LinesOf(sent), word); };
    EXPECT_EQ(count("end"), 0);
    rehearsal.Before(plan, copies, 4, 111);
    EXPECT_EQ(count("end"), 5) << "ended with their input, and waited for";

    for (const Blend blend : {Blend::Transparent, Blend::Additive})
        view.blended.emplace_back(MeshDraw{.mesh = Shiny(false), .material = MakeMaterial({.blend = blend})});
    rehearsal.Before(plan, copies, 4, 112);
    EXPECT_EQ(count("start"), 5) << "two new kinds are not worth starting helpers for";
    plan.screen.AddRect({}, {0, 0, 10, 10}, kWhite);
    view.opaque.push_back({.mesh = Shiny(false), .material = std::make_shared<Material>()});
    view.opaque.push_back({.mesh = Shiny(false), .material = MakeMaterial({.twoSided = true})});
    view.blended.emplace_back(MeshDraw{.mesh = Shiny(true), .material = MakeMaterial({.blend = Blend::Additive})});
    // Four more draws are enough to start a second set of five, which makes ten starts in all.
    rehearsal.Before(plan, copies, 4, 113);
    EXPECT_EQ(count("start"), 10);
}

TEST_F(RehearsalTest, AHelperThatGoesIsLetGoAndTheFramesCompileTheirOwn) {
    setenv("SENT", sent.c_str(), 1);
    Rehearsal rehearsal(FakeHelper("exit 0\n"));
    FramePlan plan;
    ViewPlan& view = plan.views.emplace_back();
    view.drawSky = true;
    view.opaque.push_back({.mesh = Shiny(true), .material = std::make_shared<Material>()});
    plan.screen.AddRect({}, {0, 0, 10, 10}, kWhite);
    rehearsal.Before(plan, copies, 4, 0);
    view.opaque.push_back({.mesh = Shiny(false), .material = MakeMaterial({.twoSided = true})});
    view.blended.emplace_back(MeshDraw{.mesh = Shiny(false), .material = MakeMaterial({.blend = Blend::Additive})});
    // The plan holds new kinds again after the helpers have gone. Both calls must return, although
    // nobody reads the lines or answers the full stop.
    rehearsal.Before(plan, copies, 4, 1);
    EXPECT_FALSE(std::filesystem::exists(sent));
}

}  // namespace
}  // namespace Platform
