/*
 * Moves three kinds of trailing camera once a frame or fixed step. The chase camera turns its own
 * object, slides its eye along a boom and widens the view with speed, working from the boom and
 * field of view that it stored on creation. The other two set their whole pose from a target.
 */
#include "sandbox/vehicles/vehicle_cameras.h"

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "sandbox/world/tags.h"

namespace rubble {
namespace {

constexpr float kFreeLookSeconds = 1.2f;
/// The share of the way that it swings in a second, from `kSwingSpeed` on.
constexpr float kSwingRate = 3.5f;
constexpr float kSwingSpeed = 12;
constexpr float kWallClearance = 0.7f;
constexpr float kShortestReach = 0.2f;
constexpr float kReachRate = 3;
/// The view widens by this many degrees on the way to `kRushSpeed`.
constexpr float kRushWidening = 16;
constexpr float kRushSpeed = 110;
constexpr float kWideningRate = 4;

}  // namespace

void ChaseCamera::OnCreate() {
    boom_ = eye->localPosition();
    fieldOfView_ = eye->Get<Camera>()->fieldOfView;
}

void ChaseCamera::OnEnable() {
    // Storing the new rotation keeps this turn from counting as a look, which would hold the swing
    // back.
    if (vehicle) leftAt_ = object().SetEulerAngles({pitch, vehicle->eulerAngles().y, 0}).localRotation();
}

void ChaseCamera::OnLateFrame() {
    const float speed = object().GetInParents<Body>()->speed();
    if (vehicle) SwingBehind(speed);
    ShortenBoom();
    float& fieldOfView = eye->Get<Camera>()->fieldOfView;
    const float wanted = fieldOfView_ + kRushWidening * Clamp01(speed / kRushSpeed);
    fieldOfView = Lerp(fieldOfView, wanted, kWideningRate * game().deltaTime());
}

void ChaseCamera::SwingBehind(float speed) {
    // Any rotation but the one stored last frame means that a look has turned it, and the full
    // wait starts again. The rotation is local, so a turn of the parent does not count.
    waitLeft_ = object().localRotation() == leftAt_ ? waitLeft_ - game().deltaTime() : kFreeLookSeconds;
    if (waitLeft_ <= 0) {
        // At speed 6 the factor is a half, so a frame of 0.02 s closes 3.5% of the gap; at a
        // standstill it does not swing.
        const float share = kSwingRate * Clamp01(speed / kSwingSpeed) * game().deltaTime();
        const Vec3 angles = object().eulerAngles();
        const Vec3 missing{DeltaAngle(angles.x, pitch), DeltaAngle(angles.y, vehicle->eulerAngles().y), 0};
        object().SetEulerAngles(Vec3(angles.x, angles.y, 0) + missing * share);
    }
    leftAt_ = object().localRotation();
}

void ChaseCamera::ShortenBoom() {
    const Ray boom{object().position(), object().DirectionToWorld(boom_)};
    const auto wall = game().physics().SphereCast(boom, kWallClearance, Length(boom_), {masks::kScenery, false});
    // On a boom of 6, a wall at 3 leaves 0.5 of it, and one at 0.6 would leave 0.1, which is
    // raised to 0.2.
    const float free = wall ? std::max(wall->distance / Length(boom_), kShortestReach) : 1;
    // It ducks at once, and comes back gently.
    reach_ = std::min(free, Lerp(reach_, free, kReachRate * game().deltaTime()));
    eye->SetLocalPosition(boom_ * reach_);
}

void CameraFol::OnFixedStep() {
    const Quat facing = LookRotation(carTransform->position() - object().position());
    object().SetPose({Lerp(object().position(), carTransform->position() + offset_, followSpeed * Clock::kFixedStep),
                      Lerp(object().rotation(), facing, lookSpeed * Clock::kFixedStep)});
}

void CameraFollow::OnLateFrame() {
    if (!camTarget) return;
    const float seconds = game().deltaTime();
    const Vec3 place = (camTarget->position() + Vec3(xdist, heighty, distancez)) * Vec3(xMove, yMove, zMove);
    const Vec3 angles = camTarget->eulerAngles() * Vec3(RotCopyX, RotCopyY, RotCopyZ) + Vec3(Xrot, Yrot, Zrot);
    object().SetPose({SmoothDamp(object().position(), place, velocity, smoothness, seconds),
                      Lerp(object().rotation(), Euler(angles), smoothness * seconds)});
}

}  // namespace rubble
