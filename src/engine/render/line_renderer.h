#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace rubble {

/// A ribbon through a list of points that always faces the camera: a rope, a beam. It is never lit.
class LineRenderer : public Component {
public:
    /// Fewer than two draw nothing.
    std::vector<Vec3> points;
    /// Whether the points are in the world or in the object's own space. Widths are always in the world.
    bool worldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    Material material;

    void SetWidth(float width) { startWidth = endWidth = width; }
};

}  // namespace rubble
