/*
 * Text becomes notes in two passes: `ParseChords` gives one chord a bar, and `ParseNotes` reads
 * its steps against a context that holds those chords. Both cut text up with `Pieces`, and letters
 * go through `TakePitchClass`, which eats the front of a view and leaves the rest to its caller.
 * Text that doesn't fit ends in `Reject`, whose exception `ReadNotation` passes on to the data
 * node.
 */
#include "art/sound/notation.hpp"

#include <cctype>
#include <map>
#include <ranges>
#include <stdexcept>
#include <string>

namespace Art {
namespace {

constexpr int kOctave = 12;
constexpr float kUnaccented = 0.65f;

[[noreturn]] void Reject(std::string_view what, std::string_view text) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not " + std::string(what));
}

// The pieces are views into `text`, which must outlive them. Empty ones are dropped, so doubled
// spaces or a bar line at either end add nothing.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator)) {
        if (!piece.empty()) pieces.emplace_back(piece.begin(), piece.end());
    }
    return pieces;
}

bool IsOneDigit(std::string_view text) { return text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0])); }

/// Takes a letter and its sharp or flat off the front of `text`; semitones above C.
int TakePitchClass(std::string_view& text) {
    // A letter's index is its semitone, with spaces holding the places between: D is 2, F is 5, B
    // is 11.
    constexpr std::string_view kLetters = "C D EF G A B";
    const std::size_t letter = text.empty() ? kLetters.npos : kLetters.find(text[0]);
    if (letter == kLetters.npos) Reject("a note", text);
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

// A digit picks a tone of the bar's chord and climbs an octave whenever it runs past the end. With
// the tones 0, 4, 7 in octave 4, "5" has `tone` 4, so 12 * (4 + 1 + 1) + 4 = 76.
float StepPitch(std::string_view text, int bar, const NotationContext& context) {
    if (text == "x" || text == "X") return context.defaultPitch;
    if (!IsOneDigit(text)) return ParsePitch(text);
    if (context.chords.empty() || text == "0") Reject("a tone of a chord of this score", text);
    const Chord& chord = context.chords[bar % context.chords.size()];
    const int tone = text[0] - '1', size = static_cast<int>(chord.size());
    return static_cast<float>(kOctave * (context.octave + 1 + tone / size) + chord[tone % size]);
}

}  // namespace

float ParsePitch(std::string_view name) {
    std::string_view octave = name;
    const int pitchClass = TakePitchClass(octave);
    if (!IsOneDigit(octave)) Reject("a note", name);
    return static_cast<float>(kOctave * (octave[0] - '0' + 1) + pitchClass);
}

std::vector<Chord> ParseChords(std::string_view text) {
    static const std::map<std::string_view, Chord> kShapes = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    std::vector<Chord> chords;
    for (const std::string_view name : Pieces(text, ' ')) {
        std::string_view shape = name;
        int root = TakePitchClass(shape);
        if (!kShapes.contains(shape)) Reject("a chord", name);
        // Roots from G up drop an octave, which keeps an accompaniment close to the C of its octave.
        if (root >= 7) root -= kOctave;
        // `emplace_back` copies the shape, so the shared table stays as it is. "Am" has root 9 -
        // 12 = -3 and becomes -3, 0, 4.
        for (int& tone : chords.emplace_back(kShapes.at(shape))) tone += root;
    }
    return chords;
}

std::vector<Note> ParseNotes(std::string_view text, const NotationContext& context) {
    const std::vector<std::string_view> bars = Pieces(text, '|');
    // A pattern of 2 bars plays twice in a score of 4; one of 3 bars, or one longer than the
    // score, is refused.
    if (bars.empty() || context.bars % bars.size() != 0) Reject("a pattern that fills the score's bars evenly", text);

    std::vector<Note> notes;
    // Where the latest step's notes begin, kept across bars so that "-" can hold a note over a bar
    // line. A rest moves it to the end, so a "-" after one lengthens nothing.
    std::size_t firstHeld = 0;
    for (int bar = 0; bar < context.bars; ++bar) {
        const std::vector<std::string_view> steps = Pieces(bars[bar % bars.size()], ' ');
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const float length = context.barSeconds / static_cast<float>(steps.size());
            if (steps[i] == "-") {
                for (Note& held : notes | std::views::drop(firstHeld)) held.length += length;
                continue;
            }
            firstHeld = notes.size();
            if (steps[i] == ".") continue;
            for (const std::string_view tone : Pieces(steps[i], '+')) {
                const std::size_t slide = tone.find('>');
                const float pitch = StepPitch(tone.substr(0, slide), bar, context);
                notes.push_back(
                    {.start = static_cast<float>(bar) * context.barSeconds + static_cast<float>(i) * length,
                     .length = length,
                     .pitch = pitch,
                     .endPitch = slide == tone.npos ? pitch : StepPitch(tone.substr(slide + 1), bar, context),
                     .gain = tone == "x" ? kUnaccented : 1});
            }
        }
    }
    return notes;
}

}  // namespace Art
