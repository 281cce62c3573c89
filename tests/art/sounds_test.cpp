/*
 * Measures the raw samples of the clips AllSounds returns, and compares parsed notation with
 * worked note values and with text it must refuse.
 */
#include "art/sound/sounds.hpp"

#include <gtest/gtest.h>

#include "art/sound/notation.hpp"

namespace Art {
namespace {

TEST(Sounds, NoneIsFaintOrClipsOrClicks) {
    for (const SoundClipPtr& clip : AllSounds()) {
        SCOPED_TRACE(clip->Name());
        const SoundClip::Samples& samples = clip->GetSamples();
        ASSERT_NEAR(static_cast<double>(samples.size()), clip->Seconds() * kSampleRate, 1);

        int peak = 0, steepest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            // The largest jump between neighbouring samples is the yardstick for the loop seam
            // below.
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_LT(peak, 31000);
        EXPECT_GT(peak, 6000);

        const bool loops = clip->Seconds() > 20 || clip->Name().ends_with("_loop");
        if (loops) {
            // A loop runs from its last sample into its first, so that jump must be under half the
            // steepest one inside the clip.
            EXPECT_LT(std::abs(samples.front() - samples.back()), steepest / 2);
        } else {
            EXPECT_EQ(samples.front(), 0);
            EXPECT_EQ(samples.back(), 0);
        }
    }
}

TEST(Notation, ReadsHoldsSlidesAndChordTones) {
    // The text is played once per chord. Its four tokens last 0.5 each: "-" stretches the slide to
    // 1, "." is silent, and 2+4 takes the second and fourth chord tones, 52 and 60 over C, then 48
    // and 57 over Am.
    const std::vector<Note> notes = ParseNotes("F#4>Bb4 - . 2+4", {2, 2.0f, ParseChords("C Am"), 3});
    const std::vector<std::array<float, 4>> expected = {{0, 1, 66, 70}, {1.5f, 0.5f, 52, 52}, {1.5f, 0.5f, 60, 60},
                                                        {2, 1, 66, 70}, {3.5f, 0.5f, 48, 48}, {3.5f, 0.5f, 57, 57}};
    std::vector<std::array<float, 4>> read;
    for (const Note& note : notes) read.push_back({note.start, note.length, note.pitch, note.endPitch});
    EXPECT_EQ(read, expected);
}

TEST(Notation, RejectsBadText) {
    for (const char* text : {"", "H4", "C", "C44", "C4>", "1", "C4 | C4"}) {
        EXPECT_THROW(ParseNotes(text, {3, 1.0f, {}}), std::invalid_argument) << text;
    }
    EXPECT_THROW(ParseChords("Csus"), std::invalid_argument);
}

}  // namespace
}  // namespace Art
