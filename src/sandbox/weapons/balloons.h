// Balloons, and the gun that ties them to things.
#pragma once

#include "engine/scene/event.h"
#include "sandbox/world/curved_line.h"
#include "sandbox/world/weapon.h"

namespace rubble {

class Body;
class Camera;

/// While fire is held, ties a balloon a second to what is aimed at.
class BaloonSpawner : public Component, public Weapon {
public:
    Ref<Camera> player_cam;
    float baloon_shootCycle = 1;
    float maxEffectDistance = 30;
    LayerMask layer_mask;
    Ref<Object> baloon;
    float nextTimeToShoot = 0;
    bool isShooting = false;
    /// A balloon has been tied.
    Event<Ref<Object>> onShot;

    void ShootingStatus(bool turn) { isShooting = turn; }
    void Shoot();

    WeaponCounters Counters() const override { return WeaponCounters::Hidden; }

protected:
    TriggerOutcome HoldTrigger(bool held) override {
        ShootingStatus(held);
        return {};
    }

private:
    void OnFrame() override;
};

/// A balloon's rope.
class BaloonTieRenderScript : public lineBetweenObjects {};

/// Pulls upwards on the spring joint beside it, and bursts when its rope is stretched too far.
class BaloonScript : public Component {
public:
    Ref<Object> obj_tie_to;
    Ref<BaloonTieRenderScript> baloon_tie_script;
    float fly_force = 1;
    Ref<Body> rb;
    Ref<Body> main_obj_rb;
    /// While it is still there.
    Event<> onBurst;

    void SetObjTieTo(Ref<Object> tie) { obj_tie_to = tie; }
    void SetUpMainRB(Ref<Body> body) { main_obj_rb = body; }

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace rubble
