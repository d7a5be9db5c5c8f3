/*
 * Plays sounds for an object by editing the voice list that Audio keeps, so a source stores no
 * playing state of its own. Play and PlayOneShot add voices that refer back to the source, and
 * Stop and isPlaying find them again by that reference.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/game.h"

namespace rubble {
namespace {

AudioSource& AddSource(Object& object, std::string_view clipName, SoundOptions options, bool playOnEnable) {
    return object.AddWith<AudioSource>([&](AudioSource& source) {
        static_cast<SoundOptions&>(source) = options;
        source.clip = object.game().audio().Clip(clipName);
        source.playOnEnable = playOnEnable;
    });
}

}  // namespace

void AudioSource::Play() {
    if (!live()) return;
    Audio& audio = game().audio();
    // One-shots are spared. The replacement gets a new id, so the device starts it afresh instead
    // of adjusting the old channel.
    std::erase_if(audio.voices_, [&](const Audio::Voice& voice) { return IsMine(voice) && !voice.oneShotVolume; });
    // Options and position can stay unset, because Audio::Advance copies them from the source
    // before the voice is first heard.
    audio.Start({.clip = clip, .source = Ref(*this)});
}

void AudioSource::PlayOneShot(std::shared_ptr<const SoundClip> shot, float volumeScale) {
    if (live()) game().audio().Start({.clip = std::move(shot), .source = Ref(*this), .oneShotVolume = volumeScale});
}

void AudioSource::Stop() {
    std::erase_if(game().audio().voices_, [&](const Audio::Voice& voice) { return IsMine(voice); });
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(game().audio().voices_, [&](const Audio::Voice& voice) { return IsMine(voice); });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

bool AudioSource::IsMine(const Audio::Voice& voice) const { return voice.source && voice.source->get() == this; }

AudioSource& AddSound(Object& object, std::string_view clipName, SoundOptions options) {
    return AddSource(object, clipName, options, false);
}

AudioSource& AddPlayingSound(Object& object, std::string_view clipName, SoundOptions options) {
    return AddSource(object, clipName, options, true);
}

}  // namespace rubble
