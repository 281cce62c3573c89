/*
 * Checks how DrawList gathers rectangles into batches, and how Texture tracks changes, paints
 * itself late and stores alpha alone. The list tests add rectangles in order and watch the
 * batches: a new one may go back to an earlier batch as long as it overlaps nothing drawn in
 * between. The texture tests write small images and ask what changed since a remembered version.
 */
#include "engine/render/draw_list.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DrawList, JoinsAnEarlierBatchOnlyWhenThePictureStaysTheSame) {
    const DrawStyle plain;
    const DrawStyle glowing{.additive = true};
    DrawList list;
    list.AddRect(plain, {0, 0, 10, 10}, kWhite);
    list.AddRect(glowing, {2, 2, 6, 6}, kWhite);
    list.AddRect(plain, {20, 0, 10, 10}, kWhite);
    EXPECT_EQ(list.Batches().size(), 2u) << "clear of the glow, so it may go under it";

    list.AddRect(plain, {4, 4, 1, 1}, kWhite);
    EXPECT_EQ(list.Batches().size(), 3u) << "over the glow";

    // Without this the glow at 50, 50 would overlap nothing and could join the earlier glowing
    // batch.
    list.KeepOrder();
    list.AddRect(glowing, {50, 50, 1, 1}, kWhite);
    EXPECT_EQ(list.Batches().size(), 4u);

    list.AddRect({.clip = Rect{0, 0, 5, 5}}, {6, 0, 5, 5}, kWhite);
    EXPECT_EQ(list.Batches().size(), 4u) << "wholly clipped";
}

TEST(DrawList, PutsABatchThatCanShareADrawCallNextToItsKin) {
    const TexturePtr letters = Texture::FromImage(Image(4, 4, Pixel::From(kWhite)));
    const DrawStyle thin{.texture = letters, .mode = DrawMode::Glyph, .outlineWidth = 0.1f};
    // Differs from thin in outline width alone: not the same batch, but near enough to stand
    // beside it.
    const DrawStyle thick{.texture = letters, .mode = DrawMode::Glyph, .outlineWidth = 0.3f};
    const DrawStyle plain;
    DrawList list;
    list.AddRect(thin, {0, 0, 10, 10}, kWhite);
    list.AddRect(plain, {20, 0, 10, 10}, kWhite);
    list.AddRect(thick, {40, 0, 10, 10}, kWhite);
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[1].style, thick) << "next to its kin, under a picture that it doesn't touch";

    list.AddRect(thin, {60, 0, 10, 10}, kWhite);
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[0].indices.size(), 12u) << "the same style still joins its own batch, past its kin";

    // Covers the plain picture at 20, which now lies after the thick batch, so joining that batch
    // would put it underneath.
    list.AddRect(thick, {20, 0, 10, 10}, kWhite);
    ASSERT_EQ(list.Batches().size(), 4u);
    EXPECT_EQ(list.Batches()[3].style, thick) << "over a picture that came after its kin";
}

TEST(Texture, KnowsWhatACopyOfAnyAgeLacks) {
    const TexturePtr texture = Texture::FromImage(Image(16, 16));
    const auto start = texture->Version();
    texture->Write(Image(2, 2), 1, 1);
    const auto middle = texture->Version();
    // Runs past the right edge: x from 14 to 18 is cut at 16, which leaves 2 of its 4 columns.
    texture->Write(Image(4, 4), 14, 6);

    EXPECT_TRUE(texture->ChangedSince(texture->Version()).Empty());
    EXPECT_EQ(texture->ChangedSince(middle), (PixelRect{14, 6, 2, 4}));
    EXPECT_EQ(texture->ChangedSince(start), (PixelRect{1, 1, 15, 9}));
    // So many writes outrun what is remembered. The joined area would be 16 by 10, but the answer
    // falls back to the whole texture.
    for (int i = 0; i < 200; ++i) texture->Write(Image(1, 1), 0, 0);
    EXPECT_EQ(texture->ChangedSince(start), (PixelRect{0, 0, 16, 16}));
}

TEST(Texture, DeferredIsPaintedOnceAndOnlyWhenRead) {
    int paintings = 0;
    const TexturePtr texture = Texture::Deferred(4, 2, [&] { return ++paintings, Image(4, 2, {9, 9, 9, 9}); });
    EXPECT_EQ(texture->UvOf({0, 0, 2, 1}), (Rect{0, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(paintings, 0);

    // Written before anything was read, yet it must end up over the painting, not under it.
    texture->Write(Image(1, 1), 0, 0);
    EXPECT_EQ(texture->GetImage().At(0, 0).r, 0);
    EXPECT_EQ(texture->GetImage().At(3, 1).r, 9);
    EXPECT_EQ(paintings, 1);
}

TEST(Texture, OfOnlyAlphaKeepsAByteForEachPixel) {
    const auto seen = [](const TexturePtr& texture) {
        std::string rows;
        for (int y = 0; y < texture->Height(); ++y, rows += '|') {
            for (int x = 0; x < texture->Width(); ++x)
                rows += std::to_string(texture->Alpha()[y * texture->Width() + x]);
        }
        return rows;
    };
    const TextureOptions alphaOnly{.mipmaps = false, .alphaOnly = true};
    const TexturePtr written = Texture::FromImage(Image(3, 2, {9, 9, 9, 1}), alphaOnly);
    EXPECT_TRUE(written->GetImage().Pixels().empty());
    // Covers x from 2 to 4 and y from -1 to 1, of which the single pixel at 2, 0 lies inside.
    written->Write(Image(2, 2, {0, 0, 0, 7}), 2, -1);
    EXPECT_EQ(seen(written), "117|111|") << "what falls outside is dropped";
    EXPECT_EQ(written->ChangedSince(written->Version() - 1), (PixelRect{2, 0, 1, 1}));

    int paintings = 0;
    const auto paint = [&] {
        ++paintings;
        return Image(2, 1, {0, 0, 0, 5});
    };
    const TexturePtr painted = Texture::Deferred(2, 1, paint, alphaOnly);
    EXPECT_EQ(seen(painted), "55|");
    // The pixels can be let go since the painter makes them again, hence the second painting.
    EXPECT_TRUE(painted->ReleasePixels());
    EXPECT_EQ(seen(painted), "55|");
    EXPECT_EQ(paintings, 2);

    const TexturePtr mipmapped = Texture::FromImage(Image(1, 1, {4, 4, 4, 4}), {.alphaOnly = true});
    EXPECT_TRUE(mipmapped->Alpha().empty()) << "mipmaps are made of every colour";
    EXPECT_EQ(mipmapped->GetImage().At(0, 0).r, 4);
}

TEST(Image, ReportsAFileThatWasNotWritten) {
    EXPECT_FALSE(Image(2, 2).WritePng("/no/such/directory/picture.png"));
    // This device opens but takes no data for lack of space, so the failure shows up in writing,
    // not in opening.
    EXPECT_FALSE(Image(2, 2).WritePng("/dev/full"));
}

}  // namespace
}  // namespace Engine
