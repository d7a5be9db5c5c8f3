// Small probes of the engine for the test bench. No part of the game relies on them.
#pragma once

#include "engine/scene/component.h"

namespace rubble {

/// Throws a projectile the way the camera looks, at every press of the pointer.
class Shoot : public Component {
public:
    Ref<Object> projectile;
    Ref<Object> bulletExit;
    int speed = 0;

private:
    void OnFrame() override;
};

/// Logs the wheels inside the box that its object's scale spans, and any that is reported to touch its collider.
class CheckIsWheelInCubeArea : public Component {
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override { ReportTouch(other); }
    void OnContactStay(const Contact& contact) override;
    void ReportTouch(const Collider& other) const;
};

/// Makes a heap of cubes.
class VOXcudestestScript : public Component {
public:
    Ref<Object> CubeForSpawn;
    int num_of_cubes = 5000;

    void Spawn();
};

/// Sends its navigation agent after an object.
class testingNavMeshAgent : public Component {
public:
    Ref<Object> player;

private:
    void OnFrame() override;
};

}  // namespace rubble
