#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

namespace rubble::gl {

/// Draws draw lists. Blending and the depth test are the caller's to set.
class FlatShapes {
public:
    FlatShapes();

    void Draw(const DrawList& list, const Mat4& toClip, Device& device) const;

private:
    VertexBuffer points_;
};

/// The following drawing only marks the stencil, which is cleared first.
void BeginStencil();
/// The following drawing shows only on one side of the marks.
void ApplyStencil(MaskSide side);
void EndStencil();

}  // namespace rubble::gl
