#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/rect.h"
#include "engine/render/image.h"

namespace rubble {

class Texture;

/// A shared picture, as components hold it; null for none.
using Sprite = std::shared_ptr<const Texture>;

/// An image that can be drawn. Texture coordinates run from (0, 0) at its bottom left to (1, 1) at its top right.
class Texture {
public:
    enum class Sampling {
        /// Blended, and averaged when drawn small.
        Smooth,
        /// Smooth, and repeating beyond its edges.
        Tiled,
        /// Blended between the four nearest pixels only: for distance fields.
        Linear,
        /// Crisp squares.
        Pixels,
    };

    explicit Texture(Image image, Sampling sampling = Sampling::Smooth)
        : size_(image.size()), sampling_(sampling), image_(std::move(image)) {}
    Texture(IVec2 size, std::function<Image()> make) : size_(size), make_(std::move(make)) {}

    static Sprite Make(Image image, Sampling sampling = Sampling::Smooth) {
        return std::make_shared<const Texture>(std::move(image), sampling);
    }
    /// A texture whose image is made when it is first drawn, so that a game which draws nothing never pays for it.
    static Sprite Lazy(IVec2 size, std::function<Image()> make) {
        return std::make_shared<const Texture>(size, std::move(make));
    }

    IVec2 size() const { return size_; }
    Sampling sampling() const { return sampling_; }
    /// Makes the image of a lazy texture. For the main thread.
    const Image& image() const {
        if (make_) image_ = std::exchange(make_, nullptr)();
        return image_;
    }
    /// The image, for its owner to paint on before the next frame is drawn. Its size must stay.
    Image& Edit() {
        ++revision_;
        return image_;
    }
    int revision() const { return revision_; }

    /// The texture coordinates of a block of the image's pixels.
    Rect Region(IVec2 topLeft, IVec2 size) const {
        const Vec2 bottomLeft(topLeft.x, size_.y - topLeft.y - size.y);
        return {bottomLeft / Vec2(size_), (bottomLeft + Vec2(size)) / Vec2(size_)};
    }

private:
    IVec2 size_;
    Sampling sampling_ = Sampling::Smooth;
    int revision_ = 0;
    mutable Image image_;
    mutable std::function<Image()> make_;
};

}  // namespace rubble
