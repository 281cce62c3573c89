/*
 * Builds the list of clips from three data files. Instruments are read first, because each track
 * looks its own up by id and takes a copy; scores then turn into notes through the readers in
 * `notation.hpp`. A clip gets its name and length at once, but its samples come from a stored
 * function that calls `Synthesise` later. `AllSounds` does this once and `Sound` searches the
 * result.
 */
#include "art/sound/sounds.hpp"

#include <map>

#include "art/sound/notation.hpp"
#include "art/sound/synthesiser.hpp"
#include "engine/storage/data_node.hpp"

namespace Art {
namespace {

using Instruments = std::map<std::string, Instrument>;

/// Runs a reader of notation on the node's text, and blames the node for what it rejects.
template <class Parse>
auto ReadNotation(const DataNode& node, Parse parse) {
    // The string is a temporary of the return statement, so what `parse` returns must not hold
    // views into it.
    try {
        return parse(node.As<std::string>());
    } catch (const std::invalid_argument& problem) {
        node.Fail(problem.what());
    }
}

// Zero is refused along with negatives, since the synthesiser divides by the attack, release, bend
// and decay times and by the noise's focus.
float Positive(const DataNode& node) {
    if (node.As<float>() <= 0) node.Fail("must be above 0");
    return node.As<float>();
}

Instrument ReadInstrument(const DataNode& row) {
    Instrument instrument;
    instrument.attack = Positive(row["attack"]);
    instrument.release = Positive(row["release"]);
    instrument.vibrato = row.Get("vibrato", 0.0f);
    if (row.Has("pitch")) instrument.pitch = ReadNotation(row["pitch"], ParsePitch);
    if (row.Has("bend")) {
        instrument.bendSemitones = row.Get<Vec2>("bend").x;
        // The seconds are fetched again as a node of their own, so that a bad value is blamed on
        // that element and not on the pair.
        instrument.bendSeconds = Positive(row["bend"].Rows().back());
    }
    if (row.Has("partials")) {
        for (const DataNode& partial : row["partials"].Rows()) {
            const Vec3 values = partial.As<Vec3>();
            instrument.partials.push_back({values.x, values.y, Positive(partial.Rows().back())});
        }
    }
    if (row.Has("noise")) {
        const DataNode noise = row["noise"];
        instrument.noise = {Positive(noise["gain"]), Positive(noise["decay"]), Positive(noise["ratio"]),
                            Positive(noise["focus"])};
    }
    return instrument;
}

// The context comes by value, so one track's octave and default pitch don't carry over to the
// next. Both must be set before `parse` runs, as it refers to this copy.
ScoreTrack ReadTrack(const DataNode& row, const Instruments& instruments, NotationContext context) {
    const auto instrument = instruments.find(row.Get<std::string>("instrument"));
    if (instrument == instruments.end()) row["instrument"].Fail("no such instrument");
    context.octave = row.Get("octave", context.octave);
    context.defaultPitch = instrument->second.pitch;
    const auto parse = [&](std::string_view text) { return ParseNotes(text, context); };
    return {instrument->second, row.Get("gain", 1.0f), ReadNotation(row["notes"], parse)};
}

Score ReadScore(const DataNode& row, const Instruments& instruments) {
    Score score;
    // Rounded up, so 1.5 bars become 2 and there is at least one.
    score.bars = row.Has("bars") ? CeilToInt(Positive(row["bars"])) : 1;
    score.barSeconds = Positive(row["barSeconds"]);
    score.loop = row.Get("loop", false);
    score.room = Clamp01(row.Get("room", 0.0f));
    score.loudness = row.Get("loudness", 0.0f);

    NotationContext context{score.bars, score.barSeconds, {}};
    if (row.Has("chords")) context.chords = ReadNotation(row["chords"], ParseChords);
    for (const DataNode& track : row["tracks"].Rows()) score.tracks.push_back(ReadTrack(track, instruments, context));
    return score;
}

std::vector<SoundClipPtr> ReadSounds() {
    Instruments instruments;
    for (const DataNode& row : DataNode::Load("sounds/instruments.json").Rows()) {
        instruments[row.Get<std::string>("id")] = ReadInstrument(row);
    }
    std::vector<SoundClipPtr> clips;
    for (const char* file : {"sounds/effects.json", "sounds/music.json"}) {
        for (const DataNode& row : DataNode::Load(file).Rows()) {
            const Score score = ReadScore(row, instruments);
            // The function keeps its own copy of the score, because the local one ends with this
            // turn of the loop.
            clips.push_back(std::make_shared<SoundClip>(row.Get<std::string>("id"), SecondsOf(score),
                                                        [score] { return Synthesise(score); }));
        }
    }
    return clips;
}

}  // namespace

const std::vector<SoundClipPtr>& AllSounds() {
    // If the first reading throws, the next call tries again.
    static const std::vector<SoundClipPtr> clips = ReadSounds();
    return clips;
}

SoundClipPtr Sound(std::string_view id) {
    // The first match wins, so an effect hides a piece of music with the same id.
    const auto found = std::ranges::find(AllSounds(), id, &SoundClip::Name);
    if (found == AllSounds().end()) throw std::invalid_argument("There is no sound \"" + std::string(id) + "\"");
    return *found;
}

}  // namespace Art
