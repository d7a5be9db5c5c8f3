// Sound. What is playing goes by the game's unscaled clock, so the game runs the same with or without a device.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/sound_clip.h"
#include "engine/scene/ref.h"

namespace rubble {

class AudioDevice;
class AudioSource;
class Game;

/// How a clip sounds.
struct SoundOptions {
    /// Held to 0..1.
    float volume = 1;
    /// The speed of playback: 2 is an octave up and over in half the time.
    float pitch = 1;
    bool loop = false;
    /// Whether it comes from a place. If not, it is as loud everywhere.
    bool positional = true;
    /// It is at full volume up to `minDistance`, and fades to silence at `maxDistance`.
    float minDistance = 15;
    float maxDistance = 300;
};

/// The game's clips and everything that is sounding. Sounds that belong to an object are an `AudioSource`'s.
class Audio {
public:
    /// Only so many voices, the loudest, are heard at once. The others go on silently.
    static constexpr int kMostAudible = 32;
    /// Of those, only so many of one clip: more would only make it harsh.
    static constexpr int kMostAudiblePerClip = 5;

    explicit Audio(Game& game);
    ~Audio();

    /// For everything, in 0..1.
    float masterVolume = 1;
    /// Where positional sounds are heard from. It follows the main camera while there is one.
    Pose listener;

    /// The clip in the asset "sounds/`name`.wav", read once. A missing one is logged as an error and is null, which
    /// everything here takes for silence.
    std::shared_ptr<const SoundClip> Clip(std::string_view name);

    /// Plays a clip once, from no place, to its end even if the scene changes.
    void Play(std::shared_ptr<const SoundClip> clip, SoundOptions options = {});
    /// The same from a point in the world.
    void PlayAt(std::shared_ptr<const SoundClip> clip, Vec3 position, SoundOptions options = {});

    /// How many voices are playing the clip of that name, heard or not.
    int CountPlaying(std::string_view name);

    /// Makes the game audible from now on.
    void Connect(std::unique_ptr<AudioDevice> device);
    /// Moves every voice on. The game calls it once a frame.
    void Update();
    /// Silences the device until the next `Update`, from which every voice goes on where it was.
    void Hush();

private:
    friend class AudioSource;

    struct Voice {
        std::uint64_t id = 0;
        std::shared_ptr<const SoundClip> clip;
        SoundOptions options;
        Vec3 position;
        /// A voice with a source follows its place and options, and ends with it.
        std::optional<Ref<AudioSource>> source;
        /// Set for a source's one-shot, which scales its volume and never loops.
        std::optional<float> oneShotVolume;
        /// Seconds into the clip.
        float time = 0;
        bool fresh = true;
    };

    void Start(Voice voice);
    /// False once the voice is over.
    bool Advance(Voice& voice) const;
    void FeedDevice();

    Game& game_;
    std::vector<Voice> voices_;
    std::uint64_t lastVoice_ = 0;
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace rubble
