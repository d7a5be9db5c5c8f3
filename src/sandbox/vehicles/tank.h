// The turret of a tank, whose hull is driven as a car.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "sandbox/vehicles/vehicle.h"

namespace rubble {

class LookAroundScript;

/// Gives the player the turret, its view and the shoot button for the length of a ride. The hull is a car.
class TankManager : public Component, public Vehicle {
public:
    /// Objects with a `Swiper`; the first turns about the vertical.
    std::vector<Ref<Object>> swipers;
    /// The turret's views, and their sights.
    std::vector<Ref<Object>> cameras;
    Ref<Object> _shoot_Button;
    Ref<LookAroundScript> car_cam_panel;

    void TurnOnAllSwipers(bool turn);
    void TurnTowerToPlayer();
    /// The rotation about the vertical that turns `ob` towards `aim`.
    static Quat CalculateOnlyYrotForSpawn(const Object& ob, const Object& aim);

    void TakeControl(bool taken) override { TurnOnAllSwipers(taken); }
    /// It rides on the hull, which is steered.
    bool Steers() const override { return false; }
};

/// Turns one part of a turret as a look field is dragged, while it is enabled.
class Swiper : public Component {
public:
    Ref<LookAroundScript> lookAroundScript;
    /// Degrees to a pixel.
    float rotateSpeed = 0.1f;
    /// The part.
    Ref<Object> Camera;
    /// Whether it turns about the vertical, and whether it tilts.
    bool changeX = true;
    bool changeY = false;
    /// How far it may tilt up (negative) and down.
    float leastTilt = -89;
    float mostTilt = 89;

    void Rotate(Vec2 delta);

private:
    void OnStart() override;
};

/// Turns the tower that is seen, which rides on the hull, like a swiper that is held still in the world.
class CopyRotationForTankTower : public Component {
public:
    Ref<Object> obj_to_copy;
    /// The hull.
    Ref<Object> objectForXZ;

private:
    void OnLateFrame() override;
};

/// Moves its object like a tank without any physics, by the directions "f", "b", "r" and "l".
class tankControllerScript : public Component {
public:
    bool GoForward = false;
    bool GoBack = false;
    bool TurnRight = false;
    bool TurnLeft = false;
    float rotAngle = 0;
    float speed = 0.4f;

    void Go(std::string_view direction) { Set(direction, true); }
    void Stop(std::string_view direction) { Set(direction, false); }

private:
    void OnStart() override { rotAngle = object().eulerAngles().y; }
    void OnFixedStep() override;
    void Set(std::string_view direction, bool held);
};

/// Leads from a part of a tank to the tank.
class TankPlayerChecker : public Component {
public:
    Ref<Object> tank;
};

}  // namespace rubble
