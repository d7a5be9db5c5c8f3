/*
 * Checks video playback on a tiny film made in the test, then checks that the shipped films can be
 * decoded to the end. Frames are told apart by their red value.
 */
#include "engine/ui/video.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/streaming_assets.h"
#include "support/test_game.h"

namespace rubble {
namespace {

TEST(Video, LoopsAtItsSpeedOrStopsAtItsEnd) {
    const TempFolder folder;
    std::string film;
    for (const std::uint8_t red : {0, 100, 200}) film += VideoClip::EncodeFrame(Image({16, 9}, {red, 0, 0, 255}));
    // The trailing bytes are no complete frame and must not be counted as a fourth one.
    ASSERT_TRUE(WriteFile(folder.path() / "videos/reds.mjpeg", film + "a cut-off frame"));

    Game game({.dataFolder = folder.path(), .assetsFolder = folder.path()});
    VideoPlayer& player = game.Create("Player").Add<VideoPlayer>();
    player.clip = VideoClip::Named(game, "reds");
    player.speed = 3;
    for (int frame = 0; frame < 9; ++frame) game.Step();
    // The frames are stored as JPEG, which is lossy, hence the tolerance of 8.
    EXPECT_NEAR(player.frame()->image().at(0, 0).r, 100, 8);
    // No step follows, so the same playing time is read twice: looping wraps it to the second
    // frame, otherwise the last one holds.
    player.looping = false;
    EXPECT_NEAR(player.frame()->image().at(0, 0).r, 200, 8);
}

TEST(Video, ThoseThatShipAreWholeAndAMissingOneIsReportedOnce) {
    TestGame game;
    const std::vector<std::string> files = StreamingAssets(game.assetsFolder()).List("videos");
    EXPECT_FALSE(files.empty());
    for (const std::filesystem::path file : files) {
        const VideoClip clip(game, file.stem());
        // Decoding the last frame reveals a file that was cut short.
        EXPECT_TRUE(clip.frameCount() > 0 && clip.DecodeFrame(clip.frameCount() - 1)) << file;
    }
    const VideoClip missing(game, "missing");
    // Asks twice, so that a repeated report would be noticed.
    EXPECT_EQ(missing.frameCount() + missing.frameCount(), 0);
    EXPECT_EQ(game.TakeErrors().size(), 1);
}

}  // namespace
}  // namespace rubble
