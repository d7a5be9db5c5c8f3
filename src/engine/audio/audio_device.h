#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/core/sound_clip.h"

namespace rubble {

/// A voice as it should be heard now.
struct AudibleVoice {
    std::uint64_t id = 0;
    std::shared_ptr<const SoundClip> clip;
    /// Where in the clip to begin, in seconds, if it is not sounding yet.
    float time = 0;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// Towards the sound, in the listener's own space; zero for one that comes from no place.
    Vec3 direction;
};

/// Something that makes voices heard.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Starts, adjusts and stops its channels so that exactly these voices sound.
    virtual void Sound(std::span<const AudibleVoice> voices) = 0;
};

/// The system's default output.
Result<std::unique_ptr<AudioDevice>> OpenAudioDevice();

}  // namespace rubble
