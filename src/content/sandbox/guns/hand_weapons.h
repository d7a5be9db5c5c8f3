// The weapons that the player and the bots carry. Each builder fills in an empty object with the model, clips, sounds
// and components, and adds the templates of its projectiles to that object's scene.
//
// The grip is on the origin and +z is ahead. The child "Model" is what the clips move and what a hand holds on to.
#pragma once

#include "engine/scene/object.h"

namespace rubble {
class BoxingGlovesScript;
class Camera;
class Demo_Weapon;
class DrillScript;
class ShootBehaviour;
class StingerWeaponScript;
}  // namespace rubble

namespace rubble::content {

/// For what is never reloaded.
inline constexpr int kEndlessAmmunition = 1'000'000;

// A firearm shoots along its muzzle until it is given a camera.

/// Its magazine holds 30.
ShootBehaviour& BuildRifle(Object& weapon);
/// Thirty bundles, after which it hides.
ShootBehaviour& BuildDynamite(Object& weapon);
/// `stuckMine` is a template that `BuildStuckMine` has filled in.
ShootBehaviour& BuildMineThrower(Object& weapon, Object& stuckMine);
void BuildStuckMine(Object& mine);
/// A gauntlet that shoots from its finger. Its range finder looks along `sight`.
ShootBehaviour& BuildShootingHand(Object& weapon, Object& sight);
ShootBehaviour& BuildNaniteGun(Object& weapon);
/// It sends copies of `rocket` towards the middle of `view`.
StingerWeaponScript& BuildLauncher(Object& weapon, Object& rocket, Camera& view);

/// Its blows go along `eyes`. It can be thrown once it is given a camera and made `isThrowable`.
Demo_Weapon& BuildHammer(Object& weapon, Object& eyes);
DrillScript& BuildDrill(Object& weapon);

/// Two gloves on lazy tongs, which reach about 3 ahead. The right handle is on the origin.
BoxingGlovesScript& BuildBoxingGloves(Object& weapon);
inline const Vec3 kLeftHandleOfGloves{-1.5f, 0, 0};

}  // namespace rubble::content
