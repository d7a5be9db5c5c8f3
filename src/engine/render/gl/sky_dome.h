#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/view.h"

namespace rubble::gl {

/// Draws the sky and its clouds. It comes after the opaque world, so that no hidden pixel is paid for.
class SkyDome {
public:
    void Draw(const View& view, float aspect, Device& device);

private:
    Handle noVertices_{Handle::Kind::VertexArray};
    SharedMesh clouds_;
    float cloudCover_ = 0;
};

}  // namespace rubble::gl
