// Ready particle effects. Each puts a `ParticleSystem` on the given object and returns it; its layers are children,
// so playing, stopping or recolouring that one system works the whole effect. At scale 1 they suit the player's world.
//
//     gun.ShootFire = AddMuzzleFlash(muzzle.AddChild("Flash"), {.scale = 0.8f});
//     AddExplosion(scene.AddTemplate("Blast"), {.scale = 2});  // Every copy goes off by itself.
#pragma once

#include <optional>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace rubble::content {

struct Effect {
    float scale = 1;
    /// In place of the effect's own main colour.
    std::optional<Color> color;
    /// Which way it goes, in the object's own space. Up, unless the effect says otherwise.
    std::optional<Vec3> direction;
    /// Whether it waits for `Play`, instead of starting whenever its object is activated.
    bool waits = false;
};

// These play once and are over within two seconds.

/// About 1.5 long. It goes forward, and always waits.
ParticleSystem& AddMuzzleFlash(Object& object, const Effect& effect = {});
/// A flash and a spray of sparks, about 3 across.
ParticleSystem& AddHitSparks(Object& object, const Effect& effect = {});
/// Dust and crumbs, about 4 across.
ParticleSystem& AddDustPuff(Object& object, const Effect& effect = {});
/// A round cloud about 7 across, for something that appears or vanishes.
ParticleSystem& AddPoof(Object& object, const Effect& effect = {});
/// Flash, fireball, shock ring, debris and smoke. The fireball's radius is about 6.
ParticleSystem& AddExplosion(Object& object, const Effect& effect = {});
/// Drops and ripples, about 6 across.
ParticleSystem& AddSplash(Object& object, const Effect& effect = {});
/// A burst of stars, about 6 across.
ParticleSystem& AddStarBurst(Object& object, const Effect& effect = {});
/// A shower about 15 high; this one takes four seconds.
ParticleSystem& AddConfetti(Object& object, const Effect& effect = {});

// These go on until they are stopped.

/// A column about 10 high, or a trail behind something that flies.
ParticleSystem& AddSmoke(Object& object, const Effect& effect = {});
/// Flames about 4 high.
ParticleSystem& AddFire(Object& object, const Effect& effect = {});
/// A flame about 4 long that stays with its nozzle. It goes backward.
ParticleSystem& AddJetFlame(Object& object, const Effect& effect = {});
/// Twinkles that rise within a radius of 2: a pickup, an aura.
ParticleSystem& AddSparkle(Object& object, const Effect& effect = {});
/// A glow and a stream of sparks, for where a beam ends.
ParticleSystem& AddSizzle(Object& object, const Effect& effect = {});

/// A pulsing line 0.6 wide with a white core. Its two points are in the world, and start at the origin.
LineRenderer& AddBeam(Object& object, const Effect& effect = {});

}  // namespace rubble::content
