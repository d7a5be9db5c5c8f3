#pragma once

#include "engine/physics/collision_shape.h"
#include "voxel/jobs/quad_mesh.h"

namespace rubble {

/// The solid cells as merged boxes, to go with a mesh of the same spacing. Null if there are none.
CollisionShape::Shared ShapeOfGrid(const CellGrid& grid, CellSpacing spacing = {});

}  // namespace rubble
