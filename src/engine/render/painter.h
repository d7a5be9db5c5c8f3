#pragma once

#include "engine/scene/component.h"

namespace rubble {

class DrawList;

/// A component that paints flat shapes on the screen or in the world: a canvas, a sprite. Every live one is asked
/// to paint whenever a frame is drawn; it need not sign up anywhere.
class Painter : public Component {
public:
    /// Screen painters are drawn over all cameras, the lowest order first. World painters are unlit, hidden by what
    /// stands before them, culled by their object's layer and drawn from the farthest; the order settles ties.
    int sortingOrder = 0;

    /// On the screen the list's space is pixels from the bottom left. In the world it is the x-y plane of
    /// `paintMatrix`, which reads the right way round when looked at along its z axis.
    virtual bool paintsInWorld() const = 0;
    virtual Mat4 paintMatrix() const { return object().matrix(); }
    /// Must not create or destroy objects.
    virtual void Paint(DrawList& list) = 0;
};

}  // namespace rubble
