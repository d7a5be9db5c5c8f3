// The barrels and bombs of the spawn menu.
#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/sandbox/guns/guns.h"
#include "content/sandbox/guns/projectiles.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/damage.h"
#include "sandbox/props/props.h"
#include "sandbox/world/markers.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

constexpr float kBarrelVoxel = 0.22f;
constexpr float kBombVoxel = 0.125f;
constexpr float kFuse = 4;

void MakeProp(Object& object) { object.Add<PropScript>().isItVoxelProps = false; }

/// What is lit is placed as a building, because a prop's preview would go off in the player's hands.
void Light(Charge& charge) {
    charge.isItTriggerExploded = false;
    charge.triggerDelay = kFuse;
    charge.object().Add<BuildingScript>();
    charge.object().Add<BombBuildingScript>();
    AddPlayingSound(charge.object(), "FireLoop", {.volume = 0.6f, .pitch = 1.6f, .loop = true, .maxDistance = 80});
}

barrel& AddBarrel(Object& object, std::string_view model, float radius) {
    AddModel(object.SetTag(tags::kGrabbable), model, {.voxelSize = kBarrelVoxel, .solid = Solid::Hull});
    // This light, it survives being put down but not being thrown.
    object.Add<Body>().SetMass(1).SetAngularDrag(0.5f);
    barrel& charge = object.Add<barrel>();
    FitCharge(charge, radius);
    charge._explosion_force = 1200;
    charge.particle->object().SetLocalPosition(OwnBounds(object).center());
    return charge;
}

/// A bomb stays when it has gone off, so all but its base goes, and it is made safe.
void LeaveWreck(Demo_Bomb& bomb) {
    constexpr float kWreckLifetime = 20;
    constexpr float kBaseHeight = 0.4f;
    Object& wreck = bomb.object();
    SetOffExplosive(wreck);
    bomb.isItTriggerExploded = false;
    bomb.StopRoutines();
    wreck.Find("Charge")->SetActive(false);
    wreck.Find("Base")->Get<MeshRenderer>()->tint = kWhite.Shaded(0.4f);
    BoxCollider& box = *wreck.Get<BoxCollider>();
    box.SetSize(WithY(box.size(), kBaseHeight)).SetCenter(kUp * kBaseHeight / 2.0f);
    if (const Ref<AudioSource> hiss = wreck.Get<AudioSource>()) hiss->Stop();
    wreck.DestroyAfter(kWreckLifetime);
}

Demo_Bomb& AddStandingBomb(Object& object, std::string_view model, const Blast& blast) {
    AddFigure(object, model, {.voxelSize = kBombVoxel});
    AddFittedBox(object);
    Demo_Bomb& bomb = AddBomb(object, blast);
    bomb.onExplode.Add(bomb, LeaveWreck);
    return bomb;
}

void AddTimeBomb(Object& object) {
    Light(AddStandingBomb(object, "weapons/time_bomb.vox", {.radius = 10, .damage = 70}));
    object.SetTag(tags::kGrabbable).Add<Body>().SetMass(8);
    AddSizzle(*object.Find("Charge/Spark"), {.scale = 0.45f});
}

/// It has no body, so only what runs into it touches it, and never the ground.
void AddLandMine(Object& object) {
    constexpr float kClearance = 0.3f;
    AddStandingBomb(object, "weapons/land_mine.vox", {.radius = 8, .damage = 60});
    BoxCollider& box = *object.Get<BoxCollider>();
    box.SetCenter(box.center() + kUp * kClearance);
    MakeProp(object);
    object.Get<PropScript>()->isGrivityObj = false;
}

}  // namespace

void AddExplosives(Sandbox& sandbox) {
    Object& plain = sandbox.AddTemplate(Shelf::Props, "Barrel", {"Fuel barrel"});
    MakeProp(AddBarrel(plain, "street/barrel_explosive.vox", 8).object());

    Object& toxic = sandbox.AddTemplate(Shelf::Props, "ToxicBarrel", {"Toxic barrel"});
    MakeProp(AddBarrel(toxic, "street/barrel_toxic.vox", 10).object());
    toxic.Find("Explosion/Fireball")->Get<ParticleSystem>()->SetStartColor(Color::Hex(0x7be02a));

    AddLandMine(sandbox.AddTemplate(Shelf::Props, "LandMine", {"Tank mine"}));

    Object& burning = sandbox.AddTemplate(Shelf::Buildings, "BurningBarrel", {"Lit barrel"});
    Light(AddBarrel(burning, "street/barrel_oil.vox", 9));
    AddFire(burning.AddChild("Fire", kUp * OwnBounds(burning).max.y), {.scale = 0.7f});

    AddTimeBomb(sandbox.AddTemplate(Shelf::Buildings, "TimeBomb", {"Time bomb"}));
}

}  // namespace rubble::content
