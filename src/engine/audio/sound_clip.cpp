/*
 * Makes a clip's samples on first demand and packs them as a WAV file in memory. The encoder also
 * goes through `GetSamples`, so it may be the call that pays for the generating.
 */
#include "engine/audio/sound_clip.hpp"

#include <utility>

namespace Engine {
namespace {

template <typename Unsigned>
void AppendLittleEndian(std::string& bytes, Unsigned value) {
    // Shifting puts the low byte first whatever the machine's own byte order: 0x1234 becomes 34
    // 12.
    for (std::size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

SoundClip::SoundClip(std::string name, float seconds, std::function<Samples()> generate)
    : name_(std::move(name)), seconds_(seconds), generate_(std::move(generate)) {}

const SoundClip::Samples& SoundClip::GetSamples() const {
    // Concurrent callers wait here until the samples are complete. If the generator throws, the
    // flag stays unset and the next call runs it again.
    std::call_once(generated_, [this] { samples_ = generate_(); });
    return samples_;
}

std::string SoundClip::EncodeWav() const {
    // The 36 bytes are 4 for "WAVE", 8 + 16 for the format chunk and 8 for the head of the data
    // chunk.
    constexpr std::uint32_t kHeaderAfterSize = 36, kFormatSize = 16;
    constexpr std::uint16_t kPcm = 1, kChannels = 1, kBytesPerSample = 2;
    const Samples& samples = GetSamples();
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderAfterSize + dataSize);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatSize);
    AppendLittleEndian(bytes, kPcm);
    AppendLittleEndian(bytes, kChannels);
    AppendLittleEndian<std::uint32_t>(bytes, kSampleRate);
    // Bytes per second: 44100 * 2 = 88200.
    AppendLittleEndian<std::uint32_t>(bytes, kSampleRate * kBytesPerSample);
    AppendLittleEndian(bytes, kBytesPerSample);
    AppendLittleEndian<std::uint16_t>(bytes, 8 * kBytesPerSample);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize);
    for (const std::int16_t sample : samples) AppendLittleEndian<std::uint16_t>(bytes, sample);
    return bytes;
}

}  // namespace Engine
