#include "engine/ui/video.h"

#include "engine/game.h"

namespace rubble {

void VideoPlayer::Play() {
    seconds_ = 0;
    playing_ = true;
}

Sprite VideoPlayer::frame() const {
    if (!clip || clip->frames.empty()) return nullptr;
    const int count = static_cast<int>(clip->frames.size());
    const int index = std::max(FloorToInt(seconds_ * clip->framesPerSecond), 0);
    return clip->frames[looping ? index % count : std::min(index, count - 1)];
}

void VideoPlayer::OnEnable() {
    if (playsOnEnable) Play();
}

void VideoPlayer::OnFrame() {
    if (playing_) seconds_ += game().clock().unscaledDeltaTime() * speed;
}

void VideoScreen::Paint(DrawList& list, const Rect& rect, const Tint& tint) {
    sprite = player ? player->frame() : nullptr;
    if (sprite) Picture::Paint(list, rect, tint);
}

}  // namespace rubble
