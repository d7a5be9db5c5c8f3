#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace rubble {

/// A picture in memory: RGBA with straight alpha, the top row first.
class Image {
public:
    /// The longest side that is accepted from a file.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    explicit Image(IVec2 size, Color32 fill = {0, 0, 0, 0})
        : size_(glm::max(size, 0)), pixels_(static_cast<std::size_t>(size_.x) * size_.y, fill) {}

    /// A picture whose pixels `paint` gives for their texture coordinates: 0..1, from the bottom left.
    static Image Painted(IVec2 size, const std::function<Color(Vec2)>& paint);
    /// The picture in a PNG file's bytes; nothing if they are damaged, of another format or too large a picture.
    static std::optional<Image> DecodePng(std::string_view bytes);
    /// The same, scaled down with its shape kept to fit within `largest` as it is decoded, so that a large picture
    /// costs no more memory than the decoder's own copy of it.
    static std::optional<Image> DecodePng(std::string_view bytes, IVec2 largest);
    /// The size of the picture in a PNG file's bytes, read from its head alone; nothing if they hold no PNG.
    static std::optional<IVec2> SizeOfPng(std::string_view bytes);
    /// The bytes of a PNG file; none for an empty image.
    std::string EncodePng() const;
    /// The same two for JPEG, which has no alpha. `quality` is in 1..100.
    static std::optional<Image> DecodeJpeg(std::string_view bytes);
    std::string EncodeJpeg(int quality) const;

    IVec2 size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    bool empty() const { return pixels_.empty(); }
    /// `y` counts down from the top.
    Color32& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }
    Color32 at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }
    std::span<Color32> pixels() { return pixels_; }
    std::span<const Color32> pixels() const { return pixels_; }

    /// The picture at another size; each new pixel is the mean of those it covers.
    Image Resized(IVec2 size) const;

    bool operator==(const Image&) const = default;

private:
    IVec2 size_;
    std::vector<Color32> pixels_;
};

}  // namespace rubble
