/*
 * Turns .wav bytes into a clip of one channel and back. Decoding checks the outer header, finds
 * the format and data chunks by name, and averages the channels of each frame; encoding builds its
 * chunks from the inside out. Both go through helpers that read and write numbers lowest byte
 * first.
 */
#include "engine/core/sound_clip.h"

#include <algorithm>

namespace rubble {
namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormatSize = 16;
constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kSampleBytes = 2;
constexpr std::uint32_t kHighestRate = 384'000;

// Works down from the last byte, which weighs most: bytes 44 AC give 0xAC44, or 44100. The caller
// makes sure that `at + size` lies within `bytes`.
std::uint32_t NumberAt(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t number = 0;
    while (size-- > 0) number = number << 8 | static_cast<std::uint8_t>(bytes[at + size]);
    return number;
}

void AppendNumber(std::string& bytes, std::size_t number, int size) {
    for (; size > 0; --size, number >>= 8) bytes += static_cast<char>(number & 255);
}

/// The body of the first chunk of that name; empty if there is none.
std::string_view FindChunk(std::string_view chunks, std::string_view name) {
    while (chunks.size() >= kChunkHeaderSize) {
        const std::size_t size = NumberAt(chunks, 4, 4);
        // `substr` cuts the size down to what is there, so a file that ends early still yields its
        // data.
        if (chunks.starts_with(name)) return chunks.substr(kChunkHeaderSize, size);
        // A body of odd size is followed by a padding byte: size 5 skips 8 + 5 + 1 = 14. The limit
        // keeps a size past the end from removing more than there is.
        chunks.remove_prefix(std::min(chunks.size(), kChunkHeaderSize + size + size % 2));
    }
    return {};
}

std::string Chunk(std::string name, std::string_view body) {
    AppendNumber(name, body.size(), 4);
    return name.append(body);
}

}  // namespace

Result<SoundClip> DecodeWav(std::string_view bytes) {
    if (bytes.size() < kRiffHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        return Failure{"not a .wav file"};
    }
    const std::string_view format = FindChunk(bytes.substr(kRiffHeaderSize), "fmt ");
    const std::string_view data = FindChunk(bytes.substr(kRiffHeaderSize), "data");
    if (format.size() < kFormatSize || NumberAt(format, 0, 2) != kPcm || NumberAt(format, 14, 2) != 8 * kSampleBytes) {
        return Failure{"not 16-bit PCM"};
    }
    const std::size_t channels = NumberAt(format, 2, 2);
    const std::uint32_t rate = NumberAt(format, 4, 4);
    if (channels == 0 || rate == 0 || rate > kHighestRate) return Failure{"impossible channel count or sample rate"};

    // Rounds down, so an incomplete last frame is dropped and the loop stays within `data`.
    SoundClip clip{static_cast<int>(rate), std::vector<std::int16_t>(data.size() / (channels * kSampleBytes))};
    if (clip.samples.empty()) return Failure{"no samples"};
    std::size_t at = 0;
    for (std::int16_t& sample : clip.samples) {
        // An int holds the sum even for 65535 channels, the most that two bytes can state.
        int sum = 0;
        for (std::size_t channel = 0; channel < channels; ++channel, at += kSampleBytes) {
            sum += static_cast<std::int16_t>(NumberAt(data, at, kSampleBytes));
        }
        sample = static_cast<std::int16_t>(sum / static_cast<int>(channels));
    }
    return clip;
}

std::string EncodeWav(const SoundClip& clip) {
    std::string format;
    AppendNumber(format, kPcm, 2);
    AppendNumber(format, 1, 2);  // Channels.
    AppendNumber(format, clip.sampleRate, 4);
    AppendNumber(format, clip.sampleRate * kSampleBytes, 4);
    AppendNumber(format, kSampleBytes, 2);
    AppendNumber(format, 8 * kSampleBytes, 2);

    std::string data;
    for (const std::int16_t sample : clip.samples) AppendNumber(data, static_cast<std::uint16_t>(sample), kSampleBytes);
    // `Chunk` adds no padding byte; 16 bytes of format and two for each sample keep the bodies
    // even.
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace rubble
