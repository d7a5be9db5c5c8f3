/*
 * Turns one press or release of the fire button into calls on whichever weapon component the
 * object carries, and reports what the holder has left to do. A launcher is handled first and ends
 * the call there. Every other weapon goes through one shared step, told true on a press and false
 * on a release; the gravity gun and portal gun get an extra call on the press.
 */
#include "sandbox/weapons/trigger.h"

#include "sandbox/building/builder.h"
#include "sandbox/combat/firearms.h"
#include "sandbox/weapons/balloons.h"
#include "sandbox/weapons/gravity_gun.h"
#include "sandbox/weapons/laser.h"
#include "sandbox/weapons/melee.h"
#include "sandbox/weapons/portals.h"
#include "sandbox/weapons/rocket_boosters.h"
#include "sandbox/weapons/stinger.h"
#include "sandbox/weapons/syringe.h"

namespace rubble {
namespace {

/// Starts or stops a weapon that works for as long as the button is down.
TriggerOutcome HoldTrigger(Object& weapon, bool held) {
    if (const auto firearm = weapon.Get<ShootBehaviour>()) {
        firearm->ak_shoot = held;
        return {.wakesWorld = held, .outOfBullets = firearm->numberOfBullets <= 0};
    }
    if (const auto drill = weapon.Get<DrillScript>()) {
        held ? drill->StartDrilling() : drill->StopDrilling();
        return {.wakesWorld = held};
    }
    if (const auto gloves = weapon.Get<BoxingGlovesScript>()) {
        held ? gloves->StartPunching() : gloves->EndPunching();
        return {.wakesWorld = true};
    }
    if (const auto hammer = weapon.Get<Demo_Weapon>()) {
        held ? hammer->StartHitting() : hammer->StopHitting();
        return {.wakesWorld = held};
    }
    if (const auto laser = weapon.Get<LasergunWeapon>()) {
        laser->SetShootingStatus(held);
        return {.wakesWorld = held};
    }
    // From here on nothing returns early and the outcome stays at its defaults, so these tools
    // neither wake the world nor ask for a change of weapon.
    if (const auto syringe = weapon.Get<syringer_script>()) syringe->syringer_shoot = held;
    if (const auto builder = weapon.Get<Builder>()) held ? builder->ButtonDown() : builder->ButtonUp();
    if (const auto boosters = weapon.Get<RocketBoosterSpawner>()) boosters->ShootingStatus(held);
    if (const auto balloons = weapon.Get<BaloonSpawner>()) balloons->ShootingStatus(held);
    return {};
}

}  // namespace

TriggerOutcome PressTrigger(Object& weapon) {
    if (const auto launcher = weapon.Get<StingerWeaponScript>()) {
        // Read before the shot: a count of 1 reports outOfRockets on this very press, while a
        // count of 0 reports neither flag.
        const int rockets = launcher->ReturnCurNumberOfBullets();
        launcher->Shoot();
        return {.wakesWorld = rockets > 0, .outOfRockets = rockets == 1};
    }
    if (const auto gravityGun = weapon.Get<GravityGun>()) gravityGun->SpawnObj();
    if (const auto portalGun = weapon.Get<WeaponPortalGun>()) portalGun->TrowPortal();
    return HoldTrigger(weapon, true);
}

TriggerOutcome ReleaseTrigger(Object& weapon) {
    if (const auto launcher = weapon.Get<StingerWeaponScript>()) {
        const bool hasMore = launcher->ReturnCurNumberOfBullets() > 1;
        return {.wakesWorld = hasMore, .outOfRockets = !hasMore};
    }
    return HoldTrigger(weapon, false);
}

}  // namespace rubble
