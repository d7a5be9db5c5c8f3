// The player's parts of a sandbox, in the order they are added.
#pragma once

#include "content/sandbox/sandbox.h"

namespace rubble::content {

/// The player, both views and the empty weapon rack.
void AddPlayerRig(Sandbox& sandbox);
/// The look field, the stick, the jump button and the crosshair.
void AddWalkingControls(Sandbox& sandbox);
/// The selector, its slots and the buttons that work a weapon.
void AddWeaponControls(Sandbox& sandbox);
/// The hub, with the health, the death panel and the buttons that leave, restart and change the view.
void AddHudHub(Sandbox& sandbox);
void AddPickups(const Sandbox& sandbox);

}  // namespace rubble::content
