#pragma once

#include "engine/core/color.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"

namespace rubble {

/// What a camera takes in, apart from where it stands.
struct Lens {
    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 2000;

    /// From the camera's own space to clip space, for a picture `aspect` times as wide as high.
    Mat4 Projection(float aspect) const;
};

enum class Backdrop {
    Sky,
    /// The camera's `background`.
    Color,
    /// What the cameras of lower depth have drawn.
    Keep,
};

/// Looks along its object's z axis. The screen shows the live camera of the greatest depth, or the newest of them.
///
/// Screen points are pixels and viewport points fractions, both from the bottom left.
class Camera : public Component, public Lens {
public:
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    Backdrop backdrop = Backdrop::Sky;
    Color background = kBlack;
    /// Keeps a camera that only takes pictures off the screen.
    bool offScreen = false;
    /// The meshes of this tree are never cut by the world and cast no shadow: the weapon in a first-person view.
    Ref<Object> foreground;

    /// The screen's width over its height.
    float aspect() const;
    /// Rays start on the near plane and have length 1.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    /// The ray through the middle of the view.
    Ray CenterRay() const { return ViewportPointToRay({0.5f, 0.5f}); }
    /// The result's z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;

    /// What it sees now, live or not, without the screen's canvases. Plain `background` if nothing can draw.
    Image Render(IVec2 size) const;
};

}  // namespace rubble
