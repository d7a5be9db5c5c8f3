// Short silent films, kept as sequences of pictures.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/picture.h"

namespace rubble {

struct VideoClip {
    std::vector<Sprite> frames;
    float framesPerSecond = 12;
};

/// Plays a clip in real time, for any number of `VideoScreen`s.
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
    Sprite frame() const;

    void OnEnable() override;
    void OnFrame() override;

private:
    float seconds_ = 0;
    bool playing_ = false;
};

/// A picture that shows what a player plays.
class VideoScreen : public Picture {
public:
    Ref<VideoPlayer> player;

    void Paint(DrawList& list, const Rect& rect, const Tint& tint) override;
};

}  // namespace rubble
