// The sandbox's weapons of destruction, and the explosives of its spawn menu.
#pragma once

#include "content/sandbox/player/weapon_kit.h"

namespace rubble::content {

/// Far enough off, and turned enough, for a gun's side to show and its stock to stay out of the way.
inline const Grip kGunInView{{0.1f, -0.05f, 0.1f}, {0, -9, 0}};
/// Large enough to be seen from behind.
inline const Grip kGunInHand{.scale = 1.3f};

/// All of the below, and the hand weapons.
void AddGuns(Sandbox& sandbox);

/// The launcher, its rocket and the panel that steers it.
void AddStinger(Sandbox& sandbox);
/// Barrels and bombs.
void AddExplosives(Sandbox& sandbox);

}  // namespace rubble::content
