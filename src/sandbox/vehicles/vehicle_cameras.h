// Cameras that trail a vehicle.
#pragma once

#include "engine/scene/component.h"

namespace rubble {

/// Holds a camera on a boom behind its object, short of any wall. If it is given a vehicle it also swings round behind
/// that as it drives, except for a while after a look field has turned it.
class ChaseCamera : public Component {
public:
    /// A child with the camera, placed at the end of the boom.
    Ref<Object> eye;
    /// May be none.
    Ref<Object> vehicle;
    /// How far it looks down when left alone.
    float pitch = 14;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void SwingBehind(float speed);
    void ShortenBoom();

    Vec3 boom_;
    float fieldOfView_ = 0;
    /// The share of the boom that is free.
    float reach_ = 1;
    /// As it left itself, to tell when something else has turned it.
    Quat leftAt_;
    float waitLeft_ = 0;
};

/// Keeps the offset from a car with which it started, and looks at the car.
class CameraFol : public Component {
public:
    Ref<Object> carTransform;
    float followSpeed = 2;
    float lookSpeed = 5;

private:
    void OnStart() override { offset_ = object().position() - carTransform->position(); }
    void OnFixedStep() override;

    Vec3 offset_;
};

/// Follows the position and the angles of a target, axis by axis.
class CameraFollow : public Component {
public:
    Ref<Object> camTarget;
    float xdist = 0;
    float heighty = 0;
    float distancez = 0;
    /// The seconds it takes to arrive, and also the rate at which it turns.
    float smoothness = 0;
    /// On an axis that it does not follow it goes to 0.
    bool xMove = true;
    bool yMove = true;
    bool zMove = true;
    /// About an axis that it does not copy it turns to the offset alone.
    bool RotCopyX = true;
    bool RotCopyY = true;
    bool RotCopyZ = true;
    float Xrot = 0;
    float Yrot = 0;
    float Zrot = 0;

private:
    void OnLateFrame() override;

    Vec3 velocity;
};

}  // namespace rubble
