/*
 * Writes each clip of AllSounds as a WAV file into the output's sounds folder and prints its path;
 * files are named after clips, so clip names must be unique.
 */
#include "art/sound/sounds.hpp"

#include "engine/storage/files.hpp"
#include "gallery/gallery.hpp"

namespace Gallery {
namespace {

const Family kSounds("sounds", "Every effect and piece of music, as WAV files", [] {
    const std::filesystem::path directory = OutputDirectory() / "sounds";
    for (const SoundClipPtr& clip : Art::AllSounds()) {
        const std::filesystem::path file = directory / (clip->Name() + ".wav");
        Files::Replace(file, clip->EncodeWav());
        fmt::print("{}\n", file.string());
    }
});

}  // namespace
}  // namespace Gallery
