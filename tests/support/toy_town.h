#pragma once

#include "engine/game.h"

namespace rubble {

/// A stand-in for a map, made of meshes alone: ground 350 across, 60 houses, 150 trees and about 100,000 triangles,
/// with `debris` loose pieces before the camera, which is returned.
Object& BuildToyTown(Game& game, int debris = 0);

}  // namespace rubble
