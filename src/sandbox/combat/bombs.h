// Things that explode: bombs, barrels and the rocket of a creature.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "sandbox/world/victim.h"

namespace rubble {

class BombSphereScript;
class ParticleSystem;

/// What all explosives have: a reach, a bite out of classic voxel models, an effect and a countdown.
class Charge : public Component {
public:
    float radius = 0;
    /// The strength of the cut, and its reach in voxels.
    float force = 0;
    float overrideMax = 0;
    float triggerDelay = 0;
    /// May be none. A sound on its object plays with it.
    Ref<ParticleSystem> particle;
    /// Unless this is set, it explodes `triggerDelay` seconds after it starts.
    bool isItTriggerExploded = false;

    virtual void Explode() = 0;

    void OnStart() override;

protected:
    /// Plays the effect and cuts the classic models around it.
    void Detonate() const;

private:
    Routine CountDown();
};

/// A timed or contact bomb, which also sets off the registered bombs and mines around it. It never removes itself.
class Demo_Bomb : public Charge {
public:
    /// May be none.
    Ref<BombSphereScript> bombsphereScript;
    Event<> onExplode;

    void Explode() override;

    void OnContactEnter(const Contact& contact) override;

private:
    void SetOffNeighbours() const;
};

/// Explodes the bomb and the `Explosive` of an object, whichever it has, and destroys it.
void BlowUp(Object& bomb);

/// Marks a bomb that is placed like a building.
class BombBuildingScript : public Component {};

/// A barrel that blows up when it is shot to pieces or hit hard.
class barrel : public Charge, public Victim {
public:
    /// How hard body parts fly off.
    float _explosion_force = 50;
    float _damage = 50;
    /// The force of a knock, along any one axis, above which it explodes.
    float MinImpulsToExplode = 300;
    bool isExploded = false;
    float bomb_health = 75;

    void Damage(float amount);
    void Explode() override;

    bool TakesHarm(HarmKind kind) const override { return kind == HarmKind::Barrel; }
    void TakeHarm(HarmKind, const Object&, Blow blow) override { Damage(blow.damage); }

    void OnContactEnter(const Contact& contact) override;
};

/// Something that the blast of a creature's rocket hurts, beside pushing it as it pushes all that is near.
class RocketBlastTarget {
public:
    virtual void HitByRocketBlast(float damage) = 0;

protected:
    ~RocketBlastTarget() = default;
};

/// The rocket of a creature. It hurts only what it hits and each `RocketBlastTarget` near, and pushes what is near.
class BombForToiletWithRockets : public Charge {
public:
    float _damage = 10;

    void Explode() override;

    void OnContactEnter(const Contact& contact) override;

private:
    void Push(const Object& other) const;

    bool exploded_ = false;
};

}  // namespace rubble
