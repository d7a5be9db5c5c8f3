// What a bot holds. Those that can hurt the player are weaker than the player's own, since bots fire without a pause.
#include "modes/simulated_multiplayer/bot_weapons.h"

#include "content/modes/simulated_multiplayer/simulated_multiplayer.h"
#include "content/sandbox/building/building.h"
#include "content/sandbox/guns/hand_weapons.h"
#include "content/sandbox/guns/projectiles.h"
#include "content/sandbox/tools/tools.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/building/car_builder.h"
#include "sandbox/combat/firearms.h"
#include "sandbox/weapons/gravity_gun.h"
#include "sandbox/weapons/laser.h"
#include "sandbox/weapons/stinger.h"

namespace rubble::content {
namespace {

/// Large enough to be told apart from afar.
constexpr float kScaleInHand = 1.3f;
/// How far ahead a shot that has no share in its shooter's speed must start, not to be run into.
constexpr float kClearance = 3;

void GiveRifle(Object& weapon, Camera& sight) {
    ShootBehaviour& rifle = BuildRifle(weapon);
    rifle.projectile = AddBullet(weapon.scene(), "BotBullet", {.hurtsPlayer = true});
    rifle.numberOfBullets = kEndlessAmmunition;
    rifle._damage = 4;
    rifle.fpsCam = sight;
}

void GiveDynamite(Object& weapon) {
    ShootBehaviour& dynamite = BuildDynamite(weapon);
    dynamite.numberOfBullets = 6;
    dynamite.ak_shootCycle = 2;
    dynamite._damage = 20;
    // It is lobbed, so that it lands out of its thrower's way.
    dynamite.bulletExit->SetLocalEulerAngles({-25, 0, 0});
}

void GiveLauncher(Object& weapon, Camera& sight) {
    const ShellOptions look{.blast = {.radius = 6, .damage = 35}, .model = "weapons/rocket.vox", .hitsPlayer = true};
    Object& rocket = AddShell(weapon.scene(), "BotRocket", look);
    AddPlayingSound(rocket, "RocketLaunch");
    StingerRocketScript& flight = rocket.Add<StingerRocketScript>();
    flight.rb = rocket.Get<Body>();
    flight.speed = 50 / Clock::kFrameTime;
    BuildLauncher(weapon, rocket, sight).shoot_point->Move(weapon.forward() * kClearance);
}

void GiveGravityGun(const Sandbox& sandbox, Object& weapon, Camera& sight) {
    BuildGravityGun(weapon, sight, sandbox.registry).SetNewObjForSpawn(sandbox.Template("Hen"));
}

void GiveLaser(Object& weapon, Camera& sight) {
    const LasergunWeapon& laser = BuildLaser(weapon);
    laser._shootingPoint->Add<MuzzleAimer>(sight, laser.layer_mask);
}

/// A bot holds the button down, so its builders only ever take blocks away.
void GiveBuilder(Builder& builder, Camera& sight) {
    builder.player_cam = sight;
    // The marker is measured in the weapon's own space.
    builder.object().SetLocalScale(1).Find("Model")->SetLocalScale(kScaleInHand);
}

}  // namespace

simulated_multiplayer::SteveBotWeaponController& AddBotWeapons(const Sandbox& sandbox, Object& bot, Object& grip,
                                                               Camera& sight) {
    auto& hand = bot.Add<simulated_multiplayer::SteveBotWeaponController>();
    hand._mobs_controller = sandbox.registry;
    const auto add = [&](std::string name) -> Object& {
        return *hand.weapons.emplace_back(grip.AddChild(std::move(name)).SetActive(false).SetLocalScale(kScaleInHand));
    };
    // The first is the one that it falls back on.
    GiveRifle(add("Rifle"), sight);
    BuildShootingHand(add("FingerGun"), sight.object()).fpsCam = sight;
    GiveDynamite(add("Dynamite"));
    GiveLauncher(add("Launcher"), sight);
    GiveLaser(add("Laser"), sight);
    BuildHammer(add("Hammer"), sight.object().AddChild("Reach", kForward * kClearance));
    BuildDrill(add("Drill"));
    BuildBoxingGloves(add("Gloves"));
    GiveGravityGun(sandbox, add("GravityGun"), sight);
    BuildSyringe(add("Syringe"), sight);
    BuildBoosterGun(add("BoosterGun"), sight);
    BuildBalloonGun(add("BalloonGun"), sight);
    GiveBuilder(BuildBlockBuilder(add("BlockBuilder")), sight);
    GiveBuilder(BuildCarBuilder(add("CarBuilder")), sight);
    return hand;
}

}  // namespace rubble::content
