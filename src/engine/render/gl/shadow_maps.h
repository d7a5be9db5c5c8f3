#pragma once

#include <array>

#include "engine/render/gl/surface_batches.h"

namespace rubble::gl {

/// The world's depth as the sun sees it: a fine map around the camera and a coarse one out to the sky's range.
class ShadowMaps {
public:
    struct Cascade {
        /// Into -1..1 on each axis. As it starts, it puts the whole world beyond the map and so in the sun.
        Mat4 worldToMap{Vec4(), Vec4(), Vec4(), Vec4(1)};
        /// The width of a texel in the world.
        float texel = 0;
    };
    using Cascades = std::array<Cascade, 2>;

    /// Quick maps keep the coarse one from frame to frame and renew a tile of it in each.
    explicit ShadowMaps(Quality quality);

    /// Draws both maps and offers them to the programs. It leaves its own framebuffer bound.
    Cascades Draw(const View& view, Device& device, SurfaceBatches& batches);

private:
    void DrawPart(const View& view, int map, const Rect& part, Device& device, SurfaceBatches& batches) const;

    Quality quality_;
    int side_;
    Cascades cascades_;
    int nextTile_ = 0;
    Handle texture_{Handle::Kind::Texture};
    Handle framebuffer_{Handle::Kind::Framebuffer};
};

}  // namespace rubble::gl
