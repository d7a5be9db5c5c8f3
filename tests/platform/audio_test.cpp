#include <gmock/gmock.h>

#include <numeric>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/streaming_assets.h"
#include "engine/platform/desktop.h"
#include "engine/scene/resources.h"
#include "support/test_game.h"

namespace rubble {
namespace {

std::shared_ptr<const SoundClip> OneSecond() {
    // 100 samples at a rate of 100 a second, all zero.
    return std::make_shared<SoundClip>(100, std::vector<std::int16_t>(100));
}

class Sounds : public testing::Test {
protected:
    struct Ear : AudioDevice {
        explicit Ear(std::vector<AudibleVoice>& heard) : heard(heard) {}
        // Each call replaces the list, so it holds only what was audible last. The voices are
        // copied because the span belongs to the caller.
        void Sound(std::span<const AudibleVoice> voices) override { heard.assign(voices.begin(), voices.end()); }
        std::vector<AudibleVoice>& heard;
    };

    Sounds() {
        game.audio().Connect(std::make_unique<Ear>(heard));
        source.clip = OneSecond();
    }

    // Declared before the game so that it is destroyed after it: the game owns the Ear, which
    // keeps a reference to this list.
    std::vector<AudibleVoice> heard;
    TestGame game;
    AudioSource& source = game.Create("Speaker").Add<AudioSource>();
};

TEST_F(Sounds, AClipLastsItsLengthOverItsPitchWhateverTheTimeScale) {
    game.clock().timeScale = 0;
    source.pitch = 2;
    source.Play();
    // At double pitch the one-second clip lasts 0.5 s, so it still plays at 0.45 and is over at
    // 0.55, though game time stands still.
    game.Play(0.45f);
    EXPECT_TRUE(source.isPlaying());
    game.Play(0.1f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(heard.empty());
}

TEST_F(Sounds, ALoopOutlastsOneShotsAndEndsWithItsObject) {
    source.loop = source.playOnEnable = true;
    source.Play();
    source.PlayOneShot(OneSecond(), 0.5f);
    // Playing again restarts the source's own voice and adds none: the loop and the one-shot make
    // two.
    source.Play();
    game.Frames(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].gain, 0.5f);
    game.Play(3);
    EXPECT_EQ(heard.size(), 1u);

    source.object().SetActive(false);
    // An inactive object cannot start a sound; the sound heard after reactivation comes from
    // playOnEnable.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    source.object().SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    source.object().Destroy();
    game.Frames(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Sounds, AreHeardFromTheirSideAndFadeWithDistanceMuteAndPause) {
    // The listener faces +x, so a source towards -z is on its right, where the direction's x is 1.
    game.audio().listener = {{}, Euler(0, 90, 0)};
    source.object().SetPosition({0, 0, -2 * source.minDistance});
    source.volume = 2;
    source.Play();
    game.Frames(1);
    // At twice the minimum distance the gain halves. The volume of 2 counts as 1, or this would be
    // near 1.
    EXPECT_NEAR(heard.at(0).gain, 0.5f, 0.01f);
    EXPECT_NEAR(heard.at(0).direction.x, 1, 0.001f);

    source.object().SetPosition({source.maxDistance, 0, 0});
    game.Frames(1);
    EXPECT_TRUE(heard.empty());
    // Without a position the distance no longer matters, and the same source is back at full gain.
    source.positional = false;
    game.Frames(1);
    EXPECT_EQ(heard.at(0).gain, 1);

    game.SetPaused(true);
    // No frame is played in between: pausing itself has to silence the device.
    EXPECT_TRUE(heard.empty());
    game.audio().masterVolume = 0;
    game.Frames(1);
    // A muted source keeps its place in the clip and still counts as playing.
    EXPECT_TRUE(heard.empty() && source.isPlaying());
}

TEST_F(Sounds, OnlyTheLoudestAreHeardAndOneClipCannotCrowdOutTheRest) {
    for (int count = 0; count < 100; ++count) {
        game.audio().Play(source.clip);
        // Each of these has a clip of its own, with volumes from 0 to 0.495, against 100 louder
        // plays of the one shared clip.
        game.audio().Play(OneSecond(), {.volume = count / 200.0f});
    }
    game.Frames(1);
    ASSERT_EQ(heard.size(), Audio::kMostAudible);
    EXPECT_EQ(std::ranges::count(heard, source.clip, &AudibleVoice::clip), Audio::kMostAudiblePerClip);
    // Above 0.35 means count 71 or later, so the places that the shared clip may not take went to
    // the loudest of the others.
    EXPECT_GT(heard.back().gain, 0.35f);
}

TEST_F(Sounds, ClipsAreReadOnceAndAMissingOneIsReportedOnceAndPlaysNothing) {
    // Equal pointers show that both requests share one loaded clip.
    EXPECT_EQ(game.audio().Clip("Click"), game.audio().Clip("Click"));
    game.audio().Play(game.audio().Clip("Nothing"));
    game.audio().Play(game.audio().Clip("Nothing"));
    game.Frames(1);
    EXPECT_THAT(game.resources().missing(), testing::ElementsAre("sounds/Nothing.wav"));
    EXPECT_EQ(game.LinesWith("sounds/Nothing.wav cannot be used"), 1);
}

TEST(Wav, RoundTripsAndSurvivesDamageAnywhere) {
    const SoundClip clip{8000, {0, -32768, 32767, -1}};
    const std::string bytes = EncodeWav(clip);
    EXPECT_EQ(DecodeWav(bytes)->samples, clip.samples);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // For each position the file is cut off there, or has that one byte set to 0 or to 255.
        for (const std::string& tail : {std::string(), '\0' + bytes.substr(at + 1), '\xFF' + bytes.substr(at + 1)}) {
            const Result<SoundClip> damaged = DecodeWav(bytes.substr(0, at) + tail);
            // Damage may be refused or may go unnoticed, but an accepted clip must have some
            // length and no more samples than were written.
            EXPECT_TRUE(!damaged || (damaged->length() > 0 && damaged->samples.size() <= clip.samples.size()));
        }
    }
}

TEST(ForgedSounds, AreAudibleAndHaveNoClippingOffsetOrClick) {
    const StreamingAssets assets(DefaultAssetsFolder());
    ASSERT_FALSE(assets.List("sounds").empty());
    for (const std::string& path : assets.List("sounds")) {
        SCOPED_TRACE(path);
        const std::vector<std::int16_t> samples = DecodeWav(*assets.Read(path))->samples;
        int peak = 0, steepest = 0;
        for (std::size_t at = 1; at < samples.size(); ++at) {
            peak = std::max(peak, std::abs(samples[at]));
            steepest = std::max(steepest, std::abs(samples[at] - samples[at - 1]));
        }
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(1000), testing::Lt(30000)));
        // The sum starts from 0.0 so that it is kept as a double and long clips cannot overflow an
        // int.
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 100);
        if (path.ends_with("Loop.wav")) {
            // A loop jumps from its last sample to its first, and that jump may be no steeper than
            // the steepest step within the clip.
            EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
        } else {
            // A sound that plays once has to begin and end at silence, or its edges would click.
            EXPECT_TRUE(samples.front() == 0 && samples.back() == 0);
        }
    }
}

}  // namespace
}  // namespace rubble
