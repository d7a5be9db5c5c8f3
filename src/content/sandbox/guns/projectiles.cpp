/*
 * Puts together bullets, shells, rockets and their blasts out of small parts that callers can also
 * use alone. `AddFlight` gives a shot its body, `AddBlastVolume` the trigger around it, and
 * `FitCharge` works out a charge's bite, fireball and bang from one radius. `AddBullet` and
 * `AddShell` combine these into templates, and the rocket functions reuse the flight, charge and
 * smoke. Since the helpers write defaults, a caller that wants something else must change it after
 * the call, as the creature's rocket does with its fuse.
 */
#include "content/sandbox/guns/projectiles.h"

#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/voxel/dynamic_models.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "sandbox/combat/blast_volume.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/projectiles.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

constexpr float kBulletRadius = 0.12f;
constexpr float kShellRadius = 0.3f;
constexpr float kShellLifetime = 8;

void AddTriggerBall(Object& object, float radius) { object.Add<SphereCollider>(radius).SetTrigger(true); }

// Draws a bright core inside a wider, half-clear halo. Both are children of an object that turns
// with the flight, so the bullet's own body need not turn.
void AddTracer(Object& bullet, const BulletOptions& options) {
    constexpr float kLength = 14;
    Object& tracer = bullet.AddChild("Tracer");
    tracer.Add<FacesItsFlight>();
    // It lies ahead of the bullet, so that it never sticks out behind the muzzle.
    const Vec3 size = Vec3(1, 1, kLength) * options.caliber;
    const auto addLayer = [&](std::string name, Vec3 scale, const Material& material) {
        // Moving the layer forward by half its length puts its back end at the bullet. For a
        // caliber of 0.14 the length is 14 * 0.14 = 1.96 and the centre lies 0.98 ahead.
        Object& layer = tracer.AddChild(std::move(name), kForward * size.z / 2.0f).SetLocalScale(size * scale);
        layer.Add<MeshRenderer>(UnitCube(), material).shadowCasting = ShadowCasting::Off;
    };
    addLayer("Core", {0.6f, 0.6f, 0.9f}, {.color = Lerp(options.color, kWhite, 0.7f), .unlit = true});
    addLayer("Halo", {1.4f, 1.4f, 1}, {.color = options.color.WithAlpha(0.55f), .blend = Blend::Alpha, .unlit = true});
}

ParticleSystem& AddImpact(Object& bullet, const BulletOptions& options) {
    // Measured against the default blast radius of 1.5, so a plain bullet gets a scale of 1 and
    // the hammer's blow, with 2, about 1.33.
    const float scale = options.blastRadius / BulletOptions().blastRadius;
    Object& impact = bullet.AddChild("Impact");
    AddSound(impact, options.impactSound, {.volume = 0.6f});
    AddDustPuff(impact.AddChild("Dust"), {.scale = scale * 0.55f, .waits = true});
    // The sparks are what the caller gets back, and `AddBullet` keeps them as the bullet's
    // `impactEffect`. Like the dust they are built waiting, or they would go off at the muzzle.
    return AddHitSparks(impact, {.scale = scale, .color = options.color, .waits = true});
}

void AddSmokeTrail(Object& object, float size) {
    // At 45 puffs a second that live 0.55 seconds at most, about 25 are in the air at once.
    object.AddChild("Trail").Add<ParticleSystem>(
        ParticleSettings{.look = ParticleLook::Puff,
                         .rate = 45,
                         .loop = true,
                         .shape = EmitterShape::Sphere,
                         .life = {0.3f, 0.55f},
                         .speed = 1,
                         .size = size,
                         .colorOverLife = {kWhite.WithAlpha(0.5f), kWhite.WithAlpha(0)},
                         .sizeOverLife = {0.3f, 0.8f, 1}});
}

// `AddFlight` lets a shot pass through the player. This brings the player back in, so it has to be
// asked for by each shot that should stop there.
void LetHitPlayer(Body& body) { body.SetIncludedLayers(layers::kPlayer); }

}  // namespace

BombSphereScript& AddBlastVolume(Object& carrier, const Blast& blast) {
    constexpr float kLeastPush = 300;
    constexpr float kPushPerRadius = 100;
    Object& volume = carrier.AddChild("Blast").SetLayer(layers::kBlast);
    AddTriggerBall(volume, blast.radius);
    // With a body of its own, what enters it does not count as a hit of its carrier. Scenery is nothing that it hurts.
    volume.Add<Body>().SetKinematic(true).SetExcludedLayers({layers::kGround, kIgnoreRaysLayer});
    BombSphereScript& script = volume.Add<BombSphereScript>();
    script._damage = blast.damage;
    // The push grows with the size but never starts from nothing: a bullet's radius of 1.5 gives
    // 450 and a shell's 7 gives 1000.
    script._explosion_force = kLeastPush + kPushPerRadius * blast.radius;
    script.isItBomb = blast.hurtsPlayer;
    return script;
}

void FitCharge(Charge& charge, float radius) {
    // A wall of half-unit voxels loses a disc of about two thirds of the radius.
    constexpr float kStrengthPerArea = 0.24f;
    // For a radius of 7 the charge gets a force of 0.24 * 49 = 11.76, a reach of 10.5, a bore of
    // 7.7 and a fireball at scale 1. Force follows the square of the radius, so doubling the
    // radius makes it four times as strong.
    constexpr float kReachPerRadius = 1.5f;
    constexpr float kBorePerRadius = 1.1f;
    constexpr float kRadiusOfPlainFireball = 7;
    charge.radius = radius;
    charge.force = kStrengthPerArea * radius * radius;
    charge.overrideMax = kReachPerRadius * radius;
    charge.isItTriggerExploded = true;
    AddExplosive(charge.object(), radius, kBorePerRadius * radius);

    Object& effect = charge.object().AddChild("Explosion");
    charge.particle = AddExplosion(effect, {.scale = radius / kRadiusOfPlainFireball, .waits = true});
    AddSound(effect, radius < 5 ? "SmallExplosion" : "Explosion", {.minDistance = 5 * radius, .maxDistance = 500});
}

Demo_Bomb& AddBomb(Object& carrier, const Blast& blast) {
    Demo_Bomb& bomb = carrier.Add<Demo_Bomb>();
    FitCharge(bomb, blast.radius);
    bomb.bombsphereScript = AddBlastVolume(carrier, blast);
    return bomb;
}

// Returns the body so that callers can adjust it. Setting the excluded layers again replaces this
// pair, which is how the steered rocket comes to meet the borders.
Body& AddFlight(Object& shot) {
    Body& body = shot.SetLayer(layers::kProjectile).Add<Body>();
    return body.SetUsesGravity(false).SetSwept(true).SetExcludedLayers({kIgnoreRaysLayer, layers::kBorder});
}

ParticleSystem& ShapeBullet(Object& bullet, const BulletOptions& options) {
    Body& body = AddFlight(bullet);
    if (options.hurtsPlayer) LetHitPlayer(body);
    AddTriggerBall(bullet, kBulletRadius);
    if (options.caliber > 0) AddTracer(bullet, options);
    return AddImpact(bullet, options);
}

Object& AddBullet(Scene& scene, std::string name, const BulletOptions& options) {
    Object& bullet = scene.AddTemplate(std::move(name)).SetTag(tags::kTypicalBullet);
    BulletBehaviour& behaviour = bullet.Add<BulletBehaviour>();
    behaviour.impactEffect = ShapeBullet(bullet, options);
    behaviour.time_until_destroy = options.lifetime;
    // The damage of 10 is a starting value that a firearm overwrites. The explosive below sits on
    // this volume's object and not on the bullet.
    behaviour.bombsphereScript = AddBlastVolume(bullet, {options.blastRadius, 10, options.hurtsPlayer});
    AddExplosive(behaviour.bombsphereScript->object(), options.blastRadius, options.bore);
    return bullet;
}

Object& AddShell(Scene& scene, std::string name, const ShellOptions& options) {
    Object& shell = scene.AddTemplate(std::move(name)).SetTag(tags::kTypicalBullet);
    Body& body = AddFlight(shell).SetUsesGravity(options.lobbed);
    // Stopping at the player and hurting the player are separate choices. With the defaults a
    // shell flies through the player, yet its blast still hurts them.
    if (options.hitsPlayer) LetHitPlayer(body);
    AddTriggerBall(shell, kShellRadius);
    shell.Add<BombScript>().Demo_bomb_script = AddBomb(shell, options.blast);
    shell.Add<ObjectDestruction>().time_until_destroy = kShellLifetime;

    Object& model = shell.AddChild("Model").SetLocalScale(options.scale);
    AddModel(model, options.model, {.voxelSize = kWeaponVoxel, .centered = true});
    // Only the model tumbles or turns. The body, the trigger and the smoke trail stay as they are
    // on the shell.
    if (options.lobbed) {
        model.Add<Animator>(AnimatorController().Rest(Clip(0.7f).Spin("", {360, 0, 0})));
    } else {
        model.Add<FacesItsFlight>();
    }
    AddSmokeTrail(shell, options.scale);
    return shell;
}

Object& AddRocketModel(Object& parent, float scale) {
    Object& model = parent.AddChild("Model").SetLocalScale(scale);
    AddModel(model, "weapons/rocket.vox", {.voxelSize = kWeaponVoxel, .centered = true});
    // The nozzle is a child of the model, so its distance, flame and smoke follow `scale`: at 1.8
    // it sits 1.53 behind the centre.
    Object& nozzle = model.AddChild("Nozzle", -kForward * 0.85f);
    AddJetFlame(nozzle.AddChild("Flame"), {.scale = 0.25f});
    AddSmokeTrail(nozzle, 0.7f);
    AddPlayingSound(nozzle, "JetLoop", {.volume = 0.5f, .pitch = 1.3f, .loop = true});
    return model;
}

Object& AddCreatureRocket(Scene& scene) {
    Object& rocket = scene.AddTemplate("CreatureRocket");
    LetHitPlayer(AddFlight(rocket));
    rocket.Add<SphereCollider>(0.5f);
    BombForToiletWithRockets& bomb = rocket.Add<BombForToiletWithRockets>();
    FitCharge(bomb, 4.5f);
    // `FitCharge` has just made this a contact bomb, so the switch to a countdown of 4 seconds has
    // to come after it.
    bomb.isItTriggerExploded = false;
    bomb.triggerDelay = 4;
    AddRocketModel(rocket, 1.8f).Add<FacesItsFlight>();
    return rocket;
}

}  // namespace rubble::content
