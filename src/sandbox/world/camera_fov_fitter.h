// Keeps what a camera was framed for in view, whatever the shape of the screen.
#pragma once

#include <algorithm>

#include "engine/render/camera.h"

namespace rubble {

/// Widens its camera's view on a screen that is narrower than the one it was framed for, and narrows it on a wider.
class CameraFovFitter : public Component {
public:
    Vec2 targetResolution{1280, 720};
    /// The vertical field of view at that resolution.
    float targetFov = 60;
    /// For a view that must keep its top and bottom on a wide screen.
    float leastFov = 0;

    void UpdateFov() {
        const float fitted = targetResolution.x / targetResolution.y / _camera->aspect() * targetFov;
        _camera->fieldOfView = std::min(std::max(fitted, leastFov), kWidestFov);
    }

private:
    /// A lens has no picture from 180 degrees on, which a tall thin window would ask for.
    static constexpr float kWidestFov = 150;

    void OnStart() override { _camera = Get<Camera>(); }
    /// A window can change its shape at any time.
    void OnFrame() override { UpdateFov(); }

    Ref<Camera> _camera;
};

}  // namespace rubble
