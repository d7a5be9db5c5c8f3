#pragma once

#include "engine/scene/component.h"

namespace rubble {

class LineRenderer;

/// Draws a line that sags under gravity: a rope, the gravity gun's hold, an arc of lightning.
class lineBetweenObjects : public Component {
public:
    Ref<LineRenderer> lineRendererComponent;
    Ref<Object> startedPoint;

    /// No target clears the line.
    void DrawTrajectory(Ref<Object> target);
    /// The origin stands for no point, and clears the line.
    void DrawTrajectory(Vec3 point);
    void ResetLine();

private:
    void DrawTo(Vec3 end);
};

}  // namespace rubble
