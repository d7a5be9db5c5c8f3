/*
 * Cuts a film into JPEG pictures and shows the one that is due. A clip splits its file on first
 * use and keeps the pictures encoded; a player turns its running time into a frame index and holds
 * the one decoded frame; a screen asks its player for that frame at each paint. Screens can share
 * a player cheaply, as it decodes again only when the clip or the index has changed.
 */
#include "engine/ui/video.h"

#include "engine/core/streaming_assets.h"
#include "engine/game.h"

namespace rubble {
namespace {

constexpr int kJpegQuality = 44;
/// The marker that ends a JPEG picture. Its coded data never holds these bytes.
constexpr std::string_view kEndOfPicture = "\xff\xd9";

// Each piece keeps its end marker, so it is a whole picture by itself. Bytes after the last marker
// are dropped.
std::vector<std::string> SplitPictures(std::string_view film) {
    std::vector<std::string> pictures;
    for (std::size_t end = film.find(kEndOfPicture); end != film.npos; end = film.find(kEndOfPicture)) {
        film.remove_prefix(pictures.emplace_back(film.substr(0, end + kEndOfPicture.size())).size());
    }
    return pictures;
}

}  // namespace

std::shared_ptr<const VideoClip> VideoClip::Named(Game& game, std::string name) {
    return std::make_shared<const VideoClip>(game, std::move(name));
}

std::string VideoClip::EncodeFrame(const Image& picture) {
    // Multiplied before dividing, since these are whole numbers: 1920 by 1080 gives 1920 * 288 /
    // 1080 = 512 wide.
    const IVec2 size(picture.width() * kFrameHeight / picture.height(), kFrameHeight);
    return picture.Resized(size).EncodeJpeg(kJpegQuality);
}

Sprite VideoClip::DecodeFrame(int index) const {
    std::optional<Image> picture = Image::DecodeJpeg(frames().at(index));
    return picture ? Texture::Make(*std::move(picture), Texture::Sampling::Linear) : nullptr;
}

// A failed read stores an empty list, which counts as loaded, so the file is not tried or logged
// again.
const std::vector<std::string>& VideoClip::frames() const {
    if (frames_) return *frames_;
    const Result<std::string> film = StreamingAssets(game_.assetsFolder()).Read("videos/" + name_ + ".mjpeg");
    if (!film) game_.log().Error("{}", film.reason());
    return frames_.emplace(SplitPictures(film ? std::string_view(*film) : ""));
}

void VideoPlayer::Play() {
    seconds_ = 0;
    playing_ = true;
}

Sprite VideoPlayer::frame() {
    const int count = clip ? clip->frameCount() : 0;
    if (count == 0) return nullptr;
    // At 1.27 seconds this is 12, so a film of ten frames shows index 2 when looping and 9 when
    // not. The lower bound covers a negative speed.
    const int elapsed = std::max(FloorToInt(seconds_ * VideoClip::kFramesPerSecond), 0);
    const int index = looping ? elapsed % count : std::min(elapsed, count - 1);
    if (clip != shownClip_ || index != shownIndex_) shown_ = clip->DecodeFrame(index);
    shownClip_ = clip;
    shownIndex_ = index;
    return shown_;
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
