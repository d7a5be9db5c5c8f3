#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace rubble {

/// An entry of the `SoundManager`'s table.
struct Sound {
    std::string name;
    std::shared_ptr<const SoundClip> clip;
    /// Its playbacks, some of which may be over.
    std::vector<Ref<AudioSource>> source;
    /// Who started the latest playback.
    std::string auth;
    float volume = 0;
    float pitch = 0;
    bool loop = false;
    /// Whether a playback that is given a place is heard from there, and no further than `maxDis`.
    bool use3Daudio = false;
    float maxDis = 0;
    /// How far a random pitch strays to either side.
    float pitchRandomize = 0;
};

/// Plays destruction sounds by name, each playback on a child of its own. The first manager outlives its scene,
/// and later ones remove themselves.
class SoundManager : public Component {
public:
    /// Static on purpose: every caller reaches the one through it, and it reads as none once that one is gone.
    static inline Ref<SoundManager> instance;

    std::vector<Sound> sounds;

    /// Unless `ignoreExisting`, a sound that is already playing is not started again.
    void Play(std::string_view name, std::string_view auth, bool ignoreExisting = true);
    void Play(std::string_view name, std::string_view auth, bool ignoreExisting, Vec3 pos, bool pitchRandomize,
              float volumescale);
    void Stop(std::string_view name);
    /// Only if `auth` started the latest playback.
    void Stop(std::string_view name, std::string_view auth);
    bool IsPlaying(std::string_view name);
    /// Whether any of them is playing. An unknown name ends the search.
    bool IsPlayingArray(std::span<const std::string> names);

    void OnCreate() override;

private:
    /// The sound, with only its live playbacks; or null and a warning.
    Sound* Find(std::string_view name);
    /// A source that is ready to play, and goes by itself unless it loops.
    AudioSource& AddPlayback(Sound& sound, std::string_view auth);

    Random pitches_;
};

}  // namespace rubble
