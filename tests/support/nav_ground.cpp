/*
 * Builds static box scenery and walkers for navigation, with every box made by AddSolid.
 */
#include "support/nav_ground.h"

#include "engine/physics/collider.h"

namespace rubble {

Object& AddSolid(Game& game, Vec3 foot, Vec3 size) {
    // The object sits at the foot, so the collider's centre is raised by half the height.
    return game.Create("Solid", foot).Add<BoxCollider>(size, kUp * (size.y / 2)).object();
}

Object& AddGround(Game& game, float side) { return AddSolid(game, {0, -2, 0}, {side, 2, side}); }

void AddTown(Game& game) {
    AddGround(game, 350);
    for (int x = -140; x <= 140; x += 40) {
        // The turn varies by house: x = -100, z = 20 gives -60 degrees. However turned, a house
        // reaches about 12 from its middle, so neighbours 40 apart never touch.
        for (int z = -140; z <= 140; z += 40) AddSolid(game, Vec3(x, 0, z), {18, 20, 16}).Rotate(Vec3(0, x + 2 * z, 0));
    }
}

NavAgent& AddWalker(Game& game, Vec3 position, float speed) {
    return game.Create("Walker", position).AddWith<NavAgent>([speed](NavAgent& agent) { agent.speed = speed; });
}

}  // namespace rubble
