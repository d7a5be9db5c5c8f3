#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"

namespace rubble {

/// An unlit picture in the world, centred on its object's x-y plane and seen from both sides.
class SpriteRenderer : public Painter {
public:
    /// Without one it is a plain shape.
    Sprite sprite;
    Color color;
    /// In the object's own units, whatever the picture's pixels.
    Vec2 size{1};
    /// Rounds the corners; half the size gives a disc.
    float cornerRadius = 0;
    bool additive = false;

    bool paintsInWorld() const override { return true; }
    void Paint(DrawList& list) override {
        list.SetAdditive(additive);
        list.AddBox(Rect::Around({}, size), {.color = color, .radius = cornerRadius}, sprite);
    }
};

}  // namespace rubble
