/*
 * Fires two barrels in turn: holding the trigger merely sets a flag, and the frame then asks for
 * shots that the cycle time grants or refuses.
 */
#include "sandbox/vehicles/helicopter_gun.h"

#include "engine/game.h"

namespace rubble {

void HelicopterShooting::HeilcopterShooting() {
    if (!CanShoot()) return;
    // The barrel changes before the shot, so a gun that starts on the left fires first from the
    // right.
    if (bulletExit == bulletExitLeft) {
        bulletExit = bulletExitRight;
        ShootFire = ShooEffect2;
    } else if (bulletExit == bulletExitRight) {
        bulletExit = bulletExitLeft;
        ShootFire = ShooEffect1;
    }
    nextTimeToShoot = game().time() + ak_shootCycle;
    Arm(Launch(bulletExit->position(), muzzleVelocity()));
}

TriggerOutcome HelicopterShooting::HoldTrigger(bool held) {
    held ? StartHelicopterShooting() : StopHelicopterShooting();
    return {.wakesWorld = held};
}

void HelicopterShooting::OnFrame() {
    if (!isShooting) return;
    HeilcopterShooting();
    // Logged on every frame of shooting, on purpose: the line traces the gun.
    game().log().Info("HelicopterShooting");
}

}  // namespace rubble
