/*
 * Assembles the laser from two cooperating parts: a weapon with a lasting beam and a spawner, on a
 * child object, for short blasts. Both work from the same muzzle, which is first taken out of the
 * moving model. The beam is an inactive child of that muzzle, and the weapon also gets the heat
 * colours, the sink to tint, the loop sound and the animator.
 */
#include "sandbox/weapons/laser.h"

#include "content/kit/effects.h"
#include "content/kit/theme.h"
#include "content/sandbox/guns/projectiles.h"
#include "content/sandbox/tools/tool_kit.h"
#include "content/sandbox/tools/tools.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

constexpr Color kRay = Color::Hex(0xff4038);

// Builds a narrow core with a wider, half transparent copy over it: 0.25 against 0.16. Additive
// blending makes the two brighten each other where they overlap. Noise, hit effect and glow are
// children, so switching the beam's object switches them too.
BeamLaser& AddLaserBeam(Object& muzzle) {
    Object& object = muzzle.AddChild("Beam").SetActive(false);
    AddBeam(object, {.scale = 1.6f, .color = kRay}).startWidth = 0.16f;
    BeamLaser& beam = object.Add<BeamLaser>();
    beam.MainTextureLength = 0.3f;
    beam.NoiseTextureLength = 0.11f;
    beam.noise = AddBeam(object.AddChild("Noise"), {.scale = 3, .color = kRay});
    beam.noise->startWidth = 0.25f;
    beam.noise->material.blend = Blend::Additive;
    beam.noise->material.color = kRay.WithAlpha(0.45f);
    beam.HitOffset = 0.3f;
    beam.HitEffect = AddSizzle(object.AddChild("Hit"), {.scale = 1.8f, .color = kRay}).object();
    object.AddChild("Glow").Add<ParticleSystem>(ParticleSettings{.look = ParticleLook::Glow,
                                                                 .rate = 30,
                                                                 .loop = true,
                                                                 .local = true,
                                                                 .life = 0.1f,
                                                                 .speed = 0,
                                                                 .size = {0.6f, 1},
                                                                 .startColor = kRay});
    return beam;
}

}  // namespace

LasergunWeapon& BuildLaser(Object& object) {
    // Has an object of its own, apart from the one that carries LasergunWeapon.
    lasergunAdditionalScript& spawner = object.AddChild("BlastSpawner").Add<lasergunAdditionalScript>();
    Object& body = AddToolModel(object, "tools/laser.vox");
    // The body trembles, and the aim must not.
    Object& muzzle = body.Find("Muzzle")->SetParent(object);
    spawner.projectile =
        AddBullet(object.scene(), "LaserBlast", {.color = kRay, .caliber = 0, .lifetime = 0.15f, .impactSound = "Zap"});
    spawner.speed = 10;
    spawner.bulletExit = muzzle;
    spawner.ShootFire = AddMuzzleFlash(muzzle.AddChild("Flash"), {.scale = 0.4f, .color = kRay});
    // The result is not kept, as the beam hangs below the muzzle that the weapon gets as
    // _shootingPoint. Moving the beam elsewhere would break that link.
    AddLaserBeam(muzzle);

    LasergunWeapon& gun = object.Add<LasergunWeapon>();
    gun.layer_mask = masks::kAim;
    gun._shootingPoint = muzzle;
    // The order counts: the list runs from the cool colour to red for the hottest.
    gun._overheatColor = {Color::Hex(0x4fd8f0), theme::kYellow, theme::kOrange, theme::kRed};
    gun.laser_sound = AddSound(object, "BeamLoop", {.volume = kToolVolume, .loop = true});
    gun.heatSink = body.Find("Sink")->Get<MeshRenderer>();
    // The sink makes half a turn per loop, so the loop looks smooth if the sink looks the same
    // after 180 degrees. The clip names parts below this object, which is why the animator is
    // added here and not on the model.
    const Clip tremble = Clip(0.3f).Bob("Model", {0.006f, 0, 0.015f}, {.cycles = 4}).Spin("Sink", {0, 0, 180});
    gun.anim = object.Add<Animator>(AnimatorController().LoopWhile("shoot", tremble));
    return gun;
}

}  // namespace rubble::content
