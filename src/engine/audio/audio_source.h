#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace rubble {

/// A sound that comes from an object. Changes to its options are heard at once. It falls silent when it is disabled
/// or its object is deactivated, and cannot be played until it is live again.
class AudioSource : public Component, public SoundOptions {
public:
    std::shared_ptr<const SoundClip> clip;
    /// Whether it plays every time it becomes live.
    bool playOnEnable = false;

    /// Plays `clip` from its start, in place of an earlier `Play`.
    void Play();
    /// Plays any clip once, on top of whatever else is playing.
    void PlayOneShot(std::shared_ptr<const SoundClip> shot, float volumeScale = 1);
    /// Stops its one-shots too.
    void Stop();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    bool IsMine(const Audio::Voice& voice) const;
};

/// Gives `object` a source for the clip of that name, which waits to be played.
AudioSource& AddSound(Object& object, std::string_view clipName, SoundOptions options = {});
/// The same, playing whenever the object becomes active.
AudioSource& AddPlayingSound(Object& object, std::string_view clipName, SoundOptions options = {});

}  // namespace rubble
