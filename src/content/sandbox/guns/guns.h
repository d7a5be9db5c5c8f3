// The sandbox's weapons of destruction, and the explosives of its spawn menu.
#pragma once

#include "content/sandbox/sandbox.h"

namespace rubble::content {

/// All of the below, and the hand weapons.
void AddGuns(Sandbox& sandbox);

/// The launcher, its rocket and the panel that steers it.
void AddStinger(Sandbox& sandbox);
/// Barrels and bombs.
void AddExplosives(Sandbox& sandbox);

}  // namespace rubble::content
