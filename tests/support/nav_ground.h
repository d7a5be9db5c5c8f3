// Ground and walkers for tests and benchmarks of navigation.
#pragma once

#include "engine/game.h"
#include "engine/nav/nav_agent.h"

namespace rubble {

/// A static box whose underside's middle is at `foot`.
Object& AddSolid(Game& game, Vec3 foot, Vec3 size);
/// A square of ground whose top is at height 0.
Object& AddGround(Game& game, float side);
/// Ground 350 across with 64 turned houses on it. Its streets run along the multiples of 40.
void AddTown(Game& game);
NavAgent& AddWalker(Game& game, Vec3 position, float speed = 20);

}  // namespace rubble
