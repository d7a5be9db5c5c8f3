/*
 * Keeps a table of named sounds and starts each playback as a separate child source. Every lookup
 * goes through `Find`, which drops dead playbacks first, so an empty `source` list means that the
 * sound is not playing. `AddPlayback` prepares a source without starting it, which lets the caller
 * adjust place, volume and pitch before `Play`.
 */
#include "voxel/classic/sound_manager.h"

#include <algorithm>

#include "engine/game.h"

namespace rubble {

void SoundManager::OnCreate() {
    object().KeepAcrossScenes();
    if (instance) {
        object().Destroy();
    } else {
        instance = *this;
    }
}

void SoundManager::Play(std::string_view name, std::string_view auth, bool ignoreExisting) {
    Sound* const sound = Find(name);
    if (sound && (ignoreExisting || sound->source.empty())) AddPlayback(*sound, auth).Play();
}

void SoundManager::Play(std::string_view name, std::string_view auth, bool ignoreExisting, Vec3 pos,
                        bool pitchRandomize, float volumescale) {
    Sound* const sound = Find(name);
    if (!sound || (!ignoreExisting && !sound->source.empty())) return;
    AudioSource& playback = AddPlayback(*sound, auth);
    playback.object().SetPosition(pos);
    playback.positional = sound->use3Daudio;
    playback.volume *= volumescale;
    // Shifts this playback only, not the table entry: a pitch of 1 with a `pitchRandomize` of 0.2
    // gives 0.8 to 1.2.
    if (pitchRandomize) playback.pitch += pitches_.Float(-sound->pitchRandomize, sound->pitchRandomize);
    playback.Play();
}

void SoundManager::Stop(std::string_view name) {
    Sound* const sound = Find(name);
    if (!sound) return;
    // The list is emptied before its sources are destroyed, so the entry reads as not playing at
    // once.
    for (const Ref<AudioSource>& playback : std::exchange(sound->source, {})) {
        playback->Stop();
        playback->object().Destroy();
    }
}

void SoundManager::Stop(std::string_view name, std::string_view auth) {
    // A match stops all playbacks of the sound, including earlier ones that someone else started.
    if (const Sound* const sound = Find(name); sound && sound->auth == auth) Stop(name);
}

bool SoundManager::IsPlaying(std::string_view name) {
    const Sound* const sound = Find(name);
    return sound && !sound->source.empty();
}

bool SoundManager::IsPlayingArray(std::span<const std::string> names) {
    for (const std::string& name : names) {
        const Sound* const sound = Find(name);
        if (!sound) return false;
        if (!sound->source.empty()) return true;
    }
    return false;
}

Sound* SoundManager::Find(std::string_view name) {
    // With duplicate names the first entry wins. The returned pointer leads into `sounds`, so it
    // must not be kept while that vector changes.
    const auto found = std::ranges::find(sounds, name, &Sound::name);
    if (found == sounds.end()) {
        // Spelt so on purpose: it is the warning's long-standing text, which readers of the log look for.
        game().log().Warning("Sound whit name {} not found!", name);
        return nullptr;
    }
    PruneDead(found->source);
    return &*found;
}

AudioSource& SoundManager::AddPlayback(Sound& sound, std::string_view auth) {
    constexpr float kLingerSeconds = 0.1f;
    AudioSource& playback = object().AddChild(sound.name + " source").Add<AudioSource>();
    playback.clip = sound.clip;
    playback.volume = sound.volume;
    playback.pitch = sound.pitch;
    playback.loop = sound.loop;
    playback.positional = false;
    playback.maxDistance = sound.maxDis;
    sound.source.emplace_back(playback);
    sound.auth = auth;
    // A clip of 2 seconds keeps its child for 2.1 seconds, and a missing clip counts as length 0.
    // A looping source stays until `Stop` removes it.
    if (!sound.loop) playback.object().DestroyAfter((sound.clip ? sound.clip->length() : 0) + kLingerSeconds);
    return playback;
}

}  // namespace rubble
