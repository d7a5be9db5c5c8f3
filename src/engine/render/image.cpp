/*
 * Decodes, encodes and resamples RGBA pictures with the stb libraries. File bytes pass through
 * `Decode`, which checks signature and size before it pays for the pixels, and shrinks straight
 * from the decoder's buffer if a limit is given. The encoders collect stb's output in a string
 * through `Append`. Both ways of averaging weigh colours by alpha: `Shrunk` in whole numbers on
 * raw bytes, `Mean` in floats on an `Image`.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

namespace rubble {
namespace {

constexpr int kChannels = 4;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";

/// The mean of a block of pixels. Colours count by their alpha, so that clear pixels do not darken an edge.
Color32 Mean(const Image& image, IVec2 from, IVec2 to) {
    Color sum = kClear;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Color color = Color::FromBytes(image.at(x, y));
            sum = sum + color.Shaded(color.a);
        }
    }
    // With no alpha there is no weight to divide by.
    if (sum.a == 0) return kClear.ToBytes();
    // Dividing by the summed alpha undoes the weighting, while alpha itself is averaged over the
    // pixel count. Opaque red beside a clear pixel gives full red at half alpha.
    return sum.Shaded(1 / sum.a).WithAlpha(sum.a / static_cast<float>((to.x - from.x) * (to.y - from.y))).ToBytes();
}

/// The size that `size` takes within `largest`, with its shape kept.
IVec2 Fitted(IVec2 size, IVec2 largest) {
    // A picture is never enlarged to fill the limit.
    if (size.x <= largest.x && size.y <= largest.y) return size;
    const float scale = std::min(float(largest.x) / float(size.x), float(largest.y) / float(size.y));
    // The conversion truncates, so a thin picture could lose a side: 4096x2 within 128x128 scales
    // by 1/32 to 128x0, which the clamp makes 128x1.
    return glm::max(IVec2(Vec2(size) * scale), IVec2(1));
}

/// The picture of `pixels` at `size`, shrunk to `target` straight from them: a pixel is the mean of those it covers,
/// each colour counted by its alpha, in whole numbers.
Image Shrunk(const stbi_uc* pixels, IVec2 size, IVec2 target) {
    Image shrunk(target);
    for (int y = 0; y < target.y; ++y) {
        // Each band starts where the last one ended, so every source row counts once: 5 rows
        // shrunk to 2 give rows 0-1 and 2-4. Columns work the same way.
        const int top = static_cast<int>(std::int64_t(y) * size.y / target.y);
        const int bottom = std::max(static_cast<int>(std::int64_t(y + 1) * size.y / target.y), top + 1);
        for (int x = 0; x < target.x; ++x) {
            const int left = static_cast<int>(std::int64_t(x) * size.x / target.x);
            const int right = std::max(static_cast<int>(std::int64_t(x + 1) * size.x / target.x), left + 1);
            std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
            for (int row = top; row < bottom; ++row) {
                const stbi_uc* pixel = pixels + (std::size_t(row) * size.x + left) * kChannels;
                for (int column = left; column < right; ++column, pixel += kChannels) {
                    red += std::uint64_t(pixel[0]) * pixel[3];
                    green += std::uint64_t(pixel[1]) * pixel[3];
                    blue += std::uint64_t(pixel[2]) * pixel[3];
                    alpha += pixel[3];
                }
            }
            if (alpha == 0) {
                shrunk.at(x, y) = kClear.ToBytes();
                continue;
            }
            const std::uint64_t count = std::uint64_t(bottom - top) * (right - left);
            // Adding half of the divisor rounds to the nearest. A red of 200 at alpha 255 beside a
            // clear pixel gives 51000 / 255 = 200 for red and (255 + 1) / 2 = 128 for alpha.
            const auto share = [](std::uint64_t part, std::uint64_t whole) {
                return static_cast<std::uint8_t>((part + whole / 2) / whole);
            };
            shrunk.at(x, y) = {share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, count)};
        }
    }
    return shrunk;
}

std::optional<Image> Decode(std::string_view bytes, std::string_view signature, IVec2 largest = IVec2(INT_MAX)) {
    // stb recognises several formats by itself, so the signature is what holds a caller to one. It
    // also takes the length as an int.
    if (!bytes.starts_with(signature) || bytes.size() > INT_MAX) return std::nullopt;
    const auto* const data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    IVec2 size;
    // This reads only the header, so an oversized picture is turned down before memory is spent on
    // its pixels.
    if (!stbi_info_from_memory(data, length, &size.x, &size.y, nullptr)) return std::nullopt;
    if (size.x > Image::kMaxSide || size.y > Image::kMaxSide) return std::nullopt;

    // Asking for `kChannels` makes stb deliver four bytes a pixel whatever the file holds; the
    // copy below and the stride in `Shrunk` depend on it. The pointer frees the buffer on every
    // return.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, kChannels), stbi_image_free);
    if (!decoded) return std::nullopt;
    if (const IVec2 target = Fitted(size, largest); target != size) return Shrunk(decoded.get(), size, target);
    Image image(size);
    // Relies on `Color32` being four bytes in the order red, green, blue, alpha, with no padding
    // between rows.
    std::memcpy(static_cast<void*>(image.pixels().data()), decoded.get(), image.pixels().size_bytes());
    return image;
}

// The callback for stb's writers; `text` is the string given as their context. It must append, as
// the output may come in several pieces.
void Append(void* text, void* data, int length) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), length);
}

}  // namespace

Image Image::Painted(IVec2 size, const std::function<Color(Vec2)>& paint) {
    Image image(size);
    for (int y = 0; y < size.y; ++y) {
        // Rows run down but texture coordinates run up, so y is flipped, and the half moves to the
        // pixel's centre. In a 2x2 picture the top left pixel is painted for (0.25, 0.75).
        for (int x = 0; x < size.x; ++x)
            image.at(x, y) = paint((Vec2(x, size.y - 1 - y) + 0.5f) / Vec2(size)).ToBytes();
    }
    return image;
}

std::optional<Image> Image::DecodePng(std::string_view bytes) { return Decode(bytes, kPngSignature); }

std::optional<Image> Image::DecodePng(std::string_view bytes, IVec2 largest) {
    return Decode(bytes, kPngSignature, largest);
}

std::optional<IVec2> Image::SizeOfPng(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature) || bytes.size() > INT_MAX) return std::nullopt;
    IVec2 size;
    const auto* const data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // `kMaxSide` is not applied here, so the size may be one that `DecodePng` declines.
    if (!stbi_info_from_memory(data, static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) return std::nullopt;
    return size;
}

std::string Image::EncodePng() const {
    std::string bytes;
    if (!empty())
        stbi_write_png_to_func(Append, &bytes, size_.x, size_.y, kChannels, pixels_.data(), size_.x * kChannels);
    return bytes;
}

std::optional<Image> Image::DecodeJpeg(std::string_view bytes) { return Decode(bytes, kJpegSignature); }

std::string Image::EncodeJpeg(int quality) const {
    std::string bytes;
    if (!empty()) stbi_write_jpg_to_func(Append, &bytes, size_.x, size_.y, kChannels, pixels_.data(), quality);
    return bytes;
}

Image Image::Resized(IVec2 size) const {
    Image resized(size);
    if (empty()) return resized;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The `from + 1` keeps a block at least one pixel wide, so enlarging repeats pixels: 2
            // columns made 4 read columns 0, 0, 1, 1.
            const IVec2 from = IVec2(x, y) * size_ / size;
            resized.at(x, y) = Mean(*this, from, glm::max(IVec2(x + 1, y + 1) * size_ / size, from + 1));
        }
    }
    return resized;
}

}  // namespace rubble
