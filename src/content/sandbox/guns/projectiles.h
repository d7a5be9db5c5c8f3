// Templates of what weapons, vehicles and creatures shoot, and the parts that blasts are made of.
//
//     gun.projectile = AddBullet(scene, "TurretBullet", {.color = kCyan, .hurtsPlayer = true});
//     cannon.projectile = AddShell(scene, "TankShell", {.blast = {.radius = 7}});
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/scene.h"

namespace rubble {
class Body;
class BombSphereScript;
class Charge;
class Demo_Bomb;
class ParticleSystem;
}  // namespace rubble

namespace rubble::content {

struct Blast {
    /// How far it hurts. The hole, the fireball and the bang all follow from this; above 10 a blast costs a frame.
    float radius = 7;
    /// A firearm writes its own over this.
    float damage = 50;
    bool hurtsPlayer = true;
};

/// A child with a trigger that lists what `Boom` will hurt.
BombSphereScript& AddBlastVolume(Object& carrier, const Blast& blast);
/// Gives a charge its bite out of both kinds of voxel model, its fireball and its bang.
void FitCharge(Charge& charge, float radius);
/// A `Demo_Bomb` with all of those. It is a contact bomb until it is given a countdown.
Demo_Bomb& AddBomb(Object& carrier, const Blast& blast);

/// Makes `shot` fly without gravity, through sensors and the player, and never past a thin wall.
Body& AddFlight(Object& shot);

struct BulletOptions {
    /// Of its tracer and its sparks.
    Color color = Color::Hex(0xffc53d);
    /// The thickness of its tracer; 0 for none.
    float caliber = 0.14f;
    /// How far from the hit it hurts.
    float blastRadius = 1.5f;
    /// The radius of its hole in a dynamic model, in voxels.
    float bore = 2.5f;
    float lifetime = 2;
    std::string impactSound = "Impact";
    /// For an enemy's gun, whose muzzle must then be clear of its own colliders.
    bool hurtsPlayer = false;
};

/// Gives `bullet` its flight, trigger and tracer, but no behaviour. Returns the effect of its impact.
ParticleSystem& ShapeBullet(Object& bullet, const BulletOptions& options);
/// A "typical_bullet" with a `BulletBehaviour`.
Object& AddBullet(Scene& scene, std::string name, const BulletOptions& options = {});

struct ShellOptions {
    Blast blast;
    /// Drawn along +z, in voxels of a sixteenth. It points the way that it flies.
    std::string model = "weapons/shell.vox";
    float scale = 1;
    /// Whether it falls, and tumbles instead of pointing ahead.
    bool lobbed = false;
    /// Whether it stops at the player, as an enemy's should.
    bool hitsPlayer = false;
};

/// A "typical_bullet" that explodes on whatever it meets, trailing smoke.
Object& AddShell(Scene& scene, std::string name, const ShellOptions& options = {});

/// The solid rocket that a creature fires. It explodes by itself after a few seconds.
Object& AddCreatureRocket(Scene& scene);
/// The model, flame, smoke and roar of a rocket that points along `parent`.
Object& AddRocketModel(Object& parent, float scale = 1);

/// The size of a weapon's or a projectile's voxel.
inline constexpr float kWeaponVoxel = 0.0625f;

}  // namespace rubble::content
