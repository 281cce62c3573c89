/*
 * Boils a draw down to the traits that tell its kind apart, writes them as one line of text, and
 * builds a tiny draw of the same kind from such a line. OfMesh and OfList read the frame's draws,
 * ToLine and FromLine carry the stage between processes, and Draw renders what View, Mesh and
 * Style make of it. The two halves have to agree: a trait recorded on one side must be restored on
 * the other, or a different kind gets drawn than the frame needs.
 */
#include "platform/gl/rehearsal_stage.hpp"

#include <bit>
#include <sstream>

#include "platform/gl/painter.hpp"
#include "platform/gl/render_target.hpp"

namespace Platform {
namespace {

constexpr int kTargetSide = 4;
// In the order of `Kind`: ToLine uses the kind as index here, and FromLine turns the place found
// back into a kind.
constexpr std::string_view kKinds[] = {"solid", "blended", "caster", "sky", "world", "screen"};

bool IsPowerOfTwo(int side) { return std::has_single_bit(static_cast<unsigned>(side)); }

/// A small picture that the device keeps as it keeps a picture of `kind`.
TexturePtr PictureOfKind(const std::string& kind) {
    // A picture's kind has five digits; the `-` for none ends here as null.
    if (kind.size() != 5) return nullptr;
    const auto flag = [&](int index) { return kind[index] == '1'; };
    const TextureOptions options{.repeat = flag(0), .mipmaps = flag(1), .alphaOnly = flag(2)};
    // Of a picture that is stretched to powers of two while small, a side that is not must be large.
    const int odd = options.mipmaps && !options.repeat ? 257 : 3;
    // For example `01001` has mipmaps, no repeat and a width that is no power of two, so it
    // becomes 257 by 2; `00000` becomes 3 by 3.
    return Texture::FromImage(Image(flag(3) ? 2 : odd, flag(4) ? 2 : odd), options);
}

MeshPtr Triangle(bool glossy) {
    Surface surface;
    surface.gloss = glossy ? 1.0f : 0.0f;
    const std::vector<Vertex> corners = {{.position = {0, 0, 0}, .surface = surface},
                                         {.position = {1, 0, 0}, .surface = surface},
                                         {.position = {0, 1, 0}, .surface = surface}};
    return std::make_shared<const Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2});
}

DrawList Quad(const DrawStyle& style) {
    DrawList list;
    list.AddQuad(style, {DrawVertex{.position = {0, 0, 0}}, DrawVertex{.position = {1, 0, 0}},
                         DrawVertex{.position = {1, 1, 0}}, DrawVertex{.position = {0, 1, 0}}});
    return list;
}

}  // namespace

std::string KindOfPicture(const TexturePtr& texture) {
    // Not an empty string, since FromLine splits at spaces and would miss a word.
    if (!texture) return "-";
    const TextureOptions& options = texture->Options();
    const IVec2 device = DeviceSize({texture->Width(), texture->Height()}, options);
    return fmt::format("{:d}{:d}{:d}{:d}{:d}", options.repeat, options.mipmaps, texture->KeepsAlphaOnly(),
                       IsPowerOfTwo(device.x), IsPowerOfTwo(device.y));
}

RehearsalStage RehearsalStage::OfMesh(Kind kind, const MeshDraw& draw, const GpuMesh& mesh, const ViewPlan& view,
                                      int samples) {
    const Material& material = *draw.material;
    RehearsalStage stage{.kind = kind, .samples = samples};
    stage.Set(kShadow, view.shadow.has_value());
    // Beyond its kind, a caster's line tells only the samples and the shadow flag, so casters of
    // different materials share one.
    if (kind == Kind::Caster) return stage;
    stage.blend = static_cast<int>(material.blend);
    stage.shading = static_cast<int>(material.shading);
    stage.Set(kTwoSided, material.twoSided);
    stage.Set(kMetal, material.paintMetal > 0.0f);
    stage.Set(kGlossy, mesh.glossy);
    stage.Set(kCut, draw.solidBelow.has_value());
    stage.Set(kGhost, draw.ghost);
    stage.Set(kPoints, draw.lighting.pointCount > 0);
    stage.texture = KindOfPicture(material.texture);
    stage.pattern = KindOfPicture(material.pattern);
    return stage;
}

RehearsalStage RehearsalStage::OfList(const DrawStyle& style, const ListDraw* world, const ViewPlan* view,
                                      int samples) {
    RehearsalStage stage{.kind = world ? Kind::World : Kind::Screen, .samples = samples};
    // `view` is read only for a list in the world; for the interface both pointers are null.
    if (world) {
        stage.Set(kFog, world->fog && view->environment.fog);
        stage.Set(kDepthTest, world->depthTest);
    }
    stage.mode = static_cast<int>(style.mode);
    stage.Set(kClip, style.clip.has_value());
    stage.texture = KindOfPicture(style.texture);
    stage.pattern = KindOfPicture(style.mask);
    return stage;
}

std::string RehearsalStage::ToLine() const {
    // Eight words, in the order FromLine reads them; the sky at 4 samples gives `sky 4 0 0 0 0 -
    // -`.
    return fmt::format("{} {} {} {} {} {} {} {}", kKinds[static_cast<int>(kind)], samples, flags, blend, shading, mode,
                       texture, pattern);
}

std::optional<RehearsalStage> RehearsalStage::FromLine(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string kind;
    RehearsalStage stage;
    words >> kind >> stage.samples >> stage.flags >> stage.blend >> stage.shading >> stage.mode >> stage.texture >>
        stage.pattern;
    const auto found = std::ranges::find(kKinds, kind);
    if (!words || found == std::end(kKinds) || stage.samples < 1 || stage.samples > 16) return std::nullopt;
    if ((stage.flags & ~kEveryFlag) != 0) return std::nullopt;
    // Mesh and Style cast these numbers to enums, so each is checked against the last enumerator
    // first. One added behind Additive, Sky or Glyph would be refused until its check moves.
    if (stage.blend < 0 || stage.blend > static_cast<int>(Blend::Additive)) return std::nullopt;
    if (stage.shading < 0 || stage.shading > static_cast<int>(Shading::Sky)) return std::nullopt;
    if (stage.mode < 0 || stage.mode > static_cast<int>(DrawMode::Glyph)) return std::nullopt;
    stage.kind = static_cast<Kind>(found - std::begin(kKinds));
    return stage;
}

MeshDraw RehearsalStage::Mesh() const {
    auto material = std::make_shared<Material>();
    material->blend = static_cast<Blend>(blend);
    material->shading = static_cast<Shading>(shading);
    material->twoSided = Has(kTwoSided);
    material->paintMetal = Has(kMetal) ? 1.0f : 0.0f;
    material->texture = PictureOfKind(texture);
    material->pattern = PictureOfKind(pattern);
    MeshDraw draw{.mesh = Triangle(Has(kGlossy)), .material = std::move(material), .ghost = Has(kGhost)};
    if (Has(kCut)) draw.solidBelow = 0.0f;
    // One light is enough, as MeshFeatures asks only whether there are any.
    if (Has(kPoints)) draw.lighting.pointCount = 1;
    return draw;
}

DrawStyle RehearsalStage::Style() const {
    DrawStyle style{
        .texture = PictureOfKind(texture), .mode = static_cast<DrawMode>(mode), .mask = PictureOfKind(pattern)};
    if (Has(kClip)) style.clip = Rect{0.0f, 0.0f, 1.0f, 1.0f};
    return style;
}

ViewPlan RehearsalStage::View() const {
    ViewPlan view;
    view.environment.fog = Has(kFog);
    // A plan without casters suffices for kShadow, since MeshFeatures only asks whether there is
    // one. A caster needs the plan in any case, as it is put into it below.
    if (Has(kShadow) || kind == Kind::Caster) view.shadow = ShadowPlan{.width = 10.0f};
    switch (kind) {
        case Kind::Solid:
            view.opaque.push_back(Mesh());
            break;
        case Kind::Blended:
            view.blended.emplace_back(Mesh());
            break;
        case Kind::Caster:
            view.shadow->casters.push_back(Mesh());
            break;
        case Kind::Sky:
            view.drawSky = true;
            break;
        case Kind::World:
            view.blended.emplace_back(ListDraw{.list = Quad(Style()), .depthTest = Has(kDepthTest), .fog = Has(kFog)});
            break;
        case Kind::Screen:
            break;
    }
    return view;
}

void RehearsalStage::Draw() const {
    // Declared before the painter, which works with it, so that it is destroyed after it.
    GpuCopies copies;
    Painter painter(copies);
    const RenderTarget target(kTargetSide, kTargetSide, samples);
    if (kind == Kind::Screen) {
        target.BindPlain();
        painter.DrawScreen(Quad(Style()), kTargetSide, kTargetSide);
    } else {
        painter.DrawView(View(), target);
    }
    // OpenGL may return before anything is drawn, and a software rasteriser compiles as it draws.
    // Without this wait a helper could answer too early.
    glFinish();
}

}  // namespace Platform
