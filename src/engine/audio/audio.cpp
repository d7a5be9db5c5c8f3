/*
 * Keeps a list of voices that move on by unscaled time whether or not a device is connected, and
 * hands the device a new selection each frame. Clips enter through Start, which only adds to the
 * list, so nothing is heard before the next Update. Update first advances voices and drops those
 * that are over; then FeedDevice works out gain and direction from the listener, and Loudest cuts
 * the result to the limits on voices.
 */
#include "engine/audio/audio.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/streaming_assets.h"
#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/resources.h"

namespace rubble {
namespace {

// Keeps playback moving forwards, so that a voice that does not loop reaches its end.
constexpr float kLowestPitch = 0.01f;
constexpr float kFaintestGain = 0.002f;
/// A sound nearer than this, such as the gun in the player's hand, is heard in both ears.
constexpr float kCentredWithin = 3;

float PitchOf(const SoundOptions& options) { return std::max(kLowestPitch, options.pitch); }

/// Falls as the inverse of the distance, bent down so that it reaches zero.
float Attenuation(const SoundOptions& options, float distance) {
    if (distance <= options.minDistance) return 1;
    // With the default 15 and 300, a distance of 157.5 gives 0.5 here and a gain of 15 / 157.5 *
    // 0.75, about 0.07; at 300 the last factor is zero.
    const float out = InverseLerp(options.minDistance, options.maxDistance, distance);
    return options.minDistance / distance * (1 - out * out);
}

Result<SoundClip> ReadClip(const StreamingAssets& assets, std::string_view path) {
    const Result<std::string> bytes = assets.Read(path);
    if (!bytes) return bytes.failure();
    return DecodeWav(*bytes);
}

std::vector<AudibleVoice> Loudest(std::vector<AudibleVoice> voices) {
    // The sort must be stable, because FeedDevice relies on its newest-first order surviving among
    // equal gains.
    std::ranges::stable_sort(voices, std::greater(), &AudibleVoice::gain);
    std::vector<AudibleVoice> chosen;
    for (AudibleVoice& voice : voices) {
        if (chosen.size() == Audio::kMostAudible) break;
        // A clip at its limit is passed over rather than ending the search, which leaves room for
        // quieter voices of other clips.
        if (std::ranges::count(chosen, voice.clip, &AudibleVoice::clip) < Audio::kMostAudiblePerClip) {
            chosen.push_back(std::move(voice));
        }
    }
    return chosen;
}

}  // namespace

Audio::Audio(Game& game) : game_(game) {}

Audio::~Audio() = default;

std::shared_ptr<const SoundClip> Audio::Clip(std::string_view name) {
    const std::string path = fmt::format("sounds/{}.wav", name);
    return game_.resources().Cached<SoundClip>(path, [&]() -> std::shared_ptr<const SoundClip> {
        Result<SoundClip> clip = ReadClip(StreamingAssets(game_.assetsFolder()), path);
        if (clip) return std::make_shared<const SoundClip>(*std::move(clip));
        game_.resources().ReportMissing(path, clip.reason());
        return nullptr;
    });
}

void Audio::Play(std::shared_ptr<const SoundClip> clip, SoundOptions options) {
    options.positional = false;
    PlayAt(std::move(clip), {}, options);
}

void Audio::PlayAt(std::shared_ptr<const SoundClip> clip, Vec3 position, SoundOptions options) {
    // Nothing could ever stop a loop that has no source.
    options.loop = false;
    Start({.clip = std::move(clip), .options = options, .position = position});
}

int Audio::CountPlaying(std::string_view name) {
    // A missing clip counts as 0, since Start keeps null clips out of the list.
    return static_cast<int>(std::ranges::count(voices_, Clip(name), &Voice::clip));
}

void Audio::Connect(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }

void Audio::Update() {
    for (Voice& voice : voices_) {
        // A null clip marks the voice for removal below.
        if (!Advance(voice)) voice.clip = nullptr;
    }
    std::erase_if(voices_, [](const Voice& voice) { return !voice.clip; });
    if (device_) FeedDevice();
}

void Audio::Hush() {
    if (device_) device_->Sound({});
}

void Audio::Start(Voice voice) {
    if (!voice.clip) return;
    // Ids begin at 1, because the OpenAL device takes 0 for a free channel.
    voice.id = ++lastVoice_;
    voices_.push_back(std::move(voice));
}

bool Audio::Advance(Voice& voice) const {
    if (voice.source) {
        const AudioSource* const source = voice.source->get();
        if (!source) return false;
        voice.position = source->object().position();
        // Copies the options afresh every frame, so the one-shot scale below never builds up: a
        // source at 0.5 with a scale of 0.5 stays at 0.25.
        voice.options = *source;
        if (voice.oneShotVolume) {
            voice.options.volume *= *voice.oneShotVolume;
            voice.options.loop = false;
        }
    }
    // It was started during this frame, and is heard from the frame's end.
    if (std::exchange(voice.fresh, false)) return true;
    voice.time += game_.clock().unscaledDeltaTime() * PitchOf(voice.options);
    if (voice.options.loop) voice.time = Wrap(voice.time, voice.clip->length());
    return voice.options.loop || voice.time < voice.clip->length();
}

void Audio::FeedDevice() {
    if (const Ref<Camera> camera = game_.graphics().mainCamera()) listener = camera->object().pose();
    std::vector<AudibleVoice> audible;
    // Newest first, so that among equally loud voices the one that just began is heard.
    for (auto voice = voices_.rbegin(); voice != voices_.rend(); ++voice) {
        const SoundOptions& options = voice->options;
        const Vec3 offset = options.positional ? voice->position - listener.position : Vec3();
        const float distance = Length(offset);
        const float gain = Clamp01(masterVolume) * Clamp01(options.volume) * Attenuation(options, distance);
        // Put as a negation so that a gain that is not a number is dropped too.
        if (!(gain >= kFaintestGain)) continue;
        // The near case also covers a distance of zero, which must not reach the division.
        const Vec3 direction = distance < kCentredWithin ? Vec3() : Inverse(listener.rotation) * (offset / distance);
        audible.push_back({voice->id, voice->clip, voice->time, gain, PitchOf(options), options.loop, direction});
    }
    // An empty list is passed on as well, since that is what stops the last channels.
    device_->Sound(Loudest(std::move(audible)));
}

}  // namespace rubble
