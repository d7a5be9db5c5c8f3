#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace rubble {

/// What the groups and controls above a graphic do to its colours.
struct Tint {
    Color factor;
    /// How far colours are drained to grey, in 0..1.
    float greyness = 0;

    Color operator()(Color color) const {
        const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
        return Lerp(color, Color{light, light, light, color.a}, greyness) * factor;
    }
};

/// Something seen in the rectangle of its object's widget.
class Graphic : public Component {
public:
    Color color;
    /// Whether its rectangle stops a finger, however transparent it is.
    bool catchesPointer = false;
    /// Under a `Mask`: `Outside` cuts the mask's shape out of it.
    MaskSide maskSide = MaskSide::Inside;

    virtual void Paint(DrawList& list, const Rect& rect, const Tint& tint) = 0;
};

}  // namespace rubble
