/*
 * Plays voices through OpenAL on a fixed pool of sources, as many as may be audible at once. Sound
 * matches the wanted voices to channels by id: a channel whose voice is absent is stopped and
 * freed, a voice that has a channel is adjusted, and any other starts on a free one. Samples are
 * uploaded when a clip is first started and stay in their buffer until the device is destroyed.
 * OpenAudioDevice hands over the OpenAL device and context, which the destructor releases.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/audio/audio.h"

namespace rubble {
namespace {

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        // OpenAL calls act on the current context, so this must come before the sources are made.
        alcMakeContextCurrent(context);
        // Gains arrive with distance already in them.
        alDistanceModel(AL_NONE);
        for (Channel& channel : channels_) alGenSources(1, &channel.source);
    }

    ~OpenAlDevice() override {
        // Sources go first because OpenAL will not delete a buffer that is still attached to one.
        // Likewise, the context must be gone before its device can close.
        for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void Sound(std::span<const AudibleVoice> voices) override {
        // Freeing comes before starting, so that with all 32 channels taken, a new voice can have
        // the channel of one that just dropped out.
        for (Channel& channel : channels_) {
            if (channel.voice == kFree || std::ranges::count(voices, channel.voice, &AudibleVoice::id)) continue;
            alSourceStop(channel.source);
            channel.voice = kFree;
        }
        for (const AudibleVoice& voice : voices) {
            if (const Channel* const channel = FindChannel(voice.id)) {
                Adjust(*channel, voice);
            } else if (Channel* const free = FindChannel(kFree)) {
                Start(*free, voice);
            }
        }
    }

private:
    static constexpr std::uint64_t kFree = 0;

    struct Channel {
        ALuint source = 0;
        std::uint64_t voice = kFree;
    };

    Channel* FindChannel(std::uint64_t voice) {
        const auto found = std::ranges::find(channels_, voice, &Channel::voice);
        return found == channels_.end() ? nullptr : &*found;
    }

    ALuint BufferOf(const std::shared_ptr<const SoundClip>& clip) {
        // The key shares ownership of the clip, so its address cannot pass to another clip while
        // the buffer exists.
        const auto [entry, isNew] = buffers_.try_emplace(clip);
        if (isNew) {
            alGenBuffers(1, &entry->second);
            const auto bytes = static_cast<ALsizei>(std::span(clip->samples).size_bytes());
            alBufferData(entry->second, AL_FORMAT_MONO16, clip->samples.data(), bytes, clip->sampleRate);
        }
        return entry->second;
    }

    void Start(Channel& channel, const AudibleVoice& voice) {
        channel.voice = voice.id;
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
        // The offset applies to the attached buffer, so it follows AL_BUFFER. It lets a voice that
        // was silent for 2 seconds at normal pitch come in 2 seconds along.
        alSourcef(channel.source, AL_SEC_OFFSET, voice.time);
        Adjust(channel, voice);
        alSourcePlay(channel.source);
    }

    static void Adjust(const Channel& channel, const AudibleVoice& voice) {
        alSourcef(channel.source, AL_GAIN, voice.gain);
        alSourcef(channel.source, AL_PITCH, voice.pitch);
        alSourcei(channel.source, AL_LOOPING, voice.loop);
        // OpenAL's listener looks down -z.
        alSource3f(channel.source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<Channel, Audio::kMostAudible> channels_;
    std::map<std::shared_ptr<const SoundClip>, ALuint> buffers_;
};

}  // namespace

Result<std::unique_ptr<AudioDevice>> OpenAudioDevice() {
    ALCdevice* const device = alcOpenDevice(nullptr);
    if (!device) return Failure{"no sound device was found"};
    ALCcontext* const context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return Failure{"the sound device cannot be used"};
    }
    return std::unique_ptr<AudioDevice>(std::make_unique<OpenAlDevice>(device, context));
}

}  // namespace rubble
