/*
 * Finds, measures and draws glyphs on demand, and remembers each result. Find picks the face that
 * can show a glyph and reads its advance, Kerning measures a pair once, and PictureOf rasterises a
 * glyph into one of two atlases: distance fields for letters, plain colour for emoji. The glyph
 * map owns the glyphs, and the kerning table knows them by address, so both Kerning and PictureOf
 * are meant for references that came from Find.
 */
#include "engine/text/font.hpp"

#include <array>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/text/distance_field.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/utf8.hpp"

namespace Engine {
namespace {

/// Pixels to the em at which letters are measured and rasterised; their distance fields are half as large.
constexpr int kEm = 128;
// 32 pixels of blank on each side of the ink, so that the distances can fall all the way to 0
// before the picture ends. DrawLetter halves it to get the spread in pixels of the field.
constexpr int kMargin = static_cast<int>(Font::kSpread * kEm);
// Both emoji sizes are in ems.
constexpr float kEmojiHeight = 1.05f;
constexpr float kEmojiAdvance = 1.15f;

// These index State::faces, so the order must match the order in which the files are opened there.
// The first is also the default of Glyph::face.
enum Face { kMainFace, kFallbackFace, kEmojiFace };

using FaceHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

FaceHandle Open(const char* file, const char* package, int size) {
    FaceHandle face(TTF_OpenFont(file, size), TTF_CloseFont);
    if (!face) throw std::runtime_error(fmt::format("Cannot open the font {}; install {}", file, package));
    // One raster serves every size, so its outline shouldn't be bent to fit the pixel grid of this
    // one.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// Empty when the text has no width.
Image Rasterise(TTF_Font* face, const std::string& text) {
    const SurfaceHandle surface(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    Image image(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, &image.At(0, 0), surface->w * static_cast<int>(sizeof(Pixel)));
    return image;
}

// The smallest box around pixels with any alpha. An image without ink leaves the edges at their
// starting values, so the width and height come out as 0 or less.
PixelRect InkOf(const Image& image) {
    int left = image.Width(), top = image.Height(), right = 0, bottom = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

// Pixels from the pen and the baseline, with y pointing up.
struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics MetricsOf(TTF_Font* face, char32_t letter) {
    Metrics metrics;
    TTF_GlyphMetrics32(face, letter, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top, &metrics.advance);
    return metrics;
}

/// The shaped width of `text` between two bars, which cancel out the side bearings of its first and last letters.
int FencedWidth(TTF_Font* face, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(face, ("|" + text + "|").c_str(), &width, nullptr);
    return width;
}

float ToEms(int pixels) { return static_cast<float>(pixels) / kEm; }

}  // namespace

struct Font::State {
    // Comes before the faces because members are built in this order and destroyed in reverse: the
    // library must be running when a font opens and until the last one is closed.
    Library library;
    std::array<FaceHandle, 3> faces{
        Open("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf", "fonts-league-spartan", kEm),
        Open("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core", kEm),
        Open("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji", kEm)};
    // Reads a face, so it must stay below them.
    float capHeight = ToEms(MetricsOf(faces[kMainFace].get(), U'H').top);
    // Entries are never erased, and this kind of map doesn't move them when it grows, so
    // references and addresses of glyphs stay valid.
    std::unordered_map<std::u32string, Glyph> glyphs;
    std::map<std::pair<const Glyph*, const Glyph*>, float> kerning;
    // The fields are white throughout, so alpha alone is worth keeping.
    GlyphAtlas letters{1024, {.mipmaps = false, .alphaOnly = true}};
    GlyphAtlas emoji{560, {.mipmaps = true}};

    GlyphPicture DrawLetter(const Glyph& glyph) {
        TTF_Font* face = faces[glyph.face].get();
        const Image raster = Rasterise(face, glyph.text);
        const PixelRect ink = InkOf(raster);
        if (ink.Empty()) return {};

        // The ink is rounded up to an even size so that halving loses no row or column: a width of
        // 61 becomes 62 + 64 = 126, and the field is 63 wide.
        Image padded((ink.width + 1) / 2 * 2 + 2 * kMargin, (ink.height + 1) / 2 * 2 + 2 * kMargin);
        padded.Paste(raster, kMargin - ink.x, kMargin - ink.y);
        GlyphPicture picture = letters.Add(DistanceFieldOf(padded, kMargin / 2));
        // The rasteriser moves a letter that overhangs the pen or the ascent back inside its picture.
        const Metrics metrics = MetricsOf(face, DecodeUtf8(glyph.text).front());
        const int left = ink.x + std::min(0, metrics.left);
        // The height of the ink's top above the baseline. With an ascent of 100 and 30 blank rows
        // it is 70; for ink 70 high the padded picture is 134 high, and its area starts at 70 + 32
        // - 134 = -32 pixels, one margin below the baseline.
        const int top = std::max(TTF_FontAscent(face), metrics.top) - ink.y;
        picture.area = {ToEms(left - kMargin), ToEms(top + kMargin - padded.Height()), ToEms(padded.Width()),
                        ToEms(padded.Height())};
        return picture;
    }

    GlyphPicture DrawEmoji(const Glyph& glyph) {
        const Image raster = Rasterise(faces[kEmojiFace].get(), glyph.text);
        if (raster.Width() == 0) return {};
        GlyphPicture picture = emoji.Add(raster);
        // Scaling by height makes the result independent of the size of the face's own bitmaps.
        // The picture is then centred within its advance and on the middle of a capital.
        const float width = kEmojiHeight * static_cast<float>(raster.Width()) / static_cast<float>(raster.Height());
        picture.area = {(kEmojiAdvance - width) / 2.0f, (capHeight - kEmojiHeight) / 2.0f, width, kEmojiHeight};
        return picture;
    }
};

Font::Font() : state_(std::make_unique<State>()) {}
Font::~Font() = default;

Font& Font::Get() {
    // When the constructor throws, the next call tries again.
    static Font font;
    return font;
}

// Needs at least one code point, as the first one decides which face is used. The emoji wish
// counts only when the glyph is new; later calls get the stored glyph.
const Glyph& Font::Find(std::u32string_view codePoints, bool emoji) {
    const auto [entry, isNew] = state_->glyphs.try_emplace(std::u32string(codePoints));
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    glyph.text = EncodeUtf8(codePoints);
    const auto has = [&](Face face) { return TTF_GlyphIsProvided32(state_->faces[face].get(), codePoints[0]) != 0; };
    if (emoji && has(kEmojiFace)) {
        glyph.face = kEmojiFace;
    } else if (!has(kMainFace)) {
        // The emoji face steps in for plain text only when it alone has the glyph. When no face
        // has it, the fallback face is kept.
        glyph.face = has(kFallbackFace) || !has(kEmojiFace) ? kFallbackFace : kEmojiFace;
    }
    glyph.emoji = glyph.face == kEmojiFace;
    glyph.advance =
        glyph.emoji ? kEmojiAdvance : ToEms(MetricsOf(state_->faces[glyph.face].get(), codePoints[0]).advance);
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
    if (left.emoji || left.face != right.face) return 0.0f;
    const auto [entry, isNew] = state_->kerning.try_emplace({&left, &right});
    if (isNew) {
        // These fonts keep their kerning where only the shaper reads it, so it is measured.
        TTF_Font* face = state_->faces[left.face].get();
        // Subtracting the single letters takes the bars off once too often, so the empty fence is
        // added back. Widths of 220, 150, 140 and 60 give -10 pixels, or about -0.08 em.
        entry->second = ToEms(FencedWidth(face, left.text + right.text) - FencedWidth(face, left.text) -
                              FencedWidth(face, right.text) + FencedWidth(face, ""));
    }
    return entry->second;
}

float Font::CapHeight() const { return state_->capHeight; }

const GlyphPicture& Font::PictureOf(const Glyph& glyph) {
    // A blank is remembered too, as a picture without a texture, so it isn't rasterised again.
    if (!glyph.picture) glyph.picture = glyph.emoji ? state_->DrawEmoji(glyph) : state_->DrawLetter(glyph);
    return *glyph.picture;
}

}  // namespace Engine
