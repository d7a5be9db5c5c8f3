/*
 * Converts between world, viewport and screen points for a camera, and takes pictures with it.
 * Both directions rest on HalfView, so a ray through a viewport point meets the points that
 * project there. The screen versions only scale by the screen's size.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/game.h"
#include "engine/render/graphics.h"
#include "engine/render/view.h"

namespace rubble {
namespace {

/// Half the size of the view, one unit ahead of the camera.
Vec2 HalfView(const Camera& camera) { return Vec2(camera.aspect(), 1) * std::tan(camera.fieldOfView * kDegToRad / 2); }

// At least 1 each way, since the aspect and ScreenPointToRay divide by it.
Vec2 ScreenSize(const Camera& camera) { return glm::max(camera.game().screenSize(), 1); }

}  // namespace

Mat4 Lens::Projection(float aspect) const {
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
}

float Camera::aspect() const { return ScreenSize(*this).x / ScreenSize(*this).y; }

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Fractions in 0..1 become -1..1 across the view. With z still 1 here, scaling by nearClip
    // ends exactly on the near plane, so normalising has to wait.
    const Vec3 ahead = object().DirectionToWorld(Vec3((point * 2.0f - 1.0f) * HalfView(*this), 1));
    return {object().position() + ahead * nearClip, Normalized(ahead)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / ScreenSize(*this)); }

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = object().DirectionToLocal(point - object().position());
    // A point level with the camera has no projection, and dividing by its z would fail.
    if (local.z == 0) return {};
    // With a field of view of 90 degrees half the view is 1 high, so a local point with y = 1 and
    // z = 2 gets 1 / 2 / 2 + 0.5 = 0.75.
    return {Vec2(local) / (HalfView(*this) * local.z) / 2.0f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(ScreenSize(*this), 1); }

Image Camera::Render(IVec2 size) const {
    Graphics& graphics = game().graphics();
    return graphics.canDraw() ? graphics.Render(ViewOf(*this), size) : Image(size, background.ToBytes());
}

}  // namespace rubble
