/*
 * Renders small scenes one after another and pastes them into a captioned page that is saved as a
 * PNG. `Sheet::Add` resets the screen and the environment, builds a stage, gives it a camera if it
 * has none, runs it for a while and keeps the picture; `Sheet::Save` renders the captions and puts
 * the page together. Both work through the current runtime and its services, so those must be set
 * up first, and each step clears its objects away before the next picture.
 */
#include "gallery/gallery.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/drawing_notice.hpp"
#include "engine/render/frame_plan.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text_layout.hpp"
#include "platform/gl/renderer.hpp"

namespace Gallery {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kLabelHeight = 26;
// Parts the columns; rows need no gap because the caption strip lies between them.
constexpr int kGap = 2;
constexpr Color kPaper = Color::Hex(0x27304a);

/// Shows one texture in the middle of the screen.
class TextureDisplay : public Component, public Drawable {
public:
    TexturePtr texture;

    DrawPlacement Placement() const override { return {.space = DrawSpace::Screen}; }
    void Draw(DrawList& list, const DrawView& view) override {
        const Vec2 room = view.screenSize / texture->Size();
        // The factor stops at 1, so a small texture keeps its size. One of 800 by 400 on a screen
        // of 400 by 260 gets min(0.5, 0.65, 1) = 0.5 and covers 400 by 200.
        const Vec2 half = texture->Size() * std::min({room.x, room.y, 1.0f}) * 0.5f;
        const Vec2 centre = view.screenSize * 0.5f;
        list.AddRect({.texture = texture}, Rect::FromCorners(centre - half, centre + half), kWhite);
    }
};

/// Fills the screen with one line of text on the sheet's paper.
class Caption : public Component, public Drawable {
public:
    std::string text;

    DrawPlacement Placement() const override { return {.space = DrawSpace::Screen}; }
    void Draw(DrawList& list, const DrawView& view) override {
        const TextStyle style{.size = 17.0f, .colorTags = false};
        const Rect screen = Rect::FromCorners(Vec2(0.0f), view.screenSize);
        list.AddRect({}, screen, kPaper);
        DrawText(list, {}, Mat4(1.0f), LayOutText(text, style, screen), style, 1.0f);
    }
};

/// Backs the camera away from the middle of the model, along its own axis, until every vertex is in view.
void FrameModel(Camera& camera, const Model& model, const Shot& shot) {
    const Quat facing = FromEuler({shot.pitch, shot.yaw, 0.0f});
    std::vector<Vec3> points;
    Bounds bounds;
    for (const ModelPart& part : model) {
        // The conjugate of a unit quaternion is its inverse, so the points end up in the camera's
        // own axes, with z as depth.
        const Mat4 toView = glm::mat4_cast(glm::conjugate(facing)) * part.transform;
        for (const Vertex& vertex : part.mesh->Vertices())
            bounds.Include(points.emplace_back(toView * Vec4(vertex.position, 1)));
    }
    // Without a vertex there is nothing to frame, and the camera and shadow distance stay as they
    // are.
    if (bounds.Empty()) return;

    const Vec2 screen = Service<Screen>().Size();
    const Mat4 projection = camera.Projection(screen.x / screen.y);
    // The projection's diagonal scales sideways offsets into the screen's range. The 1.14 leaves a
    // margin, and a zoom above 1 brings the camera closer.
    const Vec2 magnification = Vec2(projection[0][0], projection[1][1]) * 1.14f / shot.zoom;
    float distance = 0.01f;
    for (const Vec3& point : points) {
        const Vec3 offset = point - bounds.Centre();
        // A vertex lies at depth distance + offset.z and is in view while its magnified offset is
        // no larger than that. At a magnification of 5, a vertex 1 to the side and 0.5 nearer than
        // the centre needs 5 + 0.5 = 5.5.
        const Vec2 needed = glm::abs(Vec2(offset)) * magnification - offset.z;
        distance = std::max({distance, needed.x, needed.y});
    }
    // The centre was measured in the camera's axes, so `facing` turns the position back into the
    // scene's.
    camera.Object().SetRotation(facing).SetPosition(facing * (bounds.Centre() - kForward * distance));
    camera.nearPlane = distance * 0.05f;
    camera.farPlane = distance * 20.0f;
    Environment::Current().shadowDistance = distance * 2.0f;
}

void AddCamera(SceneObject& stage, const Shot& shot) {
    Camera& camera = stage.AddChild("GalleryCamera").Add<Camera>();
    camera.fieldOfView = shot.fieldOfView;
    camera.backdrop = shot.sky ? Camera::Backdrop::Sky : Camera::Backdrop::Color;
    if (shot.eye) {
        camera.Object().SetPosition(*shot.eye).LookAt(shot.lookAt);
        // The near plane can only move closer: an eye 1 away from its target gets 0.1 at most.
        camera.nearPlane = std::min(camera.nearPlane, glm::distance(*shot.eye, shot.lookAt) * 0.1f);
        return;
    }
    // Sent by hand before the capture, so that whatever listeners prepare for drawing is there to
    // be measured.
    Service<DrawingNotice>().aboutToDraw.Emit();
    FrameModel(camera, CaptureModel(stage), shot);
    // As in a portrait, the sun stays behind the camera's shoulder.
    Vec3& sun = Environment::Current().sunDirection;
    // Turns the default sun that `Sheet::Add` restores for each cell; without that reset the turns
    // would add up from cell to cell.
    sun = AroundAxis(kUp, shot.yaw) * sun;
}

Image CaptionPicture(const std::string& text, int width) {
    SceneObject& object = AddObject("Caption");
    object.Add<Caption>().text = text;
    const Image picture = Service<Platform::Renderer>().DrawToImage(width, kLabelHeight);
    // No frame runs between captions, so the object is switched off first and stays out of the
    // next picture whenever its destruction takes effect.
    object.SetActive(false);
    object.Destroy();
    return picture;
}

}  // namespace

Family::Family(std::string name, std::string description, std::function<void()> draw)
    : name(std::move(name)), description(std::move(description)), draw(std::move(draw)) {
    All().push_back(this);
}

std::vector<const Family*>& Family::All() {
    // Built on first use, so families at namespace scope in other files can register in whatever
    // order they are initialised.
    static std::vector<const Family*> families;
    return families;
}

std::filesystem::path& OutputDirectory() {
    static std::filesystem::path directory = "build/gallery";
    return directory;
}

Sheet::Sheet(std::string name, Layout layout) : name_(std::move(name)), layout_(layout) {}

void Sheet::Add(const std::string& label, const Build& build, const Shot& shot) {
    Runtime& runtime = Runtime::Current();
    Service<Screen>().width = layout_.cellWidth;
    Service<Screen>().height = layout_.cellHeight;
    Environment::Current() = {};

    SceneObject& stage = AddObject("Stage");
    Spawn([&] { build(stage); });
    // Only now, since some models make their meshes when they are first shown.
    if (!stage.GetInTree<Camera>()) AddCamera(stage, shot);
    // The upper bound is included, so 0 seconds still run one frame and 0.7 seconds run 42 + 1 =
    // 43.
    for (int frame = 0; frame <= RoundToInt(shot.seconds / kFrameSeconds); ++frame) runtime.RunFrame(kFrameSeconds);
    cells_.push_back({label, Service<Platform::Renderer>().DrawToImage(layout_.cellWidth, layout_.cellHeight)});
    stage.Destroy();
    // One more frame lets the destruction take effect before another stage is built.
    runtime.RunFrame(kFrameSeconds);
}

void Sheet::Add(const std::string& label, const TexturePtr& texture) {
    Add(label, [&](SceneObject& stage) { stage.Add<TextureDisplay>().texture = texture; });
}

void Sheet::Save() const {
    const int count = static_cast<int>(cells_.size());
    const int pitchX = layout_.cellWidth + kGap;
    const int pitchY = layout_.cellHeight + kLabelHeight;
    // Rounds up: 7 cells in 4 columns take (7 + 3) / 4 = 2 rows.
    const int rows = (count + layout_.columns - 1) / layout_.columns;
    // The last column has no gap after it, and a short single row narrows the page: 3 cells of 400
    // give 3 * 402 - 2 = 1204 pixels.
    Image page(std::min(count, layout_.columns) * pitchX - kGap, rows * pitchY, Pixel::From(kPaper));
    for (int i = 0; i < count; ++i) {
        const int left = i % layout_.columns * pitchX;
        const int top = i / layout_.columns * pitchY;
        page.Paste(cells_[i].picture, left, top);
        page.Paste(CaptionPicture(cells_[i].label, layout_.cellWidth), left, top + layout_.cellHeight);
    }
    const std::filesystem::path file = OutputDirectory() / (name_ + ".png");
    if (!page.WritePng(file)) throw std::runtime_error("Cannot write " + file.string());
    fmt::print("{}\n", file.string());
}

}  // namespace Gallery
