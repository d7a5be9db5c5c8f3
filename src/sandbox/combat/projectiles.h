// What projectiles do when their trigger meets something.
#pragma once

#include "voxel/debris.h"

namespace rubble {

class AudioSource;
class BombSphereScript;
class Demo_Bomb;
class ParticleSystem;

/// A bullet: it takes a bite out of a voxel model and blows its blast volume. Where a model has no voxel it flies on,
/// and tries again as it leaves.
class BulletBehaviour : public ObjectDestruction {
public:
    /// An `Explosive` on its object breaks dynamic models.
    Ref<BombSphereScript> bombsphereScript;
    /// May be none. A sound on its object plays with it.
    Ref<ParticleSystem> impactEffect;
    bool _noVoxelOnFirstContact = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool spent_ = false;
};

/// Sets off a bomb by the same rule.
class BombScript : public Component {
public:
    Ref<Demo_Bomb> Demo_bomb_script;
    bool _noVoxelOnFirstContact = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool spent_ = false;
};

/// A shot of nanites, which sticks to a classic model and stays, unseen, for as long as it is eating it.
class NanitesTestingScript : public Component {
public:
    bool isAlreadyActivated = false;
    Ref<ParticleSystem> nanite_splash;
    Ref<AudioSource> eatingAudio;
    /// How long it looks for something to eat.
    float flightTime = 3;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Points its object the way that the body above it flies. Projectiles themselves are launched unturned.
class FacesItsFlight : public Component {
private:
    void OnLateFrame() override;
};

}  // namespace rubble
