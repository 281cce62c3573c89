/*
 * Follows text from UTF-8 bytes through colour tags and line layout to the draw list. Layout
 * yields placed glyphs and an extent without making pictures; drawing fills in the pictures and
 * emits the batches. Sizes are mostly compared with other measured sizes, so the expectations
 * depend little on the font's exact metrics.
 */
#include "engine/text/text_layout.hpp"

#include <gtest/gtest.h>

#include "engine/text/font.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/text/utf8.hpp"

namespace Engine {
namespace {

TEST(Utf8Test, RoundTripsAndReplacesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("aé★💰"), U"aé★💰");
    EXPECT_EQ(EncodeUtf8(U"aé★💰"), "aé★💰");
    // A stray continuation byte becomes one replacement character. The sequence cut off at the end
    // gives one for both of its bytes, and the intact z between them survives.
    EXPECT_EQ(DecodeUtf8("\x80z\xE2\x98"), U"\uFFFDz\uFFFD\uFFFD");
}

TEST(ColorTagsTest, NestAndLeaveOtherBracketsAlone) {
    // An unclosed but valid tag still counts and is removed. A closing tag with nothing open, an
    // unknown colour name and a tag without its bracket remain as plain text.
    const std::pair<const char*, const char*> cases[] = {{"Sell for <color=yellow>x2</color>!", "Sell for x2!"},
                                                         {"<color=#00FF00>open", "open"},
                                                         {"1 < 2 <b> </color>", "1 < 2 <b> </color>"},
                                                         {"<color=nope>x", "<color=nope>x"},
                                                         {"<color=red", "<color=red"}};
    for (const auto& [text, plain] : cases) EXPECT_EQ(WithoutColorTags(text), plain);

    // Closing the inner tag brings back the outer red for c. After the last closing tag d has no
    // colour of its own, which is different from having a default one.
    const auto glyphs = LayOutText("<color=#FF0000>a<color=#0000FF>b</color>c</color>d", {}, {}).glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].color, Color::Hex(0x0000ff));
    EXPECT_EQ(glyphs[2].color, Color::Hex(0xff0000));
    EXPECT_EQ(glyphs[3].color, std::nullopt);
}

TEST(TextLayoutTest, NeverLeavesItsBox) {
    const char* text = "Keep the car to raise\nthe value of your Garagenwertsteigerung";
    for (const bool wrap : {false, true}) {
        // The boxes are tight in different ways: low, narrow and extremely flat. In all of them
        // size 40 is too large, so the font has to shrink.
        for (const Rect& box : {Rect{10, 20, 300, 40}, Rect{-50, 0, 100, 400}, Rect{0, 0, 900, 10}}) {
            const TextLayout layout = LayOutText(text, {.size = 40, .wrap = wrap, .outline = 0.1f}, box);
            EXPECT_LT(layout.fontSize, 40);
            // The larger share belongs to the side that limits the size. Near 1 means the text
            // fills the box in that direction. Wrapped text gets more slack because a small change
            // of size can move a word to another line and make the extent jump.
            const Vec2 share = layout.extent.Size() / box.Size();
            EXPECT_NEAR(std::max(share.x, share.y), 1, wrap ? 0.1f : 0.002f) << "it shrinks no more than it must";
            EXPECT_LT(std::max(share.x, share.y), 1.002f);
            for (const PlacedGlyph& placed : layout.glyphs) EXPECT_TRUE(box.Contains(placed.pen));
        }
    }
}

TEST(TextLayoutTest, WrapsAtSpacesAndAlignsEachLine) {
    // The unwrapped width of two words becomes the box width, so "one two" just fits and "six"
    // must go to a second line.
    const float width = LayOutText("one two", {}, {}).extent.width;
    const TextStyle style{.align = TextAlign::Right, .verticalAlign = VerticalAlign::Top, .wrap = true};
    const TextLayout layout = LayOutText("one two six", style, {0, 0, width, 200});
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_EQ(layout.fontSize, style.size);
    // Y grows upwards, so text aligned to the top touches y = 200.
    EXPECT_NEAR(layout.extent.Max().y, 200, 0.01f);
    // The pen stands at the glyph's left, and the advance is measured per unit of font size. Pen
    // plus scaled advance is therefore the line's right edge.
    EXPECT_NEAR(layout.glyphs.back().pen.x + layout.glyphs.back().glyph->advance * style.size, width, 0.01f);
}

TEST(TextLayoutTest, KernsAndKeepsEmojiSequencesWhole) {
    const auto width = [](const char* text) { return LayOutText(text, {}, {}).extent.width; };
    EXPECT_LT(width("AV"), width("A") + width("V") - 0.5f);
    // Apart from the first, these are several code points each: a flag pair, a skin tone, a
    // variation selector and a joined sequence. Splitting one would give more than one glyph.
    for (const char* emoji : {"💰", "🇫🇷", "👍🏽", "❤️", "👩‍🔧"}) {
        const auto glyphs = LayOutText(emoji, {}, {}).glyphs;
        ASSERT_EQ(glyphs.size(), 1u) << emoji;
        EXPECT_TRUE(glyphs[0].glyph->emoji) << emoji;
    }
}

TEST(TextDrawingTest, RasterisesOnlyToDrawAndPutsOutlinesUnderFills) {
    const TextStyle style{.outline = 0.1f};
    const TextLayout layout = LayOutText("I I", style, {});
    // A reference into the shared glyph, not a copy, so the picture made by DrawText further down
    // becomes visible through it.
    const Glyph& letter = *layout.glyphs[0].glyph;
    EXPECT_FALSE(letter.picture);

    DrawList list;
    DrawText(list, {}, Mat4(1), layout, style, 1);
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_GT(list.Batches()[0].style.outlineWidth, 0);
    EXPECT_EQ(list.Batches()[1].style.outlineWidth, 0);
    // Two visible letters with four corners each, drawn once as outline and once as fill, make 16.
    // The space adds nothing.
    EXPECT_EQ(list.Vertices().size(), 16u);

    const GlyphPicture& picture = *letter.picture;
    EXPECT_NEAR(picture.area.y, -Font::kSpread, 0.02f) << "it stands on the baseline";
    // Turns a position given as shares of the picture into a texel. V is flipped because the rows
    // of pixels start at the top while v starts at the bottom.
    const auto distanceAt = [&](Vec2 shares) {
        const Vec2 uv = picture.uv.PointAt(shares);
        const IVec2 pixel = Vec2(uv.x, 1 - uv.y) * picture.texture->Size();
        return picture.texture->Alpha()[static_cast<std::size_t>(pixel.y) * picture.texture->Width() + pixel.x];
    };
    // Alpha holds a distance to the letter's edge: high in the middle of the stem, low in the
    // margin around it.
    EXPECT_GT(distanceAt({0.5f, 0.5f}), 150);
    EXPECT_LT(distanceAt({0.02f, 0.5f}), 20);
}

}  // namespace
}  // namespace Engine
