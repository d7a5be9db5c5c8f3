// Short silent films of the game's own play, which `tools/record-videos` makes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/picture.h"

namespace rubble {

/// A film in the assets' videos/NAME.mjpeg, which is JPEG pictures end to end. It is read when it is first shown.
class VideoClip {
public:
    static constexpr int kFramesPerSecond = 10;
    static constexpr int kFrameHeight = 288;

    VideoClip(Game& game, std::string name) : game_(game), name_(std::move(name)) {}

    static std::shared_ptr<const VideoClip> Named(Game& game, std::string name);
    /// The bytes that add a picture to the end of a film's file.
    static std::string EncodeFrame(const Image& picture);

    /// A file that cannot be read is logged once, and has no frames.
    int frameCount() const { return static_cast<int>(frames().size()); }
    /// Null for a damaged frame.
    Sprite DecodeFrame(int index) const;

private:
    const std::vector<std::string>& frames() const;

    Game& game_;
    std::string name_;
    mutable std::optional<std::vector<std::string>> frames_;
};

/// Plays a clip in real time, for any number of `VideoScreen`s. It holds one decoded frame at a time.
class VideoPlayer : public Component {
public:
    std::shared_ptr<const VideoClip> clip;
    float speed = 1;
    bool looping = true;
    bool playsOnEnable = true;

    /// Starts from the first frame.
    void Play();
    void Stop() { playing_ = false; }
    bool playing() const { return playing_; }
    /// The picture to show now; null without a clip.
    Sprite frame();

    void OnEnable() override;
    void OnFrame() override;

private:
    float seconds_ = 0;
    bool playing_ = false;
    std::shared_ptr<const VideoClip> shownClip_;
    int shownIndex_ = 0;
    Sprite shown_;
};

/// A picture that shows what a player plays.
class VideoScreen : public Picture {
public:
    Ref<VideoPlayer> player;

    void Paint(DrawList& list, const Rect& rect, const Tint& tint) override;
};

}  // namespace rubble
