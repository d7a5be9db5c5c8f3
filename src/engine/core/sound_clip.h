// Recorded sound, and the .wav files that hold it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace rubble {

/// One channel of 16-bit samples.
struct SoundClip {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    /// In seconds, at pitch 1.
    float length() const { return static_cast<float>(samples.size()) / sampleRate; }
};

/// Reads 16-bit PCM. Several channels are mixed into one.
Result<SoundClip> DecodeWav(std::string_view bytes);
std::string EncodeWav(const SoundClip& clip);

}  // namespace rubble
